// The activity toolkit's touch controls and stage tables, on small nodes of their own: what
// reacts, in which order, what a drop or a rub counts, and when stage rows run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestLayer.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "framework/SpeechBubble.h"
#include "framework/Stage.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/RubArea.h"
#include "framework/controls/TapGroup.h"
#include "tests/scene/GameFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;
using engine::Vec2;

// Gives the control tests a running layer and an offset parent for their nodes. Controls are
// created by each test and called directly with touch points, so no touch passes through the
// director and the results depend only on the control's own rules.
class ControlsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    layer = TestLayer::inNewScene(*director);
    group = Node::create();
    group->setPosition(100, 50);  // the controls' parent space is not the world's
    layer->addChild(group);
  }
  // A 100 x 100 node centred on (x, y) of the group.
  Node* box(float x, float y, const char* name = "") {
    Node* n = Node::create();
    n->setName(name);
    n->setContentSize({100, 100});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(x, y);
    group->addChild(n);
    return n;
  }
  // Both values of the touch point get the same position, given in world space.
  static TouchPoint world(Vec2 p) { return {p, p}; }
  // Turns a place in the group into world space. The 100 and 50 must match the group's position in
  // SetUp: onGroup(25, 0) is (125, 50).
  Vec2 onGroup(float x, float y) const { return {100 + x, 50 + y}; }

  TestLayer* layer = nullptr;
  Node* group = nullptr;
};

TEST_F(ControlsTest, ATapGroupLetsTheFirstArmedHitReactOncePerTouch) {
  std::vector<int> taps;
  TapGroup<3> g{"g", [&](int i) { taps.push_back(i); }};
  // The boxes span x from -50 to 50, 0 to 100 and 250 to 350, so a touch at 25 lies in the first
  // two. With member 0 disarmed it goes to 1; with both armed the lower index wins and 1 hears
  // nothing.
  g.nodes = {box(0, 0), box(50, 0), box(300, 0)};  // 0 and 1 overlap
  EXPECT_EQ(g.began(world(onGroup(25, 0))), Control::Began::Passed) << "nothing armed";
  g.armed = {false, true, true};
  EXPECT_EQ(g.began(world(onGroup(25, 0))), Control::Began::Reacted);
  g.armed = {true, true, true};
  g.began(world(onGroup(25, 0)));
  g.nodes[2]->setVisible(false);
  // Without this rule visibility is not asked for. With it the hidden member stays silent although
  // it is armed and hit, so taps gains no 2.
  g.needsVisible = true;
  g.began(world(onGroup(300, 0)));
  EXPECT_EQ(taps, (std::vector<int>{1, 0}));
}

// Keys side by side: a touch on their common edge, or where they overlap, presses each armed
// one under it, in order; a disarmed one stays silent.
TEST_F(ControlsTest, ATapGroupWithEveryHitLetsEachArmedMemberUnderTheTouchReact) {
  std::vector<int> taps;
  TapGroup<4> keys{"keys", [&](int i) { taps.push_back(i); }};
  keys.everyHit = true;
  // The spans are -50 to 50, 50 to 150, 100 to 200 and 250 to 350. A touch at 50 is on the edge of
  // both 0 and 1, and edges count as inside; 120 lies in 1 and 2; 230 falls in the gap and passes
  // although other keys are armed.
  keys.nodes = {box(0, 0), box(100, 0), box(150, 0), box(300, 0)};  // 0|1 touch, 1 and 2 overlap
  keys.armed = {true, true, true, true};
  EXPECT_EQ(keys.began(world(onGroup(50, 0))), Control::Began::Reacted);
  EXPECT_EQ(taps, (std::vector<int>{0, 1}));
  taps.clear();
  keys.armed[2] = false;
  keys.began(world(onGroup(120, 0)));
  EXPECT_EQ(taps, (std::vector<int>{1}));
  taps.clear();
  EXPECT_EQ(keys.began(world(onGroup(230, 0))), Control::Began::Passed);
  EXPECT_TRUE(taps.empty());
}

// A three-step drag (the same item offered three times, a target each), dropped at the first
// move whose boxes overlap.
class DragTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    item = box(0, 0, "item");
    targets = {box(400, 0, "t0"), box(400, 300, "t1")};
    // Step 0 aims at t0, steps 1 and 2 at t1. All share one item and the home (0, 0), so only the
    // armed flags decide which step a touch on the item picks.
    for (int i = 0; i < 3; ++i) drag.steps[i] = {item, {0, 0}, {targets[i == 0 ? 0 : 1]}};
    drag.on.picked = [this](int i) { log.push_back("pick " + std::to_string(i)); };
    drag.on.dropped = [this](int i, int t) {
      log.push_back("drop " + std::to_string(i) + " on " + std::to_string(t));
    };
    drag.on.released = [this](int i) { log.push_back("released " + std::to_string(i)); };
  }
  Node* item = nullptr;
  std::vector<Node*> targets;
  DragGroup<3> drag{"drag"};
  std::vector<std::string> log;
};

