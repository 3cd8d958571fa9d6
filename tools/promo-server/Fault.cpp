/*
 * Translates between the fault and scope values and the words used for them on the command line
 * and in the log. The fault functions search one shared table.
 */
#include "tools/promo-server/Fault.h"

#include <utility>

namespace promoserver {

namespace {
// A new Fault needs a row here; without one faultByName() can't find it and faultName() gives "?".
constexpr std::pair<Fault, std::string_view> kNames[] = {
    {Fault::None, "none"},     {Fault::Down, "down"},       {Fault::Slow, "slow"},
    {Fault::Status500, "500"}, {Fault::Status404, "404"},   {Fault::Short, "short"},
    {Fault::Huge, "huge"},     {Fault::Garbage, "garbage"}, {Fault::Drop, "drop"},
    {Fault::NotPng, "notpng"},
};
}  // namespace

std::optional<Fault> faultByName(std::string_view name) {
  for (const auto& [fault, text] : kNames) {
    if (text == name) return fault;
  }
  return std::nullopt;
}

std::string_view faultName(Fault fault) {
  for (const auto& [f, text] : kNames) {
    if (f == fault) return text;
  }
  return "?";
}

std::optional<FaultScope> scopeByName(std::string_view name) {
  if (name == "all") return FaultScope::All;
  if (name == "feeds") return FaultScope::Feeds;
  if (name == "pictures") return FaultScope::Pictures;
  return std::nullopt;
}

std::string faultNames() {
  std::string out;
  for (const auto& [fault, text] : kNames) {
    // "none" is left out of the list of faults, though faultByName() accepts it.
    if (fault == Fault::None) continue;
    out += (out.empty() ? "" : ", ") + std::string(text);
  }
  return out;
}

}  // namespace promoserver
