/*
 * Applies one change to the node whenever update is called, whatever progress it carries; a direct
 * step gets there through ActionInstant, while a sequence calls update itself.
 */
#include "engine/action/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
  return createAutoreleased<CallFunc>(std::move(fn));
}

bool CallFunc::init(std::function<void()> fn) {
  fn_ = std::move(fn);
  return true;
}

// init accepts an empty function, which does nothing here. Once the action is stopped, target_ is
// null and fn_ is not called.
void CallFunc::update(double) {
  if (fn_ && target_) fn_();
}

Show* Show::create() {
  return createAutoreleased<Show>();
}
void Show::update(double) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
  return createAutoreleased<Hide>();
}
void Hide::update(double) {
  if (target_) target_->setVisible(false);
}

Place* Place::create(Vec2 position) {
  return createAutoreleased<Place>(position);
}
bool Place::init(Vec2 position) {
  position_ = position;
  return true;
}
void Place::update(double) {
  if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create() {
  return createAutoreleased<RemoveSelf>();
}
void RemoveSelf::update(double) {
  if (target_) target_->removeFromParent();
}

}  // namespace engine
