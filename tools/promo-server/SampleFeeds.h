#pragma once
// The feeds the sample server sends by default, naming the made-up apps of
// assets/promotion/SampleApps.h and the server's own pictures. A feed may also come from a
// template in which "{base}" stands for the server's address.

#include <string>
#include <string_view>

namespace promoserver {

inline constexpr const char* kPicturePath = "/qorlin_extra/universal/images/";

// Full-screen promotion on, the privacy pane off, the interstitial's launch numbers.
std::string sampleRulesFeed(std::string_view base);
// After an XML declaration, as the maker's server writes it.
std::string sampleExitFeed(std::string_view base);
// The template with every "{base}" replaced.
std::string fromTemplate(std::string_view text, std::string_view base);

}  // namespace promoserver
