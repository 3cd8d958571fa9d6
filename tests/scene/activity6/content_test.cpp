// Activity 6's content against what the scene does with it: every node found, every control
// big enough for a finger, every clip there and short enough for the wait after it, the places
// the scene names where the clips put things, and the frames at which it pauses the colouring
// page true rest poses.

#include <map>
#include <string>
#include <vector>

#include "assets/manifest/ClassGame.h"
#include "framework/controls/Control.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity6/ClassGameFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;
using engine::Vec2;
namespace m = assets::manifest::classgame;

class ClassGameContentTest : public ClassGameFixture {};

TEST_F(ClassGameContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  Bound members = {{"doorNode", a->doorNode},
                   {"teacherTimeline", a->teacherTimeline},
                   {"teacherFaceTimeline", a->teacherFaceTimeline},
                   {"teacherPopTimeline", a->teacherPopTimeline},
                   {"coinTimeline", a->coinTimeline},
                   {"coinNode", a->coinNode},
                   {"pianoTimeline", a->pianoTimeline},
                   {"pianoDoneButton", a->pianoDoneButton},
                   {"puzzleTimeline", a->puzzleTimeline},
                   {"sketchPencil", a->sketchPencil},
                   {"circleIndicator", a->circleIndicator},
                   {"puzzleShineParticle", a->puzzleShineParticle},
                   {"colouringTimeline", a->colouringTimeline},
                   {"catEyeNode", a->catEyeNode},
                   {"mikeHandPointer", a->mikeHandPointer},
                   {"mikeHandPointerTimeline", a->mikeHandPointerTimeline},
                   {"handPointer", a->handPointer},
                   {"handPointerTimeline", a->handPointerTimeline},
                   {"shineStarParticle", a->shineStarParticle},
                   {"completionParticle", a->completionParticle}};
  for (int i = 0; i < 3; ++i) {
    members.push_back({"girlFaceTimelines", a->girlFaceTimelines[i]});
    members.push_back({"boardNodes", a->boardNodes[i]});
    members.push_back({"coinGlasses", a->coinGlasses[i]});
  }
  for (Node* n : a->pianoKeys) members.push_back({"pianoKeys", n});
  for (Node* n : a->dotNumbers) members.push_back({"dotNumbers", n});
  for (int c = 0; c < kParts; ++c) {
    members.push_back({"colourPencils", a->colourPencils[c]});
    members.push_back({"colourAreas", a->colourAreas[c]});
  }
  expectAllBound(members);
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  EXPECT_EQ(a->mikeHandPointer->getName(), "MikeHandPointer");
  EXPECT_EQ(a->handPointer->getName(), "HandPointer");
  EXPECT_FALSE(a->mikeHandPointer->isVisible());
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->circleIndicator->isVisible());
  EXPECT_FALSE(a->puzzleShineParticle->isActive());
  EXPECT_FALSE(a->shineStarParticle->isActive());
  for (Node* girl : a->girlNodes) EXPECT_FALSE(girl->isVisible()) << "before the door";
}

TEST_F(ClassGameContentTest, EveryControlAndTargetIsBigEnoughForASmallFinger) {
  std::vector<Node*> nodes = {a->doorNode, a->pianoDoneButton, a->sketchPencil, a->catEyeNode};
  for (Node* n : a->coinGlasses) nodes.push_back(n);
  for (Node* n : a->pianoKeys) nodes.push_back(n);
  for (Node* n : a->dotNumbers) nodes.push_back(n);
  for (Node* n : a->colourPencils) nodes.push_back(n);
  for (Node* n : a->colourAreas) nodes.push_back(n);
  for (Node* n : nodes) {
    ASSERT_NE(n, nullptr);
    EXPECT_GE(n->getContentSize().width, 64) << n->getName();
    EXPECT_GE(n->getContentSize().height, 64) << n->getName();
  }
}

