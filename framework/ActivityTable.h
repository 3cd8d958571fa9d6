#pragma once
// The skeleton's row for each of the ten activities: layout, start sound, opening delay, the
// places of its buttons, what home stores, its particle files, hint hands and particle nodes.
// One table, so the skeleton's tests can run over every row and no activity retypes its row.

#include "framework/ActivityConfig.h"

namespace tumbleberry {

inline constexpr int kActivityCount = 10;

// The row of activity `number` (1 to 10); a number outside that range is a programming error
// and aborts with a message.
const ActivityConfig& activityConfig(int number);

}  // namespace tumbleberry
