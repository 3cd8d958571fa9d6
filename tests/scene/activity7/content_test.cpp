// Activity 7's content against what the scene does with it: every node found, every control
// big enough for a finger, every clip there and short enough for the wait after it, no clip
// drifting toward another clip's keys, and the pictures paired as the request table pairs
// spoons, markers, tray slots and bites.

#include <cmath>
#include <string>
#include <vector>

#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity7/EatingFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;

class EatingContentTest : public EatingFixture {};

std::string textureOf(const Node* n) {
  const auto* s = dynamic_cast<const engine::Sprite*>(n);
  return s && s->getTexture() ? s->getTexture()->path() : "";
}

TEST_F(EatingContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  expectAllBound({{"teacherTimeline", a->teacherTimeline},
                  {"teacherFaceTimeline", a->teacherFaceTimeline},
                  {"teacherPopTimeline", a->teacherPopTimeline},
                  {"handPointerTimeline", a->handPointerTimeline},
                  {"shineStarParticle", a->shineStarParticle},
                  {"completionParticle", a->completionParticle}});
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE("girl " + std::to_string(g + 1));
    EXPECT_NE(a->girlTimelines[g], nullptr);
    EXPECT_NE(a->girlFaceTimelines[g], nullptr);
    EXPECT_NE(a->girlPopTimelines[g], nullptr);
    EXPECT_NE(a->fallenItemTimelines[g], nullptr);
    for (Node* slot : a->traySlots[g]) {
      ASSERT_NE(slot, nullptr);
      EXPECT_FALSE(slot->isVisible()) << "nothing served yet";
    }
  }
  for (int s = 0; s < 5; ++s) {
    ASSERT_NE(a->spoonFoods[s], nullptr);
    EXPECT_FALSE(a->spoonFoods[s]->isVisible()) << "spoon " << s + 1 << " carries nothing yet";
    EXPECT_EQ(a->spoonHomePositions[s], a->servingSpoons[s]->getPosition());
  }
  for (Node* marker : a->foodMarkers) {
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->isVisible());
  }
  for (Node* bite : a->tableFoods) {
    ASSERT_NE(bite, nullptr);
    EXPECT_FALSE(bite->isVisible());
  }
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  // The hand is shown from the start, but its frame 0 shows no hand.
  ASSERT_NE(a->handPointer, nullptr);
  EXPECT_TRUE(a->handPointer->isVisible());
  for (Node* part : a->handPointer->getChildren()) EXPECT_EQ(part->getOpacity(), 0);
  EXPECT_EQ(a->requestWanted,
            (std::array<bool, 9>{true, true, true, true, true, true, true, true, true}));
  EXPECT_EQ(a->requestReady, (std::array<bool, 9>{}));
  EXPECT_EQ(a->biteReady, (std::array<bool, 9>{}));
}

TEST_F(EatingContentTest, EveryControlIsBigEnoughForASmallFinger) {
  std::vector<std::pair<std::string, Node*>> controls;
  for (Node* n : a->servingSpoons) controls.push_back({"spoon", n});
  for (Node* n : a->trayNodes) controls.push_back({"tray", n});
  for (Node* n : a->tableFoods) controls.push_back({"bite", n});
  for (const auto& [what, n] : controls) {
    ASSERT_NE(n, nullptr) << what;
    EXPECT_GE(n->getContentSize().width, 64) << n->getName();
    EXPECT_GE(n->getContentSize().height, 64) << n->getName();
  }
}

TEST_F(EatingContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Loops started outside the stages: the bodies breathing.
  EXPECT_TRUE(a->teacherTimeline->hasClip("Breath"));
  for (engine::Timeline* t : a->girlTimelines) EXPECT_TRUE(t->hasClip("Breath"));
}

