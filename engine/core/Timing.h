#pragma once

namespace engine {
// Frame steps are summed in double; this absorbs the rounding of 1/60 added many times, so a
// 1 s delay ends on frame 60, not 61.
inline constexpr double kTimeEpsilon = 1e-7;
}  // namespace engine
