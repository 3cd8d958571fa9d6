// Store links from the promotion server's ids: only package names become addresses, and any
// other id opens nothing and leaves one log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/platform/UrlOpener.h"
#include "promo/StoreLink.h"
#include "tests/unit/promo/OpenedUrls.h"

namespace tumbleberry::testing {
namespace {

TEST(StoreLinkTest, OnlyPackageNamesAreStoreIds) {
  struct Row {
    std::string id;
    bool valid;
  };
  const Row rows[] = {
      {"net.qorlin.Tumbleberry", true},
      {"net.qorlin.PuppyBath", true},
      {"a.b", true},
      {"com.maker_2.Game_3", true},
      {"Tumbleberry", false},  // one segment
      {"", false},
      {"net..qorlin", false},  // an empty segment
      {".net.qorlin", false},
      {"net.qorlin.", false},
      {"net.2qorlin", false},  // a segment must start with a letter
      {"net._qorlin", false},
      {"net.qorlin-kids", false},  // no hyphens in package names
      {"net.qorlin&c=1", false},   // what would smuggle a query in
      {"net.qorlin/../../x", false},
      {"net.qorlin Game", false},
      {"net.qorlin\nx", false},
      {"net.qorl\xc3\xafn", false},             // letters are ASCII
      {"net." + std::string(251, 'a'), true},   // 255 bytes
      {"net." + std::string(252, 'a'), false},  // 256
  };
  for (const Row& r : rows) EXPECT_EQ(isPackageName(r.id), r.valid) << r.id;
}

class OpenStorePageTest : public OpenedUrlsTest {};

TEST_F(OpenStorePageTest, APackageNameOpensItsStorePage) {
  EXPECT_TRUE(openStorePage(kGameStoreId));
  EXPECT_EQ(urls, std::vector<std::string>{"market://details?id=net.qorlin.Tumbleberry"});
}

TEST_F(OpenStorePageTest, AnyOtherIdOpensNothingAndSaysSoOnce) {
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(openStorePage("evil&referrer=x"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(urls.empty());
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("evil&referrer=x"), std::string::npos) << said;
}

}  // namespace
}  // namespace tumbleberry::testing
