#pragma once
// A menu item shown as a picture: the normal image, the selected image while a finger is on
// it, the disabled image while disabled (each falls back to the normal image when not given).
// Its content size is the normal image's, so that is the area that takes touches.

#include <string>

#include "engine/input/Menu.h"
#include "engine/render/Sprite.h"

namespace engine {

class MenuItemImage : public MenuItem {
 public:
  static MenuItemImage* create();
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback cb);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, Callback cb);
  bool init() override;
  bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
            Callback cb);
  using MenuItem::init;

  void setNormalImage(Sprite* image);
  void setSelectedImage(Sprite* image);
  void setDisabledImage(Sprite* image);
  void setNormalImage(const std::string& file) { setNormalImage(Sprite::create(file)); }
  void setSelectedImage(const std::string& file) { setSelectedImage(Sprite::create(file)); }
  void setDisabledImage(const std::string& file) { setDisabledImage(Sprite::create(file)); }
  Sprite* getNormalImage() const { return normal_; }
  Sprite* getSelectedImage() const { return selected_; }
  Sprite* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool on) override;

 private:
  void replace(Sprite*& slot, Sprite* image);
  void updateImages();
  // Children of this item, so kept alive by it.
  Sprite* normal_ = nullptr;
  Sprite* selected_ = nullptr;
  Sprite* disabled_ = nullptr;
};

}  // namespace engine
