// Rubbing, the spa's heart: each move of a carried tool over its patch moves the patch's
// opacity one step, with the tool's sound on every 40th step counted since the last release
// or finished patch, until the patch is full (240 or more) or gone (below 21).

#include <string>
#include <vector>

#include "tests/scene/activity2/SpaFixture.h"

namespace tumbleberry::testing {
namespace {

class SpaRubbingTest : public SpaFixture {};

TEST_F(SpaRubbingTest, RubbingOnlyOneFoamPatchNeverFinishesTheSoap) {
  toSoap();
  pick(a->spaItems[0]);
  rubOn(a->bubbles[1], 600);
  EXPECT_EQ(a->bubbles[1]->getOpacity(), 255);
  EXPECT_TRUE(a->bubbleDone(1));
  EXPECT_EQ(a->bubbles[0]->getOpacity(), 0);
  EXPECT_FALSE(a->bubbleDone(0));
  EXPECT_TRUE(a->spaItemDragging(0));
  letGo();
  mark();
  run(5);
  EXPECT_TRUE(clip("ItemAni1").empty());
  EXPECT_TRUE(a->spaItemActive(0));
  EXPECT_FALSE(a->spaItemActive(1));
  // Picked up again, the other patch is all that is left to do.
  pick(a->spaItems[0]);
  rubOn(a->bubbles[0], 240);
  EXPECT_FALSE(a->spaItemActive(0));
  EXPECT_FALSE(a->spaItemDragging(0));
}

// From clear, each patch takes exactly 240 moves. The sound comes on every 40th counted step:
// the count starts again when the finger lets go and when a patch is done, and a finished
// patch stops every sound.
TEST_F(SpaRubbingTest, FromClearEachPatch240MovesAndTheSoundOnEvery40thCountedStep) {
  toSoap();
  mark();
  pick(a->spaItems[0]);
  rubBeside(30);  // touching no patch counts nothing
  EXPECT_EQ(a->rubCounters(0), 0);
  rubOn(a->bubbles[1], 30);
  letGo();
  EXPECT_EQ(a->rubCounters(0), 0) << "a release starts the count again";
  pick(a->spaItems[0]);
  rubOn(a->bubbles[1], 39);
  EXPECT_TRUE(effect(kRubbing).empty()) << "30 + 39 steps, but never 40 since the release";
  rubOn(a->bubbles[1], 1);
  EXPECT_EQ(effect(kRubbing).size(), 1u);
  rubOn(a->bubbles[1], 169);  // 239 steps on this patch: the sound at counts 80 to 200
  EXPECT_EQ(a->bubbles[1]->getOpacity(), 239);
  EXPECT_EQ(effect(kRubbing).size(), 5u);
  EXPECT_TRUE(since({"effects-stop-all", {}}).empty());
  const double done = now();
  rubOn(a->bubbles[1], 1);
  EXPECT_EQ(a->bubbles[1]->getOpacity(), 255);
  EXPECT_EQ(since({"effects-stop-all", {}}), std::vector<double>{done});
  EXPECT_EQ(a->rubCounters(0), 0);
  rubOn(a->bubbles[0], 39);
  EXPECT_EQ(effect(kRubbing).size(), 5u);
  rubOn(a->bubbles[0], 1);
  EXPECT_EQ(effect(kRubbing).size(), 6u);
  EXPECT_EQ(since({"effect", {{"path", kRubbing}, {"loop", "false"}}}).size(), 6u);
  rubOn(a->bubbles[0], 199);
  EXPECT_EQ(a->bubbles[0]->getOpacity(), 239);
  EXPECT_TRUE(a->spaItemDragging(0));
  rubOn(a->bubbles[0], 1);
  EXPECT_EQ(a->bubbles[0]->getOpacity(), 255);
  EXPECT_FALSE(a->spaItemDragging(0));
}

// The towel waits for the shower's three seconds of fading; then each patch of drops is done
// once it falls below 21, and set clear.
TEST_F(SpaRubbingTest, TheTowelComesAfterTheShowerAndEachPatchIsDoneBelow21) {
  toShower();
  const double t0 = now();
  tapNode(a->spaItems[1]);
  run(3.3);
  EXPECT_LT(a->bubbles[2]->getOpacity(), 255);
  EXPECT_GT(a->bubbles[0]->getOpacity(), 0);
  runUntil({"effects-stop-all", {}}, 0.1);
  EXPECT_NEAR(now(), due(t0 + 3.3333), 1e-9);
  for (int i : {2, 3}) EXPECT_EQ(a->bubbles[i]->getOpacity(), 255) << i;
  for (int i : {0, 1}) EXPECT_EQ(a->bubbles[i]->getOpacity(), 0) << i;
  pick(a->spaItems[2]);
  EXPECT_FALSE(a->spaItemDragging(2)) << "the towel waits for its turn";
  letGo();
  runUntil(clipEvent("ItemAni2"), 1.6);
  EXPECT_NEAR(now(), due(t0 + 4.8333), 1e-9);
  mark();
  pick(a->spaItems[2]);
  rubOn(a->bubbles[3], 234);
  EXPECT_EQ(a->bubbles[3]->getOpacity(), 21);
  EXPECT_FALSE(a->bubbleDone(3));
  EXPECT_TRUE(since({"effects-stop-all", {}}).empty());
  rubOn(a->bubbles[3], 1);
  EXPECT_EQ(a->bubbles[3]->getOpacity(), 0);
  EXPECT_TRUE(a->bubbleDone(3));
  EXPECT_EQ(since({"effects-stop-all", {}}).size(), 1u);
  EXPECT_EQ(effect(kTowelRub).size(), 5u);
  rubOn(a->bubbles[2], 235);
  EXPECT_EQ(a->bubbles[2]->getOpacity(), 0);
  EXPECT_FALSE(a->spaItemActive(2));
}

TEST_F(SpaRubbingTest, TheFaceIsRubbedThroughItsMask) {
  toFaceSoap();
  pick(a->faceItems[0]);
  rubBeside(20);
  EXPECT_EQ(a->faceFoam->getOpacity(), 0);
  rubOn(a->girlMask, 239);
  EXPECT_EQ(a->faceFoam->getOpacity(), 239);
  EXPECT_EQ(a->faceRubCounters(0), 239);
  rubOn(a->girlMask, 1);
  EXPECT_EQ(a->faceFoam->getOpacity(), 255);
  EXPECT_FALSE(a->faceItemDragging(0));
  letGo();
  runUntil(clipEvent("itemAni1"), 2.1);
  tapNode(a->faceItems[1]);
  runUntil(clipEvent("itemAni2"), 4.9);
  EXPECT_EQ(a->faceWater->getOpacity(), 255);
  pick(a->faceItems[2]);
  rubOn(a->girlMask, 234);
  EXPECT_EQ(a->faceWater->getOpacity(), 21);
  EXPECT_TRUE(a->faceItemActive(2));
  rubOn(a->girlMask, 1);
  EXPECT_EQ(a->faceWater->getOpacity(), 0);
  EXPECT_FALSE(a->faceItemActive(2));
}

TEST_F(SpaRubbingTest, BrushingBringsBubblesOutAndUsesThePasteUp) {
  toBrush();
  EXPECT_TRUE(a->pasteNode->isVisible());
  EXPECT_EQ(a->pasteNode->getOpacity(), 255);
  pick(a->spaItems[4]);
  EXPECT_FALSE(a->teethFoam->isVisible());
  rubOn(a->bubbles[4], 100);
  EXPECT_TRUE(a->teethFoam->isVisible());
  EXPECT_EQ(a->pasteNode->getOpacity(), 155);
  EXPECT_EQ(a->bubbles[4]->getOpacity(), 100);
  letGo();
  EXPECT_FALSE(a->teethFoam->isVisible()) << "let go, the bubbles stop";
  pick(a->spaItems[4]);
  rubOn(a->bubbles[4], 140);
  EXPECT_FALSE(a->teethFoam->isVisible());
  EXPECT_EQ(a->pasteNode->getOpacity(), 0);
  EXPECT_EQ(a->bubbles[4]->getOpacity(), 255);
  EXPECT_FALSE(a->spaItemActive(4));
}

// Let go before the job is done, a tool is home at once (no move), its progress stays, and
// 0.5 s later its hint and the hand come back; every dragged tool alike.
TEST_F(SpaRubbingTest, ALetGoToolIsHomeAtOnceAndItsHintReturnsHalfASecondLater) {
  struct Tool {
    const char* what;
    engine::Node* node;
    engine::Node* patch;
    engine::Node* progress;
    engine::Vec2 home;
    const char* hint;
    const char* hintFile;
  };
  auto letGoAndCheck = [&](const Tool& t, bool cancelled) {
    SCOPED_TRACE(std::string(t.what) + (cancelled ? ", cancelled" : ", released"));
    pick(t.node);
    EXPECT_FALSE(a->handPointer->isVisible());
    rubOn(t.patch, 12);
    const int progress = t.progress->getOpacity();
    mark();
    const double t0 = now();
    if (cancelled) {
      events().touchCancelled(0, finger);
    } else {
      letGo();
    }
    EXPECT_EQ(t.node->getPosition(), t.home);
    EXPECT_EQ(t.progress->getOpacity(), progress);
    run(0.45);
    EXPECT_FALSE(a->handPointer->isVisible());
    run(0.1);
    EXPECT_TRUE(a->handPointer->isVisible());
    EXPECT_EQ(since({"clip", {{"clip", t.hint}, {"loop", "true"}, {"file", t.hintFile}}}),
              std::vector<double>{due(t0 + 0.5)});
    EXPECT_EQ(t.node->getPosition(), t.home);
  };
  toSoap();
  const Tool soap{"soap",     a->spaItems[0], a->bubbles[1], a->bubbles[1], {126.61f, 161.08f},
                  "ItemAni0", "SpaScene.csb"};
  letGoAndCheck(soap, false);
  letGoAndCheck(soap, true);
  EXPECT_EQ(a->lastReleasedItem, 0);
  // Picked up again within the half second, the hint does not come back over the rubbing.
  pick(a->spaItems[0]);
  rubOn(a->bubbles[1], 2);
  letGo();
  run(0.3);
  pick(a->spaItems[0]);
  mark();
  run(0.5);
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_TRUE(clip("ItemAni0").empty());
  rubOn(a->bubbles[1], 240);
  rubOn(a->bubbles[0], 240);
  letGo();
  runUntil(clipEvent("ItemAni1"), 2.1);
  tapNode(a->spaItems[1]);
  runUntil(clipEvent("ItemAni2"), 4.9);
  letGoAndCheck({"towel",
                 a->spaItems[2],
                 a->bubbles[3],
                 a->bubbles[3],
                 {860.33f, 109.64f},
                 "ItemAni2",
                 "SpaScene.csb"},
                false);
  EXPECT_EQ(a->lastReleasedItem, 2);
  rubClean(a->spaItems[2], {a->bubbles[3], a->bubbles[2]}, 235);
  runUntil(clipEvent("ItemAni3"), 3.6);
  tapNode(a->spaItems[3]);
  runUntil(clipEvent("ItemAni4"), 2.6);
  letGoAndCheck({"brush",
                 a->spaItems[4],
                 a->bubbles[4],
                 a->bubbles[4],
                 {178.08f, 57.93f},
                 "ItemAni4",
                 "SpaScene.csb"},
                false);
  EXPECT_EQ(a->lastReleasedItem, 4);
  rubClean(a->spaItems[4], {a->bubbles[4]}, 240);
  runUntil(clipEvent("ItemAni5"), 1.6);
  tapNode(a->spaItems[5]);
  runUntil(clipEvent("itemAni0"), 10.4);
  letGoAndCheck({"face soap",
                 a->faceItems[0],
                 a->girlMask,
                 a->faceFoam,
                 {126.61f, 161.08f},
                 "itemAni0",
                 "SpaFaceWash.csb"},
                false);
  EXPECT_EQ(a->lastReleasedFaceItem, 0);
  rubClean(a->faceItems[0], {a->girlMask}, 240);
  runUntil(clipEvent("itemAni1"), 2.1);
  tapNode(a->faceItems[1]);
  runUntil(clipEvent("itemAni2"), 4.9);
  letGoAndCheck({"face towel",
                 a->faceItems[2],
                 a->girlMask,
                 a->faceWater,
                 {860.33f, 109.64f},
                 "itemAni2",
                 "SpaFaceWash.csb"},
                false);
  EXPECT_EQ(a->lastReleasedFaceItem, 2);
}

}  // namespace
}  // namespace tumbleberry::testing
