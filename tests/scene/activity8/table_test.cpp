// Activity 8 at the table: the plates in their order, a let-go plate's return, the bread and
// the soup girl by girl (the girl who reacts is the one touched), the eating words drawn with
// lrand48, what a touch does before its stage, the hand-over; and home in every sequence.

#include <ostream>
#include <string>
#include <vector>

#include "engine/harness/TraceLog.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/scene/PoseChecks.h"
#include "tests/scene/activity8/CookingFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

class CookingTableTest : public CookingFixture {
 protected:
  std::vector<double> looping(const std::string& clip) const { return since(looped(clip)); }
  // The values of one field of the events of this kind since the mark.
  std::vector<std::string> valuesOf(const std::string& kind, const std::string& field) const {
    std::vector<std::string> out;
    for (size_t i = cursor; i < trace().size(); ++i) {
      const auto& e = trace()[i].event;
      if (e.kind != kind) continue;
      if (const auto* v = e.find(field)) out.push_back(engine::harness::TraceLog::valueText(*v));
    }
    return out;
  }
  // Which girls' files played "MainAni" since the mark.
  std::vector<std::string> reactingGirls() const {
    std::vector<std::string> out;
    for (size_t i = cursor; i < trace().size(); ++i) {
      const auto& e = trace()[i].event;
      const auto* c = e.find("clip");
      const auto* f = e.find("file");
      if (e.kind == "clip" && c && f && engine::harness::TraceLog::valueText(*c) == "MainAni")
        out.push_back(engine::harness::TraceLog::valueText(*f));
    }
    return out;
  }
};

TEST_F(CookingTableTest, ThePlatesGoToTheirPlacesOneAfterAnother) {
  toTable();
  for (int i = 0; i < kDiners; ++i) {
    SCOPED_TRACE("plate " + std::to_string(i));
    run(0.3);  // mid-hop
    const auto before = poseOf(a->rootNode);
    mark();
    const double picked = now();
    press(at(a->plateNodes[i]));
    // Held, its hint at rest and nothing else posed; its place shows.
    expectOnceAt(since(posed(cooking::file::eating, a->platePauseFrames[i])), picked);
    EXPECT_EQ(poseDifferences(before, poseOf(a->rootNode),
                              {cooking::node::plates[i], cooking::node::plateShadows[i]}),
              std::vector<std::string>{});
    EXPECT_TRUE(a->plateShadows[i]->isVisible());
    EXPECT_TRUE(a->applyParticle->isActive());
    frames(1);
    moveTo(at(a->plateShadows[i]));
    const double t0 = now();
    release(at(a->plateShadows[i]));
    EXPECT_FALSE(a->plateShadows[i]->isVisible());
    EXPECT_EQ(a->plateReady, (std::array<bool, kDiners>{}));
    runUntil(looped(i + 1 < kDiners ? cooking::clip::plateAni[i + 1] : cooking::clip::CookAni[0]),
             5);
    expectOnceAt(clip(cooking::clip::PlateDrop[i]), t0);
    expectOnceAt(effect(cooking::sound::plateDown), t0);
    if (i + 1 < kDiners) {
      expectOnceAt(clip(cooking::clip::plateCome[i + 1]), due(t0 + 1));
      expectOnceAt(looping(cooking::clip::plateAni[i + 1]), due(t0 + 2));
      std::array<bool, kDiners> onlyNext{};
      onlyNext[i + 1] = true;
      EXPECT_EQ(a->plateReady, onlyNext);
    } else {
      expectOnceAt(clip(cooking::clip::TrayCome), due(t0 + 3));
      expectOnceAt(looping(cooking::clip::CookAni[0]), due(t0 + 4));
      EXPECT_EQ(a->eatReady, (std::array<bool, kDiners>{true}));
    }
  }
  for (int i = 0; i < kDiners; ++i) {
    EXPECT_EQ(a->plateNodes[i]->getPosition(), a->plateShadows[i]->getPosition()) << i;
  }
}

// Let go away from its place (or the touch cancelled): home at once, its place hidden, still
// ready and pickable, its hint back half a second later.
TEST_F(CookingTableTest, APlateLetGoAwayGoesHomeAndItsHintResumesHalfASecondLater) {
  toTable();
  servePlates(1);
  const Vec2 away{700, 480};
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "released");
    holdAway(at(a->plateNodes[1]), away);
    const double t0 = markAndLetGo(away, cancelled);
    EXPECT_EQ(a->plateNodes[1]->getPosition(), a->plateHomePositions[1]);
    EXPECT_FALSE(a->plateShadows[1]->isVisible());
    EXPECT_EQ(a->plateReady, (std::array<bool, kDiners>{false, true, false}));
    EXPECT_EQ(a->plateDragging, (std::array<bool, kDiners>{}));
    EXPECT_FALSE(a->applyParticle->isActive());
    run(0.45);
    EXPECT_TRUE(looping("plateAni1").empty());
    run(0.1);
    expectOnceAt(looping("plateAni1"), due(t0 + 0.5));
  }
  mark();
  servePlate(1);
  EXPECT_EQ(since(control("plates", "drop")).size(), 1u);
}

