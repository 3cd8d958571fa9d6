// Which decoded effects the mixer lets go of: the least recently played, never one playing.
#include "engine/audio/EffectCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using engine::audio_detail::EffectCache;
using Keys = std::vector<std::string>;

const EffectCache::InUse kNoneInUse = [](const std::string&) { return false; };

TEST(EffectCache, DropsTheLeastRecentlyPlayedUntilWithinBudget) {
  EffectCache cache(100);
  EXPECT_EQ(cache.add("a", 40, kNoneInUse), Keys{});
  EXPECT_EQ(cache.add("b", 40, kNoneInUse), Keys{});
  cache.touch("a");  // played again: now b is the oldest
  EXPECT_EQ(cache.add("c", 40, kNoneInUse), Keys{"b"});
  EXPECT_EQ(cache.bytes(), 80u);
  // A large one pushes out as many as it takes, oldest first.
  EXPECT_EQ(cache.add("d", 90, kNoneInUse), (Keys{"a", "c"}));
  EXPECT_EQ(cache.bytes(), 90u);
}

TEST(EffectCache, NeverDropsWhatPlaysNorWhatWasJustDecoded) {
  EffectCache cache(100);
  const std::set<std::string> playing = {"loop"};
  const EffectCache::InUse inUse = [&](const std::string& k) { return playing.count(k) > 0; };
  cache.add("loop", 60, inUse);
  cache.add("short", 30, inUse);
  // Over budget: the playing loop stays, the idle one goes, and the cache stands over its
  // budget rather than drop the loop or the new effect.
  EXPECT_EQ(cache.add("voice", 70, inUse), Keys{"short"});
  EXPECT_EQ(cache.bytes(), 130u);
  // Alone over budget, a new effect is kept all the same.
  EffectCache small(10);
  EXPECT_EQ(small.add("long", 50, kNoneInUse), Keys{});
  EXPECT_EQ(small.bytes(), 50u);
}

TEST(EffectCache, RemovedAndDecodedAgainCountOnce) {
  EffectCache cache(100);
  cache.add("a", 40, kNoneInUse);
  cache.add("a", 40, kNoneInUse);  // decoded again after an unload the cache missed
  EXPECT_EQ(cache.bytes(), 40u);
  cache.remove("a");
  cache.remove("a");
  EXPECT_EQ(cache.bytes(), 0u);
  cache.touch("gone");  // unknown keys are ignored
  EXPECT_EQ(cache.add("b", 100, kNoneInUse), Keys{});
}

}  // namespace