// Each request's marker rings the dish under its spoon; the portion the spoon carries is the
// one that falls and lies in the request's slot, and the bite on the table in that place.
TEST_F(EatingContentTest, SpoonsMarkersSlotsAndBitesArePairedAsTheRequestTableSays) {
  for (int r = 0; r < 9; ++r) {
    SCOPED_TRACE("request " + std::to_string(r));
    Node* s = spoon(r);
    EXPECT_TRUE(s->getBoundingBox().containsPoint(a->foodMarkers[r]->getPosition()));
    const std::string food = textureOf(a->spoonFoods[spoonOf(r)]);
    EXPECT_FALSE(food.empty());
    EXPECT_EQ(textureOf(a->traySlots[girlOf(r)][slotOf(r)]), food);
    Node* falling =
        a->fallenItemNodes[girlOf(r)]->getChildByName(eating::node::fallingFoods[slotOf(r)]);
    EXPECT_EQ(textureOf(falling), food);
    // Bite i is girl i % 3's slot i / 3.
    EXPECT_EQ(textureOf(a->tableFoods[slotOf(r) * 3 + girlOf(r)]), food);
  }
}

// A spoon at rest must keep clear of the tray at the counter, or the first wiggle of a finger
// that picks it up would serve it.
TEST_F(EatingContentTest, TheSpoonsRestClearOfTheTrayAtTheCounter) {
  toGirl(0);
  const engine::Rect tray = a->trayNodes[0]->getBoundingBox();
  for (Node* s : a->servingSpoons) {
    const engine::Rect box = s->getBoundingBox();
    EXPECT_FALSE(box.intersectsRect(tray)) << s->getName();
    EXPECT_GE(tray.minY() - box.maxY(), 12) << s->getName();
  }
}

// A clip that keys a track must pin it at both its ends (or keep the value the neighbouring key
// holds): a track left open drifts toward another clip's keys while the clip plays. (The
// bubbles are the shared builder's.)
TEST_F(EatingContentTest, NoClipDriftsTowardAnotherClipsKeys) {
  std::vector<std::string> files = {eating::file::main, eating::file::teacher, eating::file::hand};
  for (int g = 0; g < 3; ++g) {
    files.push_back(eating::file::girls[g]);
    files.push_back(eating::file::fallenItems[g]);
  }
  auto sameValue = [](const engine::Keyframe& x, const engine::Keyframe& y) {
    return x.position.distance(y.position) < 0.01f && std::abs(x.value - y.value) < 1e-3f &&
           x.color == y.color;
  };
  for (const std::string& file : files) {
    const auto doc = engine::loadLayoutDocument(file);
    ASSERT_NE(doc, nullptr) << file;
    for (const engine::TimelineClip& c : doc->timeline.clips) {
      for (const engine::TimelineTrack& t : doc->timeline.tracks) {
        using P = engine::TrackProperty;
        if (t.property == P::Visible || t.property == P::Texture || t.property == P::LocalZ) {
          continue;  // these hold from key to key
        }
        const engine::Keyframe *before = nullptr, *firstIn = nullptr, *lastIn = nullptr,
                               *after = nullptr;
        for (const engine::Keyframe& k : t.keys) {
          if (k.frame < c.first) before = &k;
          if (k.frame >= c.first && k.frame <= c.last && !firstIn) firstIn = &k;
          if (k.frame >= c.first && k.frame <= c.last) lastIn = &k;
          if (k.frame > c.last && !after) after = &k;
        }
        if (!firstIn) continue;
        const std::string where = file + " " + c.name + " " + t.nodePath + " property " +
                                  std::to_string(static_cast<int>(t.property));
        if (firstIn->frame > c.first && before) {
          EXPECT_TRUE(sameValue(*before, *firstIn)) << where << ": jumps at its start";
        }
        if (lastIn->frame < c.last && after && lastIn->ease != engine::KeyEase::Hold) {
          EXPECT_TRUE(sameValue(*lastIn, *after)) << where << ": drifts after its last key";
        }
      }
    }
  }
}

}  // namespace
}  // namespace tumbleberry::testing