// Each girl eats her own bread, then each drinks her own soup: the girl who reacts is the one
// whose bread or drink spot was touched, on the times of the stage.
TEST_F(CookingTableTest, EachGirlEatsAndDrinksWhenHerThingIsTouched) {
  toTable();
  servePlates(kDiners);
  for (int i = 0; i < kDiners; ++i) {
    SCOPED_TRACE("bread " + std::to_string(i));
    mark();
    const double t0 = now();
    tapNode(a->trayItems.nodes[i]);
    EXPECT_EQ(a->currentEater, i);
    EXPECT_EQ(a->eatReady, (std::array<bool, kDiners>{}));
    runUntil(looped(i + 1 < kDiners ? cooking::clip::CookAni[i + 1] : cooking::clip::SoupAni[0]),
             5);
    expectOnceAt(clip(cooking::clip::Eat[i]), t0);
    expectOnceAt(effect(cooking::sound::bite), due(t0 + 0.5));
    EXPECT_EQ(reactingGirls(), std::vector<std::string>{cooking::file::girls[i]});
    expectOnceAt(clip("MainAni", cooking::file::girls[i]), due(t0 + 0.5));
    expectOnceAt(since({"effects-stop-all", {}}), due(t0 + 0.8333));
    const double next = i + 1 < kDiners ? 1.8333 : 3.8333;
    expectOnceAt(
        looping(i + 1 < kDiners ? cooking::clip::CookAni[i + 1] : cooking::clip::SoupAni[0]),
        due(t0 + next));
    EXPECT_FALSE(a->trayItems.nodes[i]->isVisible()) << "eaten";
  }
  for (int i = 0; i < kDiners; ++i) {
    SCOPED_TRACE("soup " + std::to_string(i));
    mark();
    const double t0 = now();
    tapNode(a->drinkSpots.nodes[i]);
    EXPECT_EQ(a->currentDrinker, i);
    EXPECT_EQ(a->drinkReady, (std::array<bool, kDiners>{}));
    run(3.1);
    expectOnceAt(clip(cooking::clip::DrinkSoup[i]), t0);
    expectOnceAt(effect(cooking::sound::drink), due(t0 + 0.5));
    EXPECT_EQ(reactingGirls(), std::vector<std::string>{cooking::file::girls[i]});
    expectOnceAt(since({"effects-stop-all", {}}), due(t0 + 2));
    if (i + 1 < kDiners) {
      expectOnceAt(looping(cooking::clip::SoupAni[i + 1]), due(t0 + 3));
      std::array<bool, kDiners> onlyNext{};
      onlyNext[i + 1] = true;
      EXPECT_EQ(a->drinkReady, onlyNext);
    }
  }
}

// After a bite and after a sip a girl says one of four words, drawn with lrand48 from where a
// fresh process starts it: the same words in the same order at every launch.
TEST_F(CookingTableTest, TheEatingWordsAreTheFourDrawnWithLrand48InTheirOrder) {
  toTable();
  mark();
  drinkUpTo(kDiners);
  run(2.5);
  Draws draws;
  std::vector<std::string> expected;
  for (int i = 0; i < 2 * kDiners; ++i)
    expected.push_back(cooking::sound::whileEating[draws.next(4)]);
  std::vector<std::string> heard;
  for (const std::string& p : valuesOf("effect", "path")) {
    if (p.find("while-eating") != std::string::npos) heard.push_back(p);
  }
  EXPECT_EQ(heard, expected);
}

TEST_F(CookingTableTest, AfterTheThirdSipTheOverlayTakesOverWithNumberEight) {
  toTable();
  drinkUpTo(kDiners - 1);
  mark();
  const double t0 = now();
  tapNode(a->drinkSpots.nodes[2]);
  run(3.1);
  EXPECT_TRUE(a->completionParticle->isActive());
  expectOnceAt(effect(cooking::sound::starParticlesShow), due(t0 + 3));
  run(1.8);
  EXPECT_EQ(overlay(), nullptr) << "too early";
  run(0.2);
  expectTheOverlayTookOver(8);
}

// What a touch touches at the table before its stage (or after it): nothing but the sparkle.
struct EarlyTableTouch {
  const char* what;
  int moment;  // how far the table is played (see the test)
  int touch;   // 0..2 plate, 3..5 bread, 6..8 drink spot
};

void PrintTo(const EarlyTableTouch& e, std::ostream* out) {
  *out << e.what;
}

class CookingEarlyTableTouchTest : public CookingTableTest,
                                   public ::testing::WithParamInterface<EarlyTableTouch> {};

