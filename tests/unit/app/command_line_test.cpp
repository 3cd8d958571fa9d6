/*
 * Checks how an argument list becomes an Options value, which message a rejected list gives, and
 * when a run is refused for want of a display. The parsing tests go through one helper that adds
 * the program name and hands back the error text. The display test passes in its own variable
 * lookup, so its results do not depend on the machine it runs on.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace tumbleberry {
namespace {

// The list is taken by value, so adding the program name at index 0 leaves the caller's table
// untouched. The caller's first argument therefore becomes argument 1, the number the "too long"
// message shows. An empty result means the list was rejected.
std::optional<Options> parse(std::vector<std::string> args, std::string* message = nullptr) {
  args.insert(args.begin(), "tumbleberry");
  CommandLineError error;
  auto o = parseCommandLine(args, &error);
  if (message) *message = error.message;
  return o;
}

TEST(CommandLine, EveryOptionIsRead) {
  auto o = parse({"--headless", "--data-dir", "d", "--script", "s", "--trace", "t", "--screenshots",
                  "p", "--promo-url", "http://127.0.0.1:9"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "d");
  EXPECT_EQ(o->script, "s");
  EXPECT_EQ(o->trace, "t");
  EXPECT_EQ(o->screenshots, "p");
  EXPECT_EQ(o->promoUrl, "http://127.0.0.1:9");
  EXPECT_EQ(parse({"--promo-url", "https://promo.example"})->promoUrl, "https://promo.example");
  EXPECT_TRUE(parse({"--autoplay"})->autoplay);
  EXPECT_TRUE(parse({"--help"})->help);
  EXPECT_EQ(parse({"--record", "r"})->record, "r");
  // The seed is 2^64 - 1, the largest unsigned 64-bit value, so a parser going through a signed or
  // narrower type would fail here. The option takes two values, the seed and then the number of
  // inputs.
  auto monkey = parse({"--headless", "--monkey", "18446744073709551615", "100000"});
  ASSERT_TRUE(monkey);
  EXPECT_EQ(monkey->monkeySeed, 18446744073709551615ull);
  EXPECT_EQ(monkey->monkeyInputs, 100000);
  auto ads = parse({"--ads", "nofill", "--ads-delay", "1.5", "--banner-height", "90"});
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->ads, "nofill");
  EXPECT_DOUBLE_EQ(ads->adsDelay, 1.5);
  EXPECT_EQ(ads->bannerHeight, 90);
  EXPECT_EQ(parse({"--start-at", "photo"})->startAt, "photo");
}

TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // An empty value counts as a missing one. The "nan" row matters because NaN compares false with
  // both 0 and 60, so a check that only looks for values below or above the range would let it
  // through.
  const Case cases[] = {
      {{"--fast"}, "unknown option '--fast'"},
      {{"--script"}, "--script needs a value"},
      {{"--trace", ""}, "--trace needs a value"},
      {{"--script", "a", "--autoplay"}, "--script and --autoplay exclude each other"},
      {{"--headless", "--record", "r"},
       "--record records a person playing in a window; it cannot be headless"},
      {{"--promo-url", "ftp://x"}, "--promo-url must be an http:// or https:// address"},
      {{"--promo-url", "http://"}, "--promo-url must be an http:// or https:// address"},
      {{std::string(5000, 'x')}, "argument 1 is too long"},
      {{"--ads", "maybe"}, "--ads must be fill, nofill or silent"},
      {{"--start-at", "activity"}, "--start-at must be map or photo"},
      {{"--ads-delay", "-1"}, "--ads-delay must be a number of seconds from 0 to 60"},
      {{"--ads-delay", "nan"}, "--ads-delay must be a number of seconds from 0 to 60"},
      {{"--banner-height", "12.5"},
       "--banner-height must be a whole number of pixels from 0 to 2000"},
      {{"--banner-height"}, "--banner-height needs a value"},
      {{"--monkey", "7"}, "--monkey needs SEED and N, the number of inputs"},
      {{"--monkey", "-7", "10"}, "--monkey needs SEED (a whole number) and N from 1 to 1000000000"},
      {{"--monkey", "7", "0"}, "--monkey needs SEED (a whole number) and N from 1 to 1000000000"},
      {{"--monkey", "7", "10", "--autoplay"},
       "--monkey plays by itself: not with --script, --autoplay or --record"},
  };
  for (const Case& k : cases) {
    std::string message;
    EXPECT_FALSE(parse(k.args, &message)) << k.message;
    // The whole text is compared, so rewording a message in the parser means changing its row here
    // too.
    EXPECT_EQ(message, k.message);
  }
}

TEST(CommandLine, AWindowNeedsADisplayUnlessTheRunIsHeadless) {
  struct Case {
    const char* what;
    bool headless;
    const char* variable;  // the one set, or null
    bool refused;
  };
  const Case cases[] = {
      {"nothing set", false, nullptr, true},
      {"X11", false, "DISPLAY", false},
      {"Wayland", false, "WAYLAND_DISPLAY", false},
      {"a driver asked for by name", false, "SDL_VIDEODRIVER", false},
      {"headless", true, nullptr, false},
  };
  for (const Case& c : cases) {
    // Static storage lets the lambda below read the variable without capturing it; it is set
    // afresh for each row.
    static const char* set;
    set = c.variable;
    Options o;
    o.headless = c.headless;
    // The lookup answers ":0" for the row's one variable and null for the others, so the driver
    // row passes by being set, not by naming a real driver.
    const std::string why = missingDisplay(o, [](const char* name) -> const char* {
      return set && std::string(name) == set ? ":0" : nullptr;
    });
    EXPECT_EQ(!why.empty(), c.refused) << c.what;
    if (c.refused) {
      // A refusal has to name the option that lets the run go ahead without a display.
      EXPECT_NE(why.find("--headless"), std::string::npos) << why;
    }
  }
}

}  // namespace
}  // namespace tumbleberry
