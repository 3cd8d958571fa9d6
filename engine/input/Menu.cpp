/*
 * Runs menus by feeding the touches of one swallowing listener into a small selection state.
 * Beginning on an item claims the touch and sets both tracking_ and selected_; moves re-run itemAt
 * and shift the selection; ending clears the state and then activates whatever was selected last.
 * tracking_ stays true while the finger is off all items, so a null selected_ does not mean the
 * menu is free.
 */
#include "engine/input/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

MenuItem* MenuItem::create(Callback cb) {
  return createAutoreleased<MenuItem>(std::move(cb));
}

bool MenuItem::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool MenuItem::init(Callback cb) {
  callback_ = std::move(cb);
  return init();
}

void MenuItem::activate() {
  if (!enabled_) return;
  RefPtr<MenuItem> keep(this);  // the call-back may remove the menu
  if (callback_) {
    // Run a copy: the call-back may call setCallback on this item, which would otherwise replace
    // the function while it is executing.
    Callback cb = callback_;
    cb(this);
  }
}

Menu* Menu::create() {
  return createAutoreleased<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  return createAutoreleased<Menu>(items);
}

bool Menu::init() {
  if (!Layer::init()) return false;
  listener_ = TouchListener::create();
  listener_->setSwallowTouches(true);
  // The lambdas hold a bare this; a RefPtr here would form a cycle, since the menu itself owns the
  // listener.
  listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
  listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
  listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
  listener_->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                this);
  return true;
}

bool Menu::init(std::initializer_list<MenuItem*> items) {
  if (!init()) return false;
  for (MenuItem* item : items) {
    if (item) addChild(item);
  }
  return true;
}

bool Menu::shownAndEnabled() const {
  if (!enabled_) return false;
  // A hidden ancestor hides the menu too, so the whole parent chain has to be visible.
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
  const Vec2 p = convertToNodeSpace(worldPoint);
  const auto& kids = getChildren();
  // Backwards, so that where two items overlap the later child wins.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(p)) {
      return item;
    }
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
  // While one finger is tracked, a second is refused and goes on to other listeners.
  if (tracking_ || !shownAndEnabled()) return false;
  selected_ = itemAt(touch->getLocation());
  if (!selected_) return false;
  selected_->selected();
  tracking_ = true;
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  MenuItem* now = itemAt(touch->getLocation());
  if (now == selected_) return;
  if (selected_) selected_->unselected();
  selected_ = now;
  if (selected_) selected_->selected();
}

// The lift position is not hit-tested again; the selection left by the last begin or move decides.
// State is cleared before activate(), so the call-back finds the menu ready for a new touch.
void Menu::onTouchEnded(Touch* touch) {
  tracking_ = false;
  RefPtr<Menu> keep(this);
  if (MenuItem* item = selected_) {
    selected_ = nullptr;
    item->unselected();
    if (item->getParent() == this && item->isEnabled()) item->activate();
  }
}

void Menu::onTouchCancelled(Touch* touch) {
  tracking_ = false;
  if (selected_) selected_->unselected();
  selected_ = nullptr;
}

}  // namespace engine
