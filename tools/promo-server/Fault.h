#pragma once
// The ways the sample promotion server can misbehave, one chosen per run, so that tests and
// people can watch the game cope with each.

#include <optional>
#include <string>
#include <string_view>

namespace promoserver {

enum class Fault {
  None,
  Down,       // nothing listens on the port: every connection is refused
  Slow,       // answers only after the delay (longer than the game's time-outs)
  Status500,  // "500 Internal Server Error"
  Status404,  // "404 Not Found"
  Short,      // a whole answer whose body is cut in half (a feed missing its end, half a PNG)
  Huge,       // a body over the game's bounds (feeds 100 KiB, pictures 5 MiB), sent in chunks
  Garbage,    // random bytes with status 200
  Drop,       // announces the whole body, sends half, hangs up
  NotPng,     // pictures: an HTML page with status 200
};

// Which answers the fault applies to; the others are served as they should be.
enum class FaultScope { All, Feeds, Pictures };

std::optional<Fault> faultByName(std::string_view name);
std::string_view faultName(Fault fault);
std::optional<FaultScope> scopeByName(std::string_view name);
// "down, slow, 500, 404, short, huge, garbage, drop, notpng"
std::string faultNames();

}  // namespace promoserver
