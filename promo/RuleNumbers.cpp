/*
 * Turns three rules pieces into integers and stores each in two places, the caller's variable and
 * the settings store, so that both agree. Each number stands alone: a bad one is logged and
 * skipped while the others are still written.
 */
#include "promo/RuleNumbers.h"

#include <optional>
#include <string>

#include "app/keys/SettingsKeys.h"
#include "engine/core/Log.h"

namespace tumbleberry {

namespace {
// Feed text for a log line: short, and printable whatever the server sent.
std::string shown(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, 40)) out += (c >= ' ' && c <= '~') ? c : '?';
  return text.size() > 40 ? out + "..." : out;
}
}  // namespace

void storeRuleNumbers(const FeedPieces& pieces, int& useCase, int& load, int& show) {
  struct Row {
    size_t piece;
    // A reference, so assigning through the row changes the caller's variable.
    int& member;
    const IntKey& key;
  };
  const Row rows[] = {{2, useCase, keys::useCase}, {3, load, keys::load}, {4, show, keys::show}};
  for (const Row& row : rows) {
    const std::string_view value = ruleValue(pieces[row.piece]);
    // Tests whether a number was read, not its value, so 0 is stored like any other.
    if (const std::optional<int> n = ruleInteger(value)) {
      row.member = *n;
      write(row.key, *n);
    } else {
      engine::log::warning("the start rules' " + std::string(row.key.name) + " '" + shown(value) +
                           "' is not a whole number; it stays " + std::to_string(read(row.key)));
    }
  }
}

}  // namespace tumbleberry
