/*
 * Checks the way from plist text to particle settings in its two stages. parsePlist turns XML into
 * a flat dictionary or gives a reason for failing, and particleConfigFromPlist turns that
 * dictionary into a ParticleConfig, with defaults for what is missing and limits for what is out
 * of range. The XML is built in memory, most of it by passing keys and values through plist(). The
 * parser's tests cover strictness about form, and the config test covers tolerance of odd values.
 */
#include <gtest/gtest.h>

#include <string>

#include "../layout/AssetDir.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/Plist.h"

namespace engine::testing {
namespace {

TEST(Plist, ReadsPlainValuesAndSkipsTheRest) {
  const auto dict =
      parsePlist(plist("<key>maxParticles</key><integer>40</integer>\n"
                       "<key>angle</key><real> -12.5 </real>\n"
                       "<key>textureFileName</key><string>star.png</string>\n"
                       "<key>flag</key><true/>\n"
                       "<key>nested</key><dict><key>a</key><real>1</real></dict>\n"
                       "<key>list</key><array><real>1</real></array>\n"
                       "<key>empty</key><string/>\n"));
  // Values of unsupported kinds are skipped without failing the whole parse, so a dictionary must
  // come back here.
  ASSERT_TRUE(dict);
  EXPECT_EQ(dict->number("maxParticles", 0), 40);
  // The spaces around the number in the XML are ignored.
  EXPECT_EQ(dict->number("angle", 0), -12.5);
  EXPECT_EQ(dict->text("textureFileName"), "star.png");
  EXPECT_EQ(dict->number("flag", 0), 1);
  EXPECT_FALSE(dict->has("nested"));
  EXPECT_FALSE(dict->has("a"));  // keys of nested dictionaries stay out
  // An empty string that is present wins over the fallback, which is for keys that are absent.
  EXPECT_EQ(dict->text("empty", "x"), "");
  EXPECT_EQ(dict->number("textureFileName", 7), 7);  // a string is not a number
  EXPECT_EQ(dict->number("missing", 3), 3);
}

TEST(Plist, BadFilesGiveAReason) {
  std::string manyKeys;
  // The loop includes 1024, so it writes 1025 different keys, k0 to k1024, one more than the
  // limit.
  for (int i = 0; i <= 1024; ++i) manyKeys += "<key>k" + std::to_string(i) + "</key><real>1</real>";
  // Each reason is a part of the expected message. A key followed by another key or by the end of
  // the dictionary has no value, and the message names that first key. Trailing letters, a value
  // too large for a double and an empty element are all refused as numbers.
  const struct {
    std::string xml;
    const char* reason;
  } cases[] = {
      {"", "not XML"},
      {"<plist><dict><key>a</key>", "not XML"},
      {"<dict></dict>", "no <plist> element"},
      {"<plist><array/></plist>", "no <dict>"},
      {plist("<real>1</real>"), "expected <key>, found <real>"},
      {plist("<key>a</key>"), "key 'a' has no value"},
      {plist("<key>a</key><key>b</key><real>1</real>"), "key 'a' has no value"},
      {plist("<key>a</key><real>1.5x</real>"), "key 'a': not a number"},
      {plist("<key>a</key><real>1e999</real>"), "key 'a': not a number"},
      {plist("<key>a</key><integer></integer>"), "key 'a': not a number"},
      {plist(manyKeys), "more than 1024 keys"},
      {std::string(kMaxPlistBytes + 1, ' '), "larger than 4 MiB"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so that a reason left by the case before cannot satisfy the
    // check.
    std::string error;
    // The text is cut to 80 characters because the last case is over 4 MiB.
    EXPECT_FALSE(parsePlist(c.xml, &error)) << c.xml.substr(0, 80);
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << " / got: " << error;
  }
}

TEST(ParticleConfig, EditorKeysAndDefaults) {
  const auto full = parsePlist(
      plist("<key>emitterType</key><real>1</real><key>maxParticles</key><real>50</real>"
            "<key>duration</key><real>-1</real><key>particleLifespan</key><real>2</real>"
            "<key>particleLifespanVariance</key><real>0.5</real>"
            "<key>startColorRed</key><real>0.25</real><key>finishColorAlpha</key><real>0.5</real>"
            "<key>startColorVarianceBlue</key><real>0.1</real>"
            "<key>gravityx</key><real>3</real><key>gravityy</key><real>-9</real>"
            "<key>maxRadius</key><real>100</real><key>minRadius</key><real>10</real>"
            "<key>rotatePerSecond</key><real>45</real>"
            "<key>blendFuncSource</key><integer>770</integer>"
            "<key>blendFuncDestination</key><integer>1</integer>"
            "<key>sourcePositionx</key><real>160</real>"
            "<key>textureFileName</key><string>fire.png</string>"));
  ASSERT_TRUE(full);
  const ParticleConfig c = particleConfigFromPlist(*full);
  EXPECT_EQ(c.mode, EmitterMode::Radius);
  EXPECT_EQ(c.maxParticles, 50);
  EXPECT_EQ(c.duration, -1);
  EXPECT_EQ(c.life.base, 2);
  EXPECT_EQ(c.life.variance, 0.5f);
  // The file gives no emissionRate, so it comes from 50 particles over a life of 2 s. The variance
  // of 0.5 plays no part.
  EXPECT_EQ(c.emissionRate, 25);  // derived: pool / life
  EXPECT_EQ(c.startColor.r, 0.25f);
  EXPECT_EQ(c.startColor.g, 1);  // missing channel keeps its default
  // The text 0.1 has no exact binary form, so the comparison must be with the float value.
  EXPECT_EQ(c.startColorVariance.b, 0.1f);
  EXPECT_EQ(c.endColor.a, 0.5f);
  EXPECT_EQ(c.gravity, Vec2(3, -9));
  EXPECT_EQ(c.maxRadius.base, 100);
  EXPECT_EQ(c.rotatePerSecond.base, 45);
  EXPECT_EQ(c.blend, BlendFunc::additive());
  // Only the x key is in the file, and y stays 0.
  EXPECT_EQ(c.sourcePosition, Vec2(160, 0));
  EXPECT_EQ(c.textureFile, "fire.png");

  // Values out of range are pulled to the nearest one allowed and the file is still accepted: 1e9
  // particles become kMaxParticles, a life of -4 becomes 0 and a duration of -7 becomes -1.
  // Because the rate is given, the life of 0 is not needed as a divisor here.
  const auto odd = parsePlist(
      plist("<key>maxParticles</key><real>1e9</real><key>particleLifespan</key><real>-4</real>"
            "<key>emissionRate</key><real>12</real><key>duration</key><real>-7</real>"
            "<key>blendFuncSource</key><integer>12345</integer>"));
  ASSERT_TRUE(odd);
  const ParticleConfig d = particleConfigFromPlist(*odd);
  EXPECT_EQ(d.maxParticles, kMaxParticles);
  EXPECT_EQ(d.life.base, 0);
  EXPECT_EQ(d.emissionRate, 12);  // given, not derived
  EXPECT_EQ(d.duration, -1);
  EXPECT_EQ(d.blend, BlendFunc::premultiplied());  // an unknown factor keeps the default
  EXPECT_EQ(d.mode, EmitterMode::Gravity);
}

}  // namespace
}  // namespace engine::testing
