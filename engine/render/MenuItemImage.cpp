/*
 * Keeps up to three sprites as children, for the normal, selected and disabled looks, and shows
 * the one that fits the item's state. The sprite setters go through replace, and the state changes
 * call their MenuItem base first; both end in updateImages, which picks the sprite from the new
 * state.
 */
#include "engine/render/MenuItemImage.h"

namespace engine {

MenuItemImage* MenuItemImage::create() {
  return createAutoreleased<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback cb) {
  return create(normal, selected, std::string(), std::move(cb));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback cb) {
  return createAutoreleased<MenuItemImage>(normal, selected, disabled, std::move(cb));
}

bool MenuItemImage::init() {
  return MenuItem::init();
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected,
                         const std::string& disabled, Callback cb) {
  if (!MenuItem::init(std::move(cb))) return false;
  setNormalImage(normal);
  if (!selected.empty()) setSelectedImage(selected);
  if (!disabled.empty()) setDisabledImage(disabled);
  return true;
}

// Changes the child and the pointer together, so the slot does not keep a removed sprite; a null
// image just empties it.
void MenuItemImage::replace(Sprite*& slot, Sprite* image) {
  if (slot == image) return;
  if (slot) removeChild(slot);
  slot = image;
  if (image) {
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image);
  }
  updateImages();
}

void MenuItemImage::setNormalImage(Sprite* image) {
  replace(normal_, image);
  // The item takes its size from the normal image alone; the other two do not change it.
  setContentSize(image ? image->getContentSize() : Size{});
}

void MenuItemImage::setSelectedImage(Sprite* image) {
  replace(selected_, image);
}
void MenuItemImage::setDisabledImage(Sprite* image) {
  replace(disabled_, image);
}

void MenuItemImage::selected() {
  MenuItem::selected();
  updateImages();
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  updateImages();
}

void MenuItemImage::setEnabled(bool on) {
  MenuItem::setEnabled(on);
  updateImages();
}

void MenuItemImage::updateImages() {
  Sprite* shown = normal_;
  // Disabled outranks selected, and a state without a sprite of its own falls back to the normal
  // one.
  if (!isEnabled() && disabled_) {
    shown = disabled_;
  } else if (isEnabled() && isSelected() && selected_) {
    shown = selected_;
  }
  for (Sprite* s : {normal_, selected_, disabled_}) {
    if (s) s->setVisible(s == shown);
  }
}

}  // namespace engine
