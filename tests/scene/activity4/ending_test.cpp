// Activity 4 played through: twelve things in their order, the mother's ending and the
// hand-over; and the home and next buttons in the middle of its sequences.

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/store/Settings.h"
#include "framework/Music.h"
#include "tests/scene/activity4/ItemFindingFixture.h"

namespace tumbleberry::testing {
namespace {

class ItemFindingEndingTest : public ItemFindingFixture {
 protected:
  // The values of one field of the events of this kind (and file) since the mark.
  std::vector<std::string> valuesOf(const std::string& kind, const std::string& field,
                                    const std::string& file = "") const {
    using engine::harness::TraceLog;
    std::vector<std::string> out;
    for (size_t i = cursor; i < trace().size(); ++i) {
      const auto& e = trace()[i].event;
      const auto* f = e.find("file");
      if (e.kind != kind || (!file.empty() && (!f || TraceLog::valueText(*f) != file))) continue;
      if (const auto* v = e.find(field)) out.push_back(TraceLog::valueText(*v));
    }
    return out;
  }
};

TEST_F(ItemFindingEndingTest, TwelveThingsInTheirOrderThenTheMotherAndTheOverlay) {
  mark();
  packFirst(kItems - 1);
  untilReady(kItems - 1);
  // The apple, the last, let go once and dropped at once on a second try: the pending
  // call-back of the let-go must not bring the star back after the last drop.
  press(home(11));
  frames(1);
  release({600, 420});
  run(0.1);
  press(home(11));
  frames(1);
  moveTo(bag());
  const double t0 = now();
  release(bag());

  // Each thing asked for, picked, posed at its own frame and dropped, in order.
  std::vector<std::string> asks, drops, poses;
  for (int i = 0; i < kItems; ++i) {
    asks.push_back("sounds/4thLevel/ask" + std::to_string(i + 1) + ".mp3");
    drops.push_back("Drop" + std::to_string(i));
    poses.push_back(std::to_string(a->itemPauseFrames[i]));
  }
  poses.push_back(poses.back());  // the apple was picked twice
  std::vector<std::string> heard;
  for (const std::string& p : valuesOf("effect", "path")) {
    if (p.find("/ask") != std::string::npos) heard.push_back(p);
  }
  EXPECT_EQ(heard, asks);
  EXPECT_EQ(valuesOf("clip", "clip", "ItemFindingBag.csb"), drops);
  EXPECT_EQ(valuesOf("clip", "gotoFrameAndPause", "ItemFinding.csb"), poses);
  for (int i = 0; i < kItems; ++i) EXPECT_FALSE(a->itemNodes[i]->isVisible()) << i;
  EXPECT_TRUE(showsTexture(a->popUpItemSprite, "popupitems/12.png"));

  mark();
  run(7.6);
  EXPECT_TRUE(a->completionParticle->isActive());
  run(1.3);
  EXPECT_EQ(overlay(), nullptr) << "too early";
  run(0.2);
  const std::vector<Due> table = {
      {1, since({"effects-stop-all", {}}), "the drop's sound stops"},
      {2, clip("MommyOut"), "the door opens"},
      {3, clip("MoomyCome"), "she comes in"},
      {4, clip("PopUpcome", "ItemFindingPopUp1.csb"), "her bubble"},
      {4, clip("PopUpeye", "ItemFindingMommy.csb"), "her face lights up"},
      {4.5, since({"clip", {{"clip", "lipAni"}, {"loop", "true"}}}), "her lips"},
      {4.5, effect("sounds/4thLevel/popup.mp3"), "she speaks"},
      {6.5, since({"clip", {{"file", "ItemFindingMommy.csb"}, {"gotoFrameAndPause", "455"}}}),
       "her face posed to calm down"},
      {6.5, clip("RemovePopUpexpression"), "her face calm"},
      {6.5, clip("PopUpOut", "ItemFindingPopUp1.csb"), "her bubble goes"},
      {7.5, effect("sounds/when-star-particles-show.mp3"), "the stars' sound"},
      {9 + 1 / 60.0, clip("inComingSE", "levelUpMenu.csb"), "the overlay's entrance"},
  };
  expectEachOnceAt(t0, table);
  EXPECT_EQ(a->mommyNode->getLocalZOrder(), 1);
  EXPECT_TRUE(a->mommyNode->isVisible());
  // After the twelfth drop the marker never moved on and never came back.
  EXPECT_EQ(a->pickStarNode->getPosition(), a->itemHomePositions[11]);
  EXPECT_FALSE(a->pickStarNode->isVisible());
  EXPECT_TRUE(since({"clip", {{"clip", "ItemAni11"}}}).empty());

  expectTheOverlayTookOver(4);
}

// Home stores 4 and stops every pending row of whatever sequence is on its way: nothing of
// the activity happens after it.
struct Moment {
  const char* what;
  int packed;    // things dropped before
  double after;  // seconds after the last drop (or the start), when home is touched
  bool letGo;    // the wanted thing let go just before: its return is pending
};

class ItemFindingHomeTest : public ItemFindingFixture,
                            public ::testing::WithParamInterface<Moment> {};

TEST_P(ItemFindingHomeTest, HomeCancelsWhateverSequenceIsOnItsWay) {
  const Moment& m = GetParam();
  mark();
  packFirst(m.packed);
  const std::vector<double> dropped = since(control("items", "drop"));
  run((dropped.empty() ? 0 : dropped.back()) + m.after - now());
  if (m.letGo) {
    press(home(0));
    frames(1);
    release({600, 420});
  }
  mark();
  tapNode(a->homeButton);
  EXPECT_EQ(since({"setting", {{"key", "HandPointerPosition"}, {"value", "4"}}}).size(), 1u);
  EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
  run(0.45);  // the fade to the map
  for (const char* file : {"ItemFinding.csb", "ItemFindingGirl.csb", "ItemFindingMommy.csb",
                           "ItemFindingPopUp.csb", "ItemFindingPopUp1.csb", "ItemFindingBag.csb"}) {
    EXPECT_TRUE(since({"clip", {{"file", file}}}).empty()) << file;
  }
  EXPECT_TRUE(since({"effect", {{"path", "sounds/when-star-particles-show.mp3"}}}).empty());
  runUntil({"scene", {{"name", "GamePlaySceneSelection"}, {"phase", "ready"}}}, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EverySequence, ItemFindingHomeTest,
    ::testing::Values(Moment{"OpeningDelay", 0, 2.0, false},
                      Moment{"OpeningRequest", 0, 4.0, false}, Moment{"LetGoReturn", 0, 6.5, true},
                      Moment{"AfterADrop", 1, 0.5, false}, Moment{"NextRequest", 1, 4.0, false},
                      Moment{"Ending", GamePlaySceneItemFinding::kItemCount, 4.2, false}),
    [](const ::testing::TestParamInfo<Moment>& p) { return std::string(p.param.what); });

// Next leaves without stopping the scene's actions: the row due during the fade still plays.
TEST_F(ItemFindingEndingTest, NextDoesNotStopTheScenesActions) {
  services->scenes.activities[4] = &GamePlaySceneItemFinding::createScene;  // a stand-in for 5
  run(3.35);
  mark();
  tapNode(a->nextButton);
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 1u);
  EXPECT_GT(a->getNumberOfRunningActions(), 0u);
  run(0.2);
  EXPECT_EQ(since({"effect", {{"path", "sounds/4thLevel/ask1.mp3"}}}).size(), 1u);
}

}  // namespace
}  // namespace tumbleberry::testing
