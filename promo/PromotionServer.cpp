/*
 * Keeps one base address for the whole process and joins the fixed feed paths to it on each call,
 * so a replaced base affects only addresses built afterwards.
 */
#include "promo/PromotionServer.h"

#ifndef TB_PROMO_URL
#define TB_PROMO_URL ""
#endif

namespace tumbleberry {

namespace {
std::string& base() {
  static std::string url = [] {
    // The feed paths begin with "/", so a slash kept here would be doubled.
    std::string u = TB_PROMO_URL;
    while (!u.empty() && u.back() == '/') u.pop_back();
    return u;
  }();
  return url;
}
}  // namespace

const std::string& promotionServer() {
  return base();
}

void setPromotionServer(std::string baseUrl) {
  while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
  base() = std::move(baseUrl);
}

std::string rulesFeedUrl() {
  return base() + kRulesFeedPath;
}

std::string exitFeedUrl() {
  return base() + kExitFeedPath;
}

}  // namespace tumbleberry