TEST_F(ClassGameContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Clips played outside the stages: the loops from the start, the keys, the hints.
  ClipUses clips = {{a->teacherTimeline, "Breath"},
                    {a->mikeHandPointerTimeline, "HandPointer"},
                    {a->handPointerTimeline, "HandPointerAni1"}};
  for (engine::Timeline* t : a->girlTimelines) clips.push_back({t, "Breath"});
  for (int i = 0; i < kKeys; ++i) {
    clips.push_back({a->pianoTimeline, "Press" + std::to_string(i)});
    clips.push_back({a->pianoTimeline, "UnPress" + std::to_string(i)});
  }
  expectClipsExist(clips);
}

// The hand's places are fixed; the shuffles must leave the first glass (and the coin under it)
// there: on the left after the first, in the middle after the second and the third.
TEST_F(ClassGameContentTest, TheShufflesEndWithTheFirstGlassUnderTheHandAndTheCoinUnderIt) {
  const struct {
    const char* shuffle;
    Vec2 hand;
  } cases[] = {{"GamePlaying1", m::place::glassAfterFirstShuffle},
               {"GamePlaying2", m::place::glassAfterLaterShuffles},
               {"GamePlaying3", m::place::glassAfterLaterShuffles}};
  a->gameBgNode->setPosition(0, 0);  // where the coin game is played
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shuffle);
    const engine::TimelineClip* clip = a->coinTimeline->findClip(c.shuffle);
    ASSERT_NE(clip, nullptr);
    a->coinTimeline->gotoFrameAndPause(clip->last);
    EXPECT_TRUE(hitInParent(a->coinGlasses[0], c.hand));
    EXPECT_FALSE(hitInParent(a->coinGlasses[1], c.hand));
    EXPECT_FALSE(hitInParent(a->coinGlasses[2], c.hand));
    const engine::Rect glass = worldBox(a->coinGlasses[0]);
    EXPECT_TRUE(glass.containsPoint(engine::harness::worldCentre(a->coinNode)))
        << "the coin is not under the first glass";
  }
}

TEST_F(ClassGameContentTest, ThePencilRestsOnTheStartAndThenOnTheNumberEachStepBeginsFrom) {
  EXPECT_EQ(a->sketchPencil->getPosition(), m::place::pencilRestPoints[0]);
  for (int n = 1; n < kDots; ++n) {
    EXPECT_EQ(a->dotNumbers[n - 1]->getPosition(), m::place::pencilRestPoints[n]) << n;
  }
  for (int n = 0; n < kDots; ++n) {
    EXPECT_EQ(a->sketch.steps[n].targets, std::vector<Node*>{a->dotNumbers[n]}) << n;
  }
}

// Holding a pencil pauses the colouring page at that pencil's frame: nothing on the page may
// move there, whichever pencil was wiggling.
TEST_F(ClassGameContentTest, ThePencilPauseFramesAreRestPosesOfThePage) {
  struct Look {
    Vec2 position;
    float scale, rotation;
    int opacity;
  };
  auto look = [&] {
    std::map<std::string, Look> out;
    for (Node* n : a->colouringBgNode->getChildren()) {
      out[n->getName()] = {n->getPosition(), n->getScale(), n->getRotation(), n->getOpacity()};
    }
    return out;
  };
  a->colouringTimeline->gotoFrameAndPause(0);
  const auto rest = look();
  for (int frame : {70, 140, 210, 280}) {
    for (int c = 0; c < kParts; ++c) {
      a->colouringTimeline->play("PencilAni" + std::to_string(c), true);
      run(0.4);  // mid-wiggle
      a->colouringTimeline->stop();
      a->colouringTimeline->gotoFrameAndPause(frame);
      for (const auto& [name, l] : look()) {
        const Look& r = rest.at(name);
        EXPECT_TRUE(l.position == r.position && l.scale == r.scale && l.rotation == r.rotation &&
                    l.opacity == r.opacity)
            << name << " at frame " << frame << " after PencilAni" << c;
      }
    }
  }
}

}  // namespace
}  // namespace tumbleberry::testing
