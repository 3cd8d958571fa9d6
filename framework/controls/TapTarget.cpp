/*
 * Reacts to taps on a single node; the box test rejects a null node before its visibility is read.
 */
#include "framework/controls/TapTarget.h"

#include "engine/core/Node.h"

namespace tumbleberry {

Control::Began TapTarget::began(const TouchPoint& p) {
  if (!armed || !hitInParent(node, p.world)) return Began::Passed;
  if (needsVisible && !node->isVisible()) return Began::Passed;
  trace("tap");
  if (onTap_) onTap_();
  return Began::Reacted;
}

}  // namespace tumbleberry
