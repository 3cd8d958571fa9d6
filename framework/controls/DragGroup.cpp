/*
 * Carries items along with the finger, from being picked up to being dropped, rubbed to the end or
 * sent home. A touch-began marks one armed step as dragging, each move repositions its item and
 * looks for a finished rub or a target, and the release settles whatever is still held. The armed
 * and dragging flags live in the derived class and are reached through spans, so a handler that
 * changes them is seen by the rest of the same loop.
 */
#include "framework/controls/DragGroup.h"

#include <algorithm>

#include "engine/action/IntervalActions.h"
#include "engine/core/Node.h"
#include "framework/controls/RubArea.h"

namespace tumbleberry {

Control::Began DragGroupBase::began(const TouchPoint& p) {
  const std::span<DragStep> steps = stepList();
  const std::span<bool> armed = armedFlags();
  for (size_t i = 0; i < steps.size(); ++i) {
    // Where items overlap, the armed one earliest in the list wins, because the first hit returns.
    if (!armed[i] || !hitInParent(steps[i].item, p.world)) continue;
    draggingFlags()[i] = true;
    trace("pick", static_cast<int>(i));
    if (on.picked) on.picked(static_cast<int>(i));
    return rules.claims ? Began::Claimed : Began::Reacted;
  }
  return Began::Passed;
}

void DragGroupBase::moved(const TouchPoint& p) {
  const std::span<DragStep> steps = stepList();
  const std::span<bool> dragging = draggingFlags();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!dragging[i]) continue;
    const DragStep& step = steps[i];
    engine::Node* item = step.item;
    if (item && item->getParent()) {
      item->setPosition(item->getParent()->convertToNodeSpace(p.world));
    }
    if (on.dragged) on.dragged(static_cast<int>(i), p);
    if (!dragging[i]) continue;  // the handler may have ended the drag
    // rub is true just on the move that finishes the last open patch; a step whose area was done
    // earlier goes on to the drop test below.
    if (step.rubs && item && sound && step.rubs->rub(worldBox(item), *sound)) {
      // Rubbed to the end: like a drop, the drag is over and the step done.
      dragging[i] = false;
      armedFlags()[i] = false;
      trace("rubbed", static_cast<int>(i));
      if (on.rubbed) on.rubbed(static_cast<int>(i));
      continue;
    }
    if (rules.when != DropWhen::FirstHittingMove) continue;
    const int target = hitTarget(step, p);
    if (target >= 0) drop(static_cast<int>(i), target);
  }
}

void DragGroupBase::ended(const TouchPoint& p) {
  const std::span<DragStep> steps = stepList();
  const std::span<bool> dragging = draggingFlags();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!dragging[i]) continue;
    // Under FirstHittingMove a release goes straight to the return, without testing the targets
    // again.
    if (rules.when == DropWhen::Release) {
      const int target = hitTarget(steps[i], p);
      if (target >= 0) {
        drop(static_cast<int>(i), target);
        continue;
      }
    }
    // The armed flag is left alone here, so a returned item can be picked up again.
    dragging[i] = false;
    trace("return", static_cast<int>(i));
    sendHome(static_cast<int>(i));
    if (on.released) on.released(static_cast<int>(i));
  }
}

void DragGroupBase::setArmed(bool on_) {
  for (bool& f : armedFlags()) f = on_;
}

void DragGroupBase::armStep(int step, bool on_) {
  const std::span<bool> armed = armedFlags();
  if (step < 0 || static_cast<size_t>(step) >= armed.size()) return;
  armed[static_cast<size_t>(step)] = on_;
  trace(on_ ? "armed" : "disarmed", step);
}

bool DragGroupBase::anyDragging() {
  const std::span<bool> dragging = draggingFlags();
  return std::any_of(dragging.begin(), dragging.end(), [](bool d) { return d; });
}

void DragGroupBase::sendHome(int index) {
  const DragStep& step = stepList()[static_cast<size_t>(index)];
  if (!step.item) return;
  if (rules.homeSeconds <= 0) {
    step.item->setPosition(step.home);
  } else {
    step.item->runAction(engine::MoveTo::create(rules.homeSeconds, step.home));
  }
}

// Returns the first target in list order that passes the rules' test, or -1, which is also the
// result for a step without targets or item.
int DragGroupBase::hitTarget(const DragStep& step, const TouchPoint& p) const {
  engine::Node* item = step.item;
  for (size_t t = 0; t < step.targets.size(); ++t) {
    const engine::Node* target = step.targets[t];
    if (!target || !item) continue;
    bool hit = false;
    switch (rules.test) {
      case DropTest::BoxesOverlap:
        hit = worldBox(item).intersectsRect(worldBox(target));
        break;
      case DropTest::ItemInTarget:
        // The item's position is in its own parent's space, so it goes through world space to be
        // compared with a target under another parent.
        hit = item->getParent() &&
              hitInParent(target, item->getParent()->convertToWorldSpace(item->getPosition()));
        break;
      case DropTest::TouchInTarget:
        hit = hitInParent(target, p.world);
        break;
    }
    if (hit) return static_cast<int>(t);
  }
  return -1;
}

// Ends the drag and disarms the step before telling the handler, which may arm it again. The item
// stays where it was let go; placing it is left to the handler.
void DragGroupBase::drop(int index, int target) {
  draggingFlags()[static_cast<size_t>(index)] = false;
  armedFlags()[static_cast<size_t>(index)] = false;
  trace("drop", index);
  if (on.dropped) on.dropped(index, target);
}

}  // namespace tumbleberry
