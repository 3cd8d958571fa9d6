#pragma once
// Where the maker's promotion server is. The base address is a setting of the build (CMake's
// TB_PROMO_URL) that the command line's --promo-url replaces; the feeds lie under fixed
// paths on it. Empty: there is no server, and the feed requests fail at once like a dead
// network (the panel and the exit dialog then show their built-in content).

#include <string>

namespace tumbleberry {

inline constexpr const char* kRulesFeedPath =
    "/qorlin_extra/universal/start_universal_landscape.txt";
inline constexpr const char* kExitFeedPath = "/qorlin_extra/universal/back_exit.xml";

const std::string& promotionServer();
// A trailing "/" is dropped.
void setPromotionServer(std::string baseUrl);

std::string rulesFeedUrl();
std::string exitFeedUrl();

}  // namespace tumbleberry
