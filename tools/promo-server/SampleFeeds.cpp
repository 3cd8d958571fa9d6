/*
 * Builds the feed texts from the sample app tables and the server's base address, which must
 * already contain the bound port because the picture links embed it.
 */
#include "tools/promo-server/SampleFeeds.h"

#include "assets/promotion/SampleApps.h"

namespace promoserver {

namespace {
namespace apps = assets::promotion;

// Joins the store ids with commas, none at the ends. The parameter accepts only arrays of exactly
// four apps.
std::string ids(const apps::SampleApp (&list)[4]) {
  std::string out;
  for (const apps::SampleApp& a : list) out += (out.empty() ? "" : ",") + std::string(a.storeId);
  return out;
}

std::string picture(std::string_view base, const char* file) {
  return std::string(base) + kPicturePath + file;
}
}  // namespace

std::string sampleRulesFeed(std::string_view base) {
  return "fullScreen=on|privacy=off|useCase=2|load=5|show=1|newApps=" + ids(apps::kNewApps) +
         "|newAppsImage=" + picture(base, apps::kNewAppsSheetFile) +
         "|promotionApp=" + apps::kPromotedApp.storeId +
         "|promotionImage=" + picture(base, apps::kPromotionFile);
}

std::string sampleExitFeed(std::string_view base) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ids>" + ids(apps::kExitApps) +
         "</ids><img>" + picture(base, apps::kExitSheetFile) + "</img>\n";
}

std::string fromTemplate(std::string_view text, std::string_view base) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    // A single pass: inserted addresses aren't scanned again, and other braces are copied as they
    // are. "{base}/x" becomes the address followed by "/x".
    if (text.substr(i).starts_with("{base}")) {
      out += base;
      i += 6;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace promoserver
