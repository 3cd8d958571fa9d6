// Activity 2's stages on virtual time: what each finished job or tap starts, and when.

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "framework/Music.h"
#include "tests/scene/activity2/SpaFixture.h"

namespace tumbleberry::testing {
namespace {

// Each test plays to its stage with the fixture's helpers, calls mark() so that earlier events
// drop out of the lists, notes the time of the touch that matters, then waits for the event or
// flag that arms the next control. The traced events are then checked against offsets from that
// touch. The limits given to runUntil lie slightly above the expected time, so a late row fails
// there rather than hanging the test.
class SpaStagesTest : public SpaFixture {
 protected:
  // Matches the file as well as the clip name, and only plays traced with loop set. A hint played
  // once, or from another timeline, leaves the list empty and fails the check.
  std::vector<double> looped(const std::string& clipName, const std::string& file) const {
    return since({"clip", {{"clip", clipName}, {"file", file}, {"loop", "true"}}});
  }
};

TEST_F(SpaStagesTest, TheSoapIsOfferedOneSecondAfterTheStartSound) {
  // No mark() comes before this, so the list reaches back to the start of the activity at time 0.
  EXPECT_EQ(effect("sounds/spastart.mp3"), std::vector<double>{0.0});
  run(0.9);
  EXPECT_FALSE(a->spaItemActive(0));
  EXPECT_FALSE(a->handPointer->isVisible());
  // With 0.9 s already run, the limit of 0.2 s ends the wait at 1.1 s, just past the expected 1.0
  // s.
  runUntil(clipEvent("ItemAni0"), 0.2);
  EXPECT_NEAR(now(), 1.0, 1e-9);
  EXPECT_TRUE(a->spaItemActive(0));
  EXPECT_TRUE(a->handPointer->isVisible());
  for (int i = 1; i < 6; ++i) EXPECT_FALSE(a->spaItemActive(i)) << i;
  // Picked up, the tool sounds, the timeline rests at its frame and the sparkle starts.
  mark();
  // Read before pick(), which presses and then runs one frame: the events of the press carry this
  // time, not the time after the frame.
  const double t0 = now();
  pick(a->spaItems[0]);
  EXPECT_EQ(effect(kSelection), std::vector<double>{t0});
  EXPECT_EQ(since({"clip", {{"file", "SpaScene.csb"}, {"gotoFrameAndPause", "70"}}}),
            std::vector<double>{t0});
  EXPECT_TRUE(a->applyParticle->isActive());
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_TRUE(a->spaItemDragging(0));
  // Three moves go 8 left, 8 right and 8 left of the patch's centre, so the finger ends 8 to the
  // left. The tool and its sparkle must be exactly there, not on the patch.
  rubOn(a->bubbles[1], 3);
  EXPECT_EQ(a->spaItems[0]->getPosition(), finger);
  EXPECT_EQ(a->applyParticle->getPosition(), finger);
  EXPECT_FALSE(a->tapParticle->isActive()) << "the tap's sparkle stops when the finger moves";
}

TEST_F(SpaStagesTest, FoamFullTheSoapGoesHomeAndTheShowerCalls) {
  toSoap();
  pick(a->spaItems[0]);
  rubOn(a->bubbles[1], 240);
  mark();
  const double t0 = now();
  rubOn(a->bubbles[0], 240);
  // The time comes from the trace because now() is already past it: rubOn runs a frame after each
  // move, the finishing one included. The mark() above leaves the first patch's events out of the
  // search.
  const double done = first(since(control("bodyDrags", "rubbed")));
  // Stops the test if the event never came, since every time below is measured from it.
  ASSERT_GE(done, 0);
  // The hand's next loop starts as soon as the job is done, although the hand is still hidden when
  // the shower is offered two seconds later.
  EXPECT_EQ(looped("HandpointerAni2", "SpaHandPointer.csb"), std::vector<double>{done});
  EXPECT_FALSE(a->applyParticle->isActive());
  EXPECT_TRUE(a->endSceneParticle->isActive());
  letGo();
  runUntil(clipEvent("ItemAni1"), 2.1);
  // After a finished job the tool is compared with a small tolerance, unlike a tool let go early,
  // which must be at its exact home at once.
  EXPECT_LT(a->spaItems[0]->getPosition().distance({126.61f, 161.08f}), 0.01f);
  expectEachOnceAt(done, {{2, looped("ItemAni1", "SpaScene.csb"), "the shower's hint"},
                          {2, effect("sounds/showerstr.mp3"), "the shower's line"}});
  EXPECT_TRUE(a->spaItemActive(1));
  EXPECT_FALSE(a->spaItemActive(0));
  EXPECT_FALSE(a->handPointer->isVisible()) << "the shower is asked for without the hand";
  EXPECT_GT(done, t0);
}

TEST_F(SpaStagesTest, TheShowerRinsesTheFoamIntoDrops) {
  toShower();
  mark();
  const double t0 = now();
  tapNode(a->spaItems[1]);
  EXPECT_FALSE(a->spaItemActive(1));
  EXPECT_EQ(since({"clip", {{"file", "SpaScene.csb"}, {"gotoFrameAndPause", "160"}}}),
            std::vector<double>{t0});
  runUntil(clipEvent("ItemAni2"), 4.9);
  // The offsets are whole frames at 60 a second: 0.3333 is 20 frames, 3.3333 is 200 and 4.8333 is
  // 290. The water therefore runs for 3 s, and the towel is offered 1.5 s after it stops.
  expectEachOnceAt(
      t0, {{0, clip("ShowerWorking"), "the shower works"},
           {0, effect(kSelection), "selection"},
           {0.3333, since({"effect", {{"path", "sounds/showerrun.mp3"}, {"loop", "true"}}}),
            "the water runs"},
           {3.3333, since({"effects-stop-all", {}}), "the water stops"},
           {4.8333, effect("sounds/towel-use.mp3"), "the towel's line"},
           {4.8333, looped("ItemAni2", "SpaScene.csb"), "the towel's hint"}});
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_TRUE(a->spaItemActive(2));
}

TEST_F(SpaStagesTest, DryTheTeethToolsComeAndThePasteGoesOnTheBrush) {
  toTowel();
  rubClean(a->spaItems[2], {a->bubbles[3]}, 235);
  pick(a->spaItems[2]);
  // Drops start at 255, so 234 moves leave 21, one step short of done. The single move below then
  // finishes the patch at a known time.
  rubOn(a->bubbles[2], 234);
  mark();
  // Taken before the last move, because the job ends on the move itself and rubOn runs a frame
  // afterwards.
  const double done = now();
  rubOn(a->bubbles[2], 1);
  letGo();
  runUntil(clipEvent("ItemAni3"), 3.6);
  expectEachOnceAt(done, {{0, looped("HandpointerAni3", "SpaHandPointer.csb"), "the brush's hand"},
                          {1, effect("sounds/when-brushng-start.mp3"), "time to brush"},
                          {1, clip("RemoveItem"), "the tools change"},
                          {3.5, looped("ItemAni3", "SpaScene.csb"), "the paste's hint"}});
  EXPECT_TRUE(a->spaItemActive(3));
  // A finished patch also stops every sound. Without a new mark() that stop would be listed beside
  // the one expected 1.5 s after this tap.
  mark();
  const double t0 = now();
  tapNode(a->spaItems[3]);
  runUntil(clipEvent("ItemAni4"), 2.6);
  expectEachOnceAt(t0,
                   {{0, clip("PasteDroponBrush"), "the paste drops"},
                    {0.5, effect("sounds/mask-drop.mp3"), "its sound"},
                    {1.5, since({"effects-stop-all", {}}), "quiet again"},
                    {2.5, effect("sounds/brushing-teeth-done.mp3"), "ready to brush"},
                    {2.5, looped("ItemAni4", "SpaScene.csb"), "the brush's hint"},
                    {2.5, since({"clip", {{"file", "SpaGirl.csb"}, {"gotoFrameAndPause", "200"}}}),
                     "her face at rest"},
                    {2.5, clip("OpenMouth"), "she opens her mouth"}});
  EXPECT_TRUE(a->pasteNode->isVisible());
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_TRUE(a->spaItemActive(4));
}

TEST_F(SpaStagesTest, TheGlassIsDrunkGargledAndSpatAndTheFaceToolsCome) {
  toGlass();
  EXPECT_EQ(a->bubbles[4]->getOpacity(), 255);
  mark();
  const double t0 = now();
  tapNode(a->spaItems[5]);
  // Stops just after the 0.5 s row that closes her mouth, by which time the brushing foam must be
  // hidden.
  run(0.55);
  EXPECT_FALSE(a->bubbles[4]->isVisible());
  runUntil(clipEvent("itemAni0"), 10);
  const std::string face = "SpaGirl.csb";
  expectEachOnceAt(
      t0, {{0, clip("DrinkWater"), "drinking"},
           {0.5, clip("CloseMouth"), "mouth closed"},
           {2, clip("DressUpAni0"), "gargling"},
           {2, since({"effect", {{"path", "sounds/water-guggling.mp3"}, {"loop", "true"}}}),
            "its sound"},
           {4.3333, clip("ThrowWater"), "spitting"},
           {5.3333, looped("MainAni", face), "her face at ease"},
           {7.3333, clip("RemoveItem1"), "the teeth tools go"},
           {8.3333, clip("ItemCome"), "the face tools come"},
           {9.3333, looped("itemAni0", "SpaFaceWash.csb"), "the face soap's hint"}});
  // These two happen more than once in the stage, so they are counted here instead of standing in
  // the table, where each event must occur exactly once.
  EXPECT_EQ(effect(kSelection).size(), 3u);
  EXPECT_EQ(since({"effects-stop-all", {}}).size(), 2u);
  EXPECT_TRUE(a->faceItemActive(0));
  EXPECT_TRUE(a->handPointer->isVisible());
}

TEST_F(SpaStagesTest, TheFaceIsSoapedRinsedAndDried) {
  toFaceSoap();
  pick(a->faceItems[0]);
  EXPECT_EQ(since({"clip", {{"file", "SpaFaceWash.csb"}, {"gotoFrameAndPause", "110"}}}).size(),
            1u);
  // The foam is full at 240, so 239 moves leave one to go and the next move fixes the moment the
  // job is done.
  rubOn(a->girlMask, 239);
  mark();
  const double soaped = now();
  rubOn(a->girlMask, 1);
  letGo();
  runUntil(clipEvent("itemAni1"), 2.1);
  expectEachOnceAt(soaped,
                   {{0, effect("sounds/when-face-soap-done.mp3"), "bubbly"},
                    {0, looped("HandpointerAni5", "SpaHandPointer.csb"), "the towel's hand"},
                    {2, effect("sounds/showerstr.mp3"), "the water's line"},
                    {2, looped("itemAni1", "SpaFaceWash.csb"), "the jug's hint"}});
  mark();
  const double t0 = now();
  tapNode(a->faceItems[1]);
  EXPECT_FALSE(a->faceItemActive(1));
  // Two frames before the water stops at 3.3333 s, the foam must still be fading rather than
  // already gone.
  run(3.3);
  EXPECT_GT(a->faceFoam->getOpacity(), 0);
  runUntil(clipEvent("itemAni2"), 1.6);
  expectEachOnceAt(
      t0, {{0, clip("ShowerWorking", "SpaFaceWash.csb"), "the jug pours"},
           {0.3333, since({"effect", {{"path", "sounds/showerrun.mp3"}, {"loop", "true"}}}),
            "the water runs"},
           {3.3333, since({"effects-stop-all", {}}), "the water stops"},
           {4.8333, effect("sounds/towel-use.mp3"), "the towel's line"}});
  EXPECT_EQ(a->faceFoam->getOpacity(), 0);
  EXPECT_EQ(a->faceWater->getOpacity(), 255);
  EXPECT_TRUE(a->faceItemActive(2));
}

// Dry: the face tools go, the clouds carry in the bath scene, home and next move down.
TEST_F(SpaStagesTest, DriedTheCloudsBringTheBathAndTheButtonsMoveDown) {
  toFaceTowel();
  // Kept in world space, so that a move of any parent would show too: home and next go down, but
  // the sound button must stay where the player sees it.
  const engine::Vec2 soundButton = a->soundItem->convertToWorldSpaceAR({});
  pick(a->faceItems[2]);
  rubOn(a->girlMask, 234);
  mark();
  const double t0 = now();
  rubOn(a->girlMask, 1);
  letGo();
  // Waits on the flag itself and stops at the first frame that finds it set, which lets now() be
  // checked against 8.5 s below.
  runUntilSet(a->bathItemActive[0], 8.6);
  expectEachOnceAt(t0, {{1, clip("ItemOut"), "the face tools go"},
                        {2, clip("CloudMove"), "the clouds"},
                        {3, clip("ShowBathScene"), "the bath scene"},
                        {6, effect("sounds/when-scene-replaced.mp3"), "its sound"},
                        {6, clip("CurtinRemove"), "the curtain opens"}});
  EXPECT_NEAR(now(), due(t0 + 8.5), 1e-9);
  EXPECT_TRUE(a->bathHandPointer->isVisible());
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_EQ(a->homeButton->getPosition(), engine::Vec2(110, 50));
  EXPECT_EQ(a->nextButton->getPosition(), engine::Vec2(200, 50));
  EXPECT_EQ(a->soundItem->convertToWorldSpaceAR({}), soundButton);
  EXPECT_TRUE(a->bathNode->isVisible());
  EXPECT_EQ(a->bathNode->getOpacity(), 255);
}

TEST_F(SpaStagesTest, TheBathControlsReactOnceWithoutTheSelectionSound) {
  toBath();
  mark();
  const double t0 = now();
  tapNode(a->bathItems[0]);
  EXPECT_FALSE(a->bathItemActive[0]);
  EXPECT_FALSE(a->bathHandPointer->isVisible());
  EXPECT_EQ(a->bathHandPointer->getPosition(), engine::Vec2(932.86f, 236.87f));
  // A second tap on the curtain must do nothing. If it were taken, the clip would be traced twice
  // and the table below would fail.
  tapNode(a->bathItems[0]);
  tapNode(a->bathItems[1]);  // not yet
  runUntilSet(a->bathItemActive[1], 5.6);
  expectEachOnceAt(t0, {{0, clip("CurtinMove"), "the curtain is drawn"},
                        {2, clip("GirlPop1"), "she leans out"},
                        {2.5, effect("sounds/showerstr.mp3"), "she asks for the shower"},
                        {2.5, clip("PopUpcome1"), "her bubble"},
                        {4.5, clip("PopUpOut1"), "the bubble goes"},
                        {4.5, clip("GirlOut1"), "she goes back"}});
  EXPECT_NEAR(now(), due(t0 + 5.5), 1e-9);
  EXPECT_TRUE(a->bathHandPointer->isVisible());

  // There is no new mark() here, so the lists still cover the curtain stage. Had the early tap on
  // the shower been taken, its clip would appear twice below, and the final selection check covers
  // all three controls.
  const double t1 = now();
  tapNode(a->bathItems[1]);
  // The hand was already moved here by the first tap, and the second must leave it in place.
  EXPECT_EQ(a->bathHandPointer->getPosition(), engine::Vec2(932.86f, 236.87f));
  runUntil(clipEvent("TowalAni"), 11.1);
  expectEachOnceAt(
      t1,
      {{0, clip("ShowerRun"), "the shower runs"},
       {0.5, since({"effect", {{"path", "sounds/showerrun.mp3"}, {"loop", "true"}}}), "its water"},
       {2.5, effect("sounds/when-2nd-shower-turn-on.mp3"), "clean"},
       {4.5, clip("GirlPop2"), "she leans out again"},
       {5, effect("sounds/cloth-needed.mp3"), "she asks for her towel"},
       {5, clip("PopUpcome2"), "her bubble"},
       {7, clip("PopUpOut2"), "the bubble goes"},
       {8, clip("HandTrayCome"), "the towel comes"},
       {9, looped("TowalAni", "SpaTubScene.csb"), "the towel's hint"}});
  EXPECT_TRUE(a->bathItemActive[2]);
  tapNode(a->bathItems[2]);
  EXPECT_FALSE(a->bathItemActive[2]);
  EXPECT_TRUE(effect(kSelection).empty()) << "no bath control sounds the selection";
}

TEST_F(SpaStagesTest, TheTowelGoesToHerSheComesOutDressedAndTheOverlayShowsActivity2) {
  toBathTowel();
  mark();
  const double t0 = now();
  tapNode(a->bathItems[2]);
  EXPECT_EQ(since({"clip", {{"file", "SpaTubScene.csb"}, {"gotoFrameAndPause", "590"}}}),
            std::vector<double>{t0});
  // The two runs bracket the change of clothes: still the old dress at 1.45 s, and by 1.55 s the
  // upper dress, the hand's dress and all six arms swapped together.
  run(1.45);
  EXPECT_TRUE(a->bathDressDown->isVisible());
  run(0.1);
  EXPECT_FALSE(a->bathDressDown->isVisible());
  EXPECT_TRUE(a->bathDressUpper->isVisible());
  EXPECT_TRUE(a->bathHandDress->isVisible());
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(a->bathArms[i]->isVisible()) << i;
    EXPECT_TRUE(a->bathArmsDressed[i]->isVisible()) << i;
  }
  runUntil({"effect", {{"path", "sounds/when-come-out-with-towel.mp3"}}}, 4.6);
  EXPECT_TRUE(a->completionParticle->isActive());
  // At 6 s the stars are out but the overlay's file must not have played a clip yet; it is due 1.5
  // s later.
  EXPECT_TRUE(since({"clip", {{"file", "levelUpMenu.csb"}}}).empty()) << "too early";
  runUntil({"clip", {{"clip", "inComingSE"}}}, 1.6);
  expectEachOnceAt(t0, {{0, clip("TowalMoveOnHand"), "the towel goes to her"},
                        {3.5, clip("GirlMoveOut"), "she comes out"},
                        {6, effect("sounds/when-come-out-with-towel.mp3"), "ta-da"},
                        {6, effect("sounds/when-star-particles-show.mp3"), "the stars' sound"}});
  // The overlay comes at 7.5 s and starts its own entrance a frame later.
  EXPECT_NEAR(now(), due(t0 + 7.5) + 1 / 60.0, 1e-9);
  expectTheOverlayTookOver(2);
}

}  // namespace
}  // namespace tumbleberry::testing
