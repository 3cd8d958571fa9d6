#pragma once
// Network transfers on virtual time. Scripts and scene tests run frames as fast as the
// machine allows, so five seconds of game pass in a blink while a real server takes real
// time to answer. With the virtual clock on, a transfer under way holds frames back: a frame
// t seconds of game after the transfer began does not start before t + kVirtualClockGrace
// seconds of real time have passed since then, unless the transfer has finished. So a prompt
// answer always arrives in the frame after its request (runs give the same trace), and a
// server that hangs makes the game run at real speed until a time-out or a shut-down ends
// the transfer, as it would for a player.
//
// Off (the default, a person playing in a window): no frame ever waits for the network.

namespace engine::net {

inline constexpr double kVirtualClockGrace = 1.0;  // seconds of real time

void setVirtualClock(bool on);
bool isVirtualClock();

}  // namespace engine::net