TEST_F(DragTest, OnlyAnArmedStepIsPickedAndItFollowsTheFingerInItsParentsSpace) {
  EXPECT_EQ(drag.began(world(onGroup(0, 0))), Control::Began::Passed);
  drag.armed[1] = true;
  EXPECT_EQ(drag.began(world(onGroup(0, 0))), Control::Began::Claimed);
  // Picking marks the armed step, not the first one that holds the item.
  EXPECT_EQ(drag.dragging, (std::array<bool, 3>{false, true, false}));
  drag.moved(world(onGroup(150, 20)));
  EXPECT_EQ(item->getPosition(), Vec2(150, 20));
  // Without the claim a pick still happens, but began answers Reacted. The dragging flags are
  // cleared by hand so that this touch starts a new pick; step 1 is still armed, as picking does
  // not disarm.
  drag.rules.claims = false;
  drag.dragging = {};
  EXPECT_EQ(drag.began(world(onGroup(150, 20))), Control::Began::Reacted);
}

TEST_F(DragTest, OneStepArmedOnItsOwnIsTracedWithItsIndex) {
  drag.armStep(2, true);
  // An index outside the three steps is ignored: no flag changes and no trace event is written,
  // which the last check confirms.
  drag.armStep(7, true);  // no such step: nothing changes
  EXPECT_EQ(drag.armed, (std::array<bool, 3>{false, false, true}));
  drag.armStep(2, false);
  EXPECT_EQ(drag.armed, (std::array<bool, 3>{}));
  EXPECT_EQ(timesOf({"control", {{"name", "drag"}, {"event", "armed"}, {"index", "2"}}}).size(),
            1u);
  EXPECT_EQ(timesOf({"control", {{"name", "drag"}, {"event", "disarmed"}, {"index", "2"}}}).size(),
            1u);
  EXPECT_EQ(timesOf({"control", {{"name", "drag"}, {"index", "7"}}}).size(), 0u);
}

TEST_F(DragTest, DropsAtTheFirstMoveThatHitsItsOwnTargetAndDisarms) {
  drag.armed[0] = true;
  drag.began(world(onGroup(0, 0)));
  // The item would span x 290 to 390 and does overlap t1 (350 to 450), but a step is tested only
  // against its own targets, so the drag goes on.
  drag.moved(world(onGroup(340, 300)));  // over target 1: not step 0's
  drag.moved(world(onGroup(320, 0)));    // overlaps target 0 by 20 points
  EXPECT_EQ(log, (std::vector<std::string>{"pick 0", "drop 0 on 0"}));
  EXPECT_FALSE(drag.armed[0]);
  EXPECT_FALSE(drag.dragging[0]);
  // The drop already ended the drag during the move, so lifting the finger must not report a
  // release as well.
  drag.ended(world(onGroup(320, 0)));
  EXPECT_EQ(log.size(), 2u) << "a dropped item is no longer let go of";
}

TEST_F(DragTest, LetGoAwayItGoesHomeAtOnceOrInAMoveAndStaysArmed) {
  drag.armed[0] = true;
  // The second round picks at (0, 0) again, so it also relies on the first having brought the item
  // home and left the step armed. At (200, 200) the item overlaps neither target, so no drop comes
  // in between.
  for (double seconds : {0.0, 0.5}) {
    drag.rules.homeSeconds = seconds;
    drag.began(world(onGroup(0, 0)));
    drag.moved(world(onGroup(200, 200)));
    drag.ended(world(onGroup(200, 200)));
    EXPECT_TRUE(drag.armed[0]);
    if (seconds == 0) {
      EXPECT_EQ(item->getPosition(), Vec2(0, 0));
    } else {
      EXPECT_EQ(item->getPosition(), Vec2(200, 200)) << "the move starts next frame";
      // Longer than the 0.5 s move, so the item has arrived when it is checked.
      run(0.6);
      EXPECT_EQ(item->getPosition(), Vec2(0, 0));
    }
  }
  EXPECT_EQ(log, (std::vector<std::string>{"pick 0", "released 0", "pick 0", "released 0"}));
}