TEST_P(CookingEarlyTableTouchTest, ATouchBeforeItsStageDoesNothing) {
  const EarlyTableTouch& e = GetParam();
  switch (e.moment) {
    case 0:  // the first plate on its way in
      toSpoon();
      tapNode(a->spoonNode);
      run(8.5);
      break;
    case 1:  // the second plate waits
      toTable();
      servePlates(1);
      break;
    case 2:  // the first bread waits
      toTable();
      servePlates(kDiners);
      break;
    case 3:  // the last bread being eaten
      toTable();
      eatUpTo(2);
      tapNode(a->trayItems.nodes[2]);
      run(1);
      break;
    case 4:  // the second bread waits
      toTable();
      eatUpTo(1);
      break;
    default:  // the second soup waits
      toTable();
      drinkUpTo(1);
      break;
  }
  engine::Node* target = e.touch < 3   ? a->plateNodes[e.touch]
                         : e.touch < 6 ? a->trayItems.nodes[e.touch - 3]
                                       : a->drinkSpots.nodes[e.touch - 6];
  const auto plates = a->plateReady;
  const auto eat = a->eatReady;
  const auto drink = a->drinkReady;
  mark();
  drag(at(target), at(a->plateShadows[e.touch % 3]), 6);
  run(0.3);
  for (const char* c : {"plates", "trayItems", "drinkSpots"}) {
    EXPECT_TRUE(since({"control", {{"name", c}, {"event", "tap"}}}).empty()) << c;
    EXPECT_TRUE(since({"control", {{"name", c}, {"event", "pick"}}}).empty()) << c;
  }
  for (int i = 0; i < kDiners; ++i) {
    for (const char* name :
         {cooking::clip::PlateDrop[i], cooking::clip::Eat[i], cooking::clip::DrinkSoup[i]}) {
      EXPECT_TRUE(clip(name).empty()) << name;
    }
  }
  if (e.moment != 3) {
    EXPECT_TRUE(reactingGirls().empty());
  }
  EXPECT_EQ(a->plateReady, plates);
  EXPECT_EQ(a->eatReady, eat);
  EXPECT_EQ(a->drinkReady, drink);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, CookingEarlyTableTouchTest,
                         ::testing::Values(EarlyTableTouch{"PlateAsItComes", 0, 0},
                                           EarlyTableTouch{"PlateAlreadyServed", 1, 0},
                                           EarlyTableTouch{"DrinkBeforeTheBread", 2, 6},
                                           EarlyTableTouch{"BreadBeforeItsTurn", 2, 4},
                                           EarlyTableTouch{"DrinkWhileTheLastBreadIsEaten", 3, 6},
                                           EarlyTableTouch{"BreadAlreadyEaten", 4, 3},
                                           EarlyTableTouch{"SoupBeforeItsTurn", 5, 8},
                                           EarlyTableTouch{"SoupAlreadyDrunk", 5, 6}),
                         [](const ::testing::TestParamInfo<EarlyTableTouch>& p) {
                           return std::string(p.param.what);
                         });

// Home stores 8 and stops every pending row of whatever sequence is on its way.
class CookingHomeTest : public CookingTableTest, public ::testing::WithParamInterface<int> {};

TEST_P(CookingHomeTest, HomeCancelsWhateverSequenceIsOnItsWay) {
  switch (GetParam()) {
    case 0:  // the opening
      run(5);
      break;
    case 1:  // a cut
      cutUpTo(2);
      run(1);
      break;
    case 2:  // the stove's sequence
      toStove();
      tapNode(a->stoveButton);
      run(3);
      break;
    case 3:  // the view on its way to the table
      toSpoon();
      tapNode(a->spoonNode);
      run(6.5);
      break;
    default:  // a sip
      toTable();
      drinkUpTo(1);
      run(1);
      break;
  }
  mark();
  tapNode(a->homeButton);
  EXPECT_EQ(since({"setting", {{"key", "HandPointerPosition"}, {"value", "8"}}}).size(), 1u);
  EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
  run(0.45);
  for (const char* file : {cooking::file::main, cooking::file::soup, cooking::file::eating,
                           cooking::file::mommy, cooking::file::popUp}) {
    EXPECT_TRUE(since({"clip", {{"file", file}}}).empty()) << file;
  }
  EXPECT_TRUE(effect(cooking::sound::starParticlesShow).empty());
  runUntil({"scene", {{"name", "GamePlaySceneSelection"}, {"phase", "ready"}}}, 1);
}

std::string sequenceName(const ::testing::TestParamInfo<int>& p) {
  static const char* const kNames[] = {"Opening", "Cutting", "Stove", "ToTheTable", "Drinking"};
  return kNames[p.param];
}

INSTANTIATE_TEST_SUITE_P(EverySequence, CookingHomeTest, ::testing::Range(0, 5), sequenceName);

}  // namespace
}  // namespace tumbleberry::testing
