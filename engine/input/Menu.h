#pragma once
// Menus: a node that handles touches for the items it holds. A touch that begins on an
// enabled, visible item selects it; moving shows which item is under the finger; lifting the
// finger on the selected item activates it (its call-back gets the item as sender).

#include <functional>
#include <initializer_list>

#include "engine/core/Scene.h"
#include "engine/input/EventListener.h"

namespace engine {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;
  static MenuItem* create(Callback cb);
  bool init() override;
  bool init(Callback cb);

  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  void setCallback(Callback cb) { callback_ = std::move(cb); }
  // The touchable area, in the menu's space.
  Rect rect() const { return getBoundingBox(); }

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* create(std::initializer_list<MenuItem*> items);
  bool init() override;
  bool init(std::initializer_list<MenuItem*> items);

  void addItem(MenuItem* item) { addChild(item); }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  MenuItem* getSelectedItem() const { return selected_; }

  // Tests and the harness: the item a touch at this world point would hit.
  MenuItem* itemAt(Vec2 worldPoint) const;

 private:
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled(Touch* touch);
  bool shownAndEnabled() const;

  RefPtr<TouchListener> listener_;
  MenuItem* selected_ = nullptr;  // a child, so kept alive by this menu
  bool enabled_ = true;
  bool tracking_ = false;
};

}  // namespace engine
