// The privacy page: only an http(s) page under "/privacy/" of a plain host is a privacy
// address, and only that address is ever opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/UrlOpener.h"
#include "promo/PrivacyPage.h"
#include "tests/unit/promo/OpenedUrls.h"

namespace tumbleberry::testing {
namespace {

TEST(PrivacyPageTest, OnlyPagesUnderPrivacyOnAPlainHostCount) {
  struct Row {
    const char* address;
    bool valid;
  };
  const Row rows[] = {
      {"https://qorlin.example/privacy/", true},
      {"https://qorlin.example/privacy/tumbleberry.html", true},
      {"http://127.0.0.1:8080/privacy/kids", true},
      {"https://qorlin.example/privacy", false},  // not under it
      {"https://qorlin.example/privacy-not/", false},
      {"https://qorlin.example/other/privacy/", false},
      {"https://qorlin.example", false},
      {"ftp://qorlin.example/privacy/", false},
      {"HTTPS://qorlin.example/privacy/", false},
      {"https:///privacy/", false},                   // no host
      {"https://user@evil.example/privacy/", false},  // a host that is not one
      {"https://qorlin.example/privacy/a b", false},  // what the opener refuses
      {"https://qorlin.example/privacy/\"x\"", false},
      {"javascript:alert(1)//qorlin.example/privacy/", false},
  };
  for (const Row& r : rows) EXPECT_EQ(isPrivacyPageAddress(r.address), r.valid) << r.address;
}

class OpenPrivacyPageTest : public OpenedUrlsTest {
 protected:
  void TearDown() override {
    OpenedUrlsTest::TearDown();
    setPrivacyPage("");
  }
};

TEST_F(OpenPrivacyPageTest, TheSetPageOpensAndABadOneIsNeverSet) {
  setPrivacyPage("https://qorlin.example/privacy/tumbleberry.html");
  EXPECT_TRUE(openPrivacyPage());
  EXPECT_EQ(urls, std::vector<std::string>{"https://qorlin.example/privacy/tumbleberry.html"});

  engine::resetUrlPacing();
  urls.clear();
  engine::log::setQuiet(true);
  setPrivacyPage("https://qorlin.example/ads/");
  engine::log::setQuiet(false);
  EXPECT_EQ(privacyPage(), "");
  EXPECT_FALSE(openPrivacyPage());
  EXPECT_TRUE(urls.empty());
}

// This tree knows no host of the maker: the link opens nothing and says why once.
TEST_F(OpenPrivacyPageTest, WithoutAPageNothingOpensAndTheLogSaysWhy) {
  setPrivacyPage("");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(openPrivacyPage());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(urls.empty());
  EXPECT_NE(said.find("TB_PRIVACY_URL"), std::string::npos) << said;
}

}  // namespace
}  // namespace tumbleberry::testing