// The three drop tests, for one place of the item and the finger each.
TEST_F(DragTest, EachDropTestLooksAtWhatItSays) {
  struct Case {
    DropTest test;
    Vec2 item;    // where the item ends up (group space)
    Vec2 finger;  // where the finger is (world)
    bool drops;
  };
  const Case cases[] = {
      {DropTest::BoxesOverlap, {310, 0}, {0, 0}, true},   // edges overlap by 10
      {DropTest::BoxesOverlap, {290, 0}, {0, 0}, false},  // 10 points apart
      {DropTest::ItemInTarget, {310, 0}, {0, 0}, false},  // overlapping, position outside
      {DropTest::ItemInTarget, {360, 0}, {0, 0}, true},   // the position inside
      {DropTest::TouchInTarget, {0, 0}, onGroup(400, 0), true},
      {DropTest::TouchInTarget, {400, 0}, onGroup(0, 0), false},
  };
  drag.rules.when = DropWhen::Release;
  for (const Case& c : cases) {
    log.clear();
    drag.rules.test = c.test;
    // The state of a drag is set by hand instead of through began and moved, because moved would
    // put the item under the finger and the cases need the two apart.
    drag.armed = {true, false, false};
    drag.dragging = {true, false, false};
    item->setPosition(c.item);
    drag.ended(world(c.finger));
    // A failed drop logs "released" instead, so the log is not empty then; rfind from position 0
    // asks whether the entry begins with "drop".
    const bool dropped = !log.empty() && log[0].rfind("drop", 0) == 0;
    EXPECT_EQ(dropped, c.drops) << static_cast<int>(c.test) << " at " << c.item.x;
  }
}

class RubTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // The boxes are 200 points apart, so a tool over one never touches the other.
    patches = {box(0, 0), box(300, 0)};
    for (Node* p : patches) p->setOpacity(0);
  }
  // The tool is given the patch's own world box, which makes each rub a certain hit.
  engine::Rect toolOver(Node* patch) const { return worldBox(patch); }
  std::vector<Node*> patches;
};

TEST_F(RubTest, FoamGrowsOneStepAMoveAndAPatchIsDoneAt240) {
  RubArea soap{"soap",
               {.step = 1, .doneAt = 240, .settleTo = 255, .sound = "sounds/selection.mp3"}};
  // The same node fills both places of a patch, so the tool is tested against the very node whose
  // opacity changes.
  soap.patches = {{patches[0], patches[0]}, {patches[1], patches[1]}};
  for (int i = 0; i < 239; ++i) soap.rub(toolOver(patches[0]), *layer);
  EXPECT_EQ(patches[0]->getOpacity(), 239);
  EXPECT_EQ(timesOf({"effect"}).size(), 5u) << "steps 40, 80 ... 200";
  // The 240th move reaches doneAt: the opacity jumps to 255, the patch is marked done, the count
  // returns to 0 and the effects are stopped. rub returns true only once no patch is left open.
  EXPECT_FALSE(soap.rub(toolOver(patches[0]), *layer)) << "the other patch is still open";
  EXPECT_EQ(patches[0]->getOpacity(), 255);
  EXPECT_TRUE(soap.patches[0].done);
  EXPECT_EQ(soap.counter, 0);
  EXPECT_EQ(timesOf({"effects-stop-all"}).size(), 1u);
  for (int i = 0; i < 100; ++i) soap.rub(toolOver(patches[0]), *layer);
  EXPECT_EQ(patches[1]->getOpacity(), 0) << "a finished patch counts nothing";
  for (int i = 0; i < 239; ++i) soap.rub(toolOver(patches[1]), *layer);
  EXPECT_TRUE(soap.rub(toolOver(patches[1]), *layer));
  EXPECT_TRUE(soap.allDone());
}

TEST_F(RubTest, WaterFadesUntilBelowTheThresholdAndTheCountIsTheAreasOwn) {
  RubArea towel{"towel",
                {.step = -1, .doneAt = 21, .settleTo = 0, .sound = "sounds/selection.mp3"}};
  towel.patches = {{patches[0], patches[0]}};
  patches[0]->setOpacity(255);
  int moves = 0;
  while (!towel.rub(toolOver(patches[0]), *layer)) ++moves;
  // A falling patch ends only below doneAt: after 234 moves it is at 21 and still open, and the
  // 235th takes it to 20. The loop does not count the move that returns true, hence the added one.
  EXPECT_EQ(moves + 1, 235) << "255 down to 20";
  EXPECT_EQ(patches[0]->getOpacity(), 0);
  // The count starts again where the activity says (a release, say).
  towel.reopen();
  patches[0]->setOpacity(100);
  for (int i = 0; i < 30; ++i) towel.rub(toolOver(patches[0]), *layer);
  EXPECT_EQ(towel.counter, 30);
  // Clears only the count; the opacity stays at the 70 left by 30 moves from 100.
  towel.resetCount();
  EXPECT_EQ(towel.counter, 0);
  // A tool beside the patch rubs nothing.
  towel.rub(toolOver(patches[1]), *layer);
  EXPECT_EQ(patches[0]->getOpacity(), 70);
}

