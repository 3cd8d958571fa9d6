/*
 * Offers a touch to a row of tappable nodes and reports each hit by its index, without claiming
 * the touch.
 */
#include "framework/controls/TapGroup.h"

#include "engine/core/Node.h"

namespace tumbleberry {

Control::Began TapGroupBase::began(const TouchPoint& p) {
  const std::span<engine::Node* const> nodes = members();
  const std::span<bool> armed = flags();
  Began result = Began::Passed;
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Flags are read member by member, so with everyHit a call-back can still disarm a later
    // member for this touch.
    if (!armed[i] || !hitInParent(nodes[i], p.world)) continue;
    if (needsVisible && !nodes[i]->isVisible()) continue;
    trace("tap", static_cast<int>(i));
    if (onTap_) onTap_(static_cast<int>(i));
    result = Began::Reacted;
    if (!everyHit) break;
  }
  return result;
}

void TapGroupBase::setArmed(bool on) {
  for (bool& f : flags()) f = on;
}

}  // namespace tumbleberry
