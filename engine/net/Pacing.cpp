/*
 * Passes the virtual-clock switch to the shared delivery pump, which holds the flag.
 */
#include "engine/net/Pacing.h"

#include "engine/net/DeliveryPump.h"

namespace engine::net {

void setVirtualClock(bool on) {
  DeliveryPump::shared().setVirtualClock(on);
}

bool isVirtualClock() {
  return DeliveryPump::shared().virtualClock();
}

}  // namespace engine::net