TEST_F(ControlsTest, LeadingRowsWithoutDelayRunAtOnceAndTheRestOnTheLayer) {
  std::vector<std::string> seen;
  auto note = [&](const char* what) { return call([&seen, what] { seen.push_back(what); }); };
  const Stage s{"s", {{0, {note("now")}}, {0, {note("now too")}}, {0.5, {note("later")}}}};
  // Rows before the first delay run inside this call, so their effects are there when it returns.
  // The action handed back stands for the row still waiting.
  engine::Action* pending = runStage(s, *layer, *layer);
  EXPECT_EQ(seen, (std::vector<std::string>{"now", "now too"}));
  ASSERT_NE(pending, nullptr);
  run(0.4);
  EXPECT_EQ(seen.size(), 2u);
  run(0.2);
  EXPECT_EQ(seen.back(), "later");
  EXPECT_EQ(rowTimes(s), (std::vector<double>{0, 0, 0.5}));
}

TEST_F(ControlsTest, ARepeatingStageStartsOverUntilStoppedAndHomeCancelsAPendingOne) {
  int beats = 0;
  // The empty last row only adds time: 0.5 and 1.5 make a round of 2 s, which puts the beats 2 s
  // apart.
  const Stage loop{"loop", {{0.5, {call([&] { ++beats; })}}, {1.5, {}}}, true};
  engine::Action* a = runStage(loop, *layer, *layer);
  run(4.6);
  EXPECT_EQ(beats, 3);  // at 0.5, 2.5, 4.5
  layer->stopAction(a);
  // Reaches 6.6 s, past the beat that would have come at 6.5.
  run(2);
  EXPECT_EQ(beats, 3);
  int late = 0;
  runStage({"once", {{1, {call([&] { ++late; })}}}}, *layer, *layer);
  layer->stopAllActions();  // what home does
  run(2);
  EXPECT_EQ(late, 0);
}

TEST(SpeechBubbleTest, APopUpIsThreeRowsInTheOrderAFaceTalks) {
  // The rows are only built and never run, so the bubble can do without its nodes.
  const SpeechBubble b{nullptr, nullptr};
  const std::vector<CueRow> rows = popUp(b, "sounds/line.mp3", {.lead = 1.5, .speech = 3});
  ASSERT_EQ(rows.size(), 3u);
  // Each delay counts from the row before: the bubble comes at 1.5 s, the line starts at 2.1666 s
  // and the bubble leaves at 5.1666 s.
  EXPECT_EQ(rows[0].after, 1.5);
  EXPECT_EQ(rows[1].after, 0.6666);
  EXPECT_EQ(rows[2].after, 3);
  auto clipOf = [](const Command& c) { return std::get<cue::Play>(c).clip; };
  EXPECT_EQ(clipOf(rows[0].commands[0]), "PopUpcome");
  EXPECT_EQ(clipOf(rows[0].commands[1]), "PopUpeye");
  // std::get throws if the command is of another kind, so these lines check the order of the
  // commands as well as their values.
  EXPECT_TRUE(std::get<cue::Play>(rows[1].commands[0]).loop);
  EXPECT_EQ(std::get<cue::Sound>(rows[1].commands[1]).path, "sounds/line.mp3");
  EXPECT_TRUE(std::holds_alternative<cue::Stop>(rows[2].commands[0]));
  EXPECT_EQ(clipOf(rows[2].commands[1]), "PopUpOut");
  EXPECT_EQ(clipOf(rows[2].commands[2]), "RemovePopUpexpression");
  // The chime goes in front of the other commands of the first row, and an empty path leaves the
  // sound out of the second instead of adding an empty one.
  const auto chimed = popUp(b, "", {.showSound = true});
  EXPECT_EQ(std::get<cue::Sound>(chimed[0].commands[0]).path, "sounds/popup-show.mp3");
  EXPECT_EQ(chimed[1].commands.size(), 1u) << "no line: only the lips";
}

}  // namespace
}  // namespace tumbleberry::testing
