// Activity 5's content against what the scene does with it: every node found, every control
// big enough for a finger, every clip there and short enough for the wait after it, and every
// frame at which the scene pauses or replays a timeline a true rest pose.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/layout/Timeline.h"
#include "framework/ActivityNumbering.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity5/ClassRoomFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;

class ClassRoomContentTest : public ClassRoomFixture {};

TEST_F(ClassRoomContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  Bound members = {
      {"micSpot", a->micSpot},
      {"teacherTimeline", a->teacherTimeline},
      {"teacherFaceTimeline", a->teacherFaceTimeline},
      {"teacherPopTimeline", a->teacherPopTimeline},
      {"girlPopUpTimeline", a->girlPopUpTimeline},
      {"bandNode", a->bandNode},
      {"bandTimeline", a->bandTimeline},
      {"table1Sprite", a->table1Sprite},
      {"table2Sprite", a->table2Sprite},
      {"tableGridNode", a->tableGridNode},
      {"closeButton", a->closeButton},
      {"timetableTimeline", a->timetableTimeline},
      {"wallTimetable", a->wallTimetable},
      {"handPointer", a->handPointer},
      {"mikeHandPointer", a->mikeHandPointer},
      {"mikeHandPointerTimeline", a->mikeHandPointerTimeline},
      {"shineStarParticle", a->shineStarParticle},
      {"completionParticle", a->completionParticle},
  };
  for (int i = 0; i < 5; ++i) members.push_back({"btn" + std::to_string(i), a->taskButtons[i]});
  for (int i = 0; i < 3; ++i) {
    members.push_back({"pic" + std::to_string(i + 1), a->pictureSpots[i]});
    members.push_back({"girl timeline " + std::to_string(i + 1), a->girlTimelines[i]});
    members.push_back({"card " + std::to_string(i + 1), card(i)});
    members.push_back({"card place " + std::to_string(i + 1), a->textShadows[i]});
  }
  for (int s = 0; s < 4; ++s) {
    members.push_back({"stone " + std::to_string(s + 1), stone(s)});
    members.push_back({"shade " + std::to_string(s + 1), a->stoneShades[s]});
  }
  expectAllBound(members);
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  // The panels lie on the scene, so their stones and cards are at scene coordinates.
  for (Node* panel : {a->bandBgNode, a->timetableNode}) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(a->convertToWorldSpace({0, 0}), panel->convertToWorldSpace({0, 0}));
    EXPECT_EQ(a->convertToWorldSpace({960, 640}), panel->convertToWorldSpace({960, 640}));
  }
  EXPECT_EQ(a->stonePauseFrames, (std::array<int, 4>{70, 170, 270, 370}));
  EXPECT_EQ(a->textPauseFrames, (std::array<int, 3>{70, 170, 270}));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(a->stoneHomePositions[s], stone(s)->getPosition());
  for (Node* hidden : {a->handPointer, a->mikeHandPointer, a->bandNode, a->wallTimetable,
                       a->pictureSpots[0], a->stoneShades[0], a->textShadows[0]}) {
    EXPECT_FALSE(hidden->isVisible()) << hidden->getName();
  }
  EXPECT_FALSE(a->shineStarParticle->isActive());
  EXPECT_FALSE(a->completionParticle->isActive());
}

// The map's fifth button, activity 4's next and the overlay's numbers all ask the scene table
// for activity 5.
TEST_F(ClassRoomContentTest, ActivityFiveIsTheClassRoom) {
  ASSERT_TRUE(activityExists(5));
  engine::Scene* scene = activityScene(5);
  ASSERT_NE(scene, nullptr);
  bool found = false;
  for (Node* c : scene->getChildren()) found |= dynamic_cast<GamePlaySceneClassRoom*>(c) != nullptr;
  EXPECT_TRUE(found);
  EXPECT_EQ(a->homeButton->getPosition(), engine::Vec2(170, 40));
  EXPECT_EQ(a->nextButton->getPosition(), engine::Vec2(320, 40));
}

TEST_F(ClassRoomContentTest, EveryControlIsBigEnoughForASmallFinger) {
  std::vector<Node*> controls = {a->micSpot, a->closeButton, a->gridButtons[0], a->gridButtons[1]};
  for (Node* n : a->taskButtons) controls.push_back(n);
  for (Node* n : a->pictureSpots) controls.push_back(n);
  for (Node* n : a->colourSwatches) controls.push_back(n);
  for (int s = 0; s < 4; ++s) controls.push_back(stone(s));
  for (Node* n : a->stoneShades) controls.push_back(n);
  for (int t = 0; t < 3; ++t) controls.push_back(card(t));
  for (Node* n : a->textShadows) controls.push_back(n);
  for (Node* n : controls) {
    ASSERT_NE(n, nullptr);
    EXPECT_GE(n->getContentSize().width, 64) << n->getName();
    EXPECT_GE(n->getContentSize().height, 64) << n->getName();
  }
  // The task buttons stand apart: a tap meant for one never reaches its neighbour.
  for (int b = 1; b < 5; ++b) {
    EXPECT_FALSE(
        a->taskButtons[b - 1]->getBoundingBox().intersectsRect(a->taskButtons[b]->getBoundingBox()))
        << b;
  }
}

TEST_F(ClassRoomContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Loops started outside the stages: the bodies breathing, the idle face, the hands' hints.
  std::vector<std::pair<engine::Timeline*, const char*>> loops = {
      {a->teacherTimeline, "Breath"},
      {a->teacherFaceTimeline, "MainAni"},
      {a->handPointerTimeline, "HandPointerAni1"},
      {a->mikeHandPointerTimeline, "HandPointer"},
      {a->rootTimeline, "btnAni0"}};
  for (engine::Timeline* t : a->girlTimelines) loops.push_back({t, "Breath"});
  for (const auto& [timeline, name] : loops) {
    ASSERT_NE(timeline, nullptr) << name;
    EXPECT_TRUE(timeline->hasClip(name)) << timeline->getLayoutName() << " " << name;
  }
}

// --- rest poses: posing a timeline where the scene pauses or replays it moves nothing.

struct Look {
  engine::Vec2 position;
  float scaleX, scaleY, rotation;
  bool visible;
  int opacity;
  bool operator==(const Look& o) const {
    return position.distance(o.position) < 0.01f && visible == o.visible && opacity == o.opacity &&
           std::abs(rotation - o.rotation) < 0.01f && std::abs(scaleX - o.scaleX) < 1e-3f &&
           std::abs(scaleY - o.scaleY) < 1e-3f;
  }
};

std::map<std::string, Look> snapshot(Node* root) {
  std::map<std::string, Look> out;
  std::function<void(Node*, const std::string&)> walk = [&](Node* n, const std::string& path) {
    out[path] = {n->getPosition(), n->getScaleX(), n->getScaleY(),
                 n->getRotation(), n->isVisible(), n->getOpacity()};
    for (Node* c : n->getChildren()) walk(c, path + "/" + c->getName());
  };
  walk(root, root->getName());
  return out;
}

// What a touch changed in the room, leaving out what the touch itself moves: the hint that
// stops, the thing picked up, and what lies below them.
std::vector<std::string> changedBy(Node* root, const std::function<void()>& touch,
                                   const std::vector<std::string>& skip) {
  const auto before = snapshot(root);
  touch();
  const auto after = snapshot(root);
  std::vector<std::string> out;
  for (const auto& entry : before) {
    const std::string& path = entry.first;
    const bool skipped = std::any_of(skip.begin(), skip.end(), [&](const std::string& s) {
      return path.find("/" + s) != std::string::npos;
    });
    if (!skipped && !(after.at(path) == entry.second)) out.push_back(path);
  }
  return out;
}

TEST_F(ClassRoomContentTest, PauseAndReplayFramesAreRestPosesOfTheRoomAndItsPanels) {
  using Diff = std::vector<std::string>;
  // The people breathe and blink on their own timelines, the hands tap; the task button
  // being touched stops its hint; the panels' own timelines are posed by their own touches.
  const std::vector<std::string> living = {"Teacher", "Girl1/",      "Girl2/",
                                           "Girl3/",  "HandPointer", "MikeHandPointer"};
  auto skipping = [&](std::vector<std::string> more) {
    more.insert(more.end(), living.begin(), living.end());
    return more;
  };
  auto press = [&](Node* n) { return [this, n] { ClassRoomFixture::press(at(n)); }; };
  auto lift = [&](Node* n) { release(at(n)); };
  toMicrophone();
  EXPECT_EQ(changedBy(a->rootNode, press(button(0)), skipping({"btn0"})), Diff{});  // 70
  lift(button(0));
  runUntilSet(a->micButtonReady, 1);
  run(0.4);
  drag(at(button(0)), at(a->micSpot));
  runUntilSet(a->micTapReady[0], 2);
  for (int k = 0; k < 3; ++k) announce(k);
  EXPECT_EQ(changedBy(a->rootNode, press(button(1)), skipping({"btn1", "pic1"})), Diff{});  // 530
  lift(button(1));
  run(0.4);
  for (int k = 0; k < 3; ++k) hang(k);
  // Each panel's button: the main timeline's replay frames 890, 1060, 1260.
  EXPECT_EQ(changedBy(a->rootNode, press(button(2)), skipping({"btn2", "BandBg"})), Diff{});
  lift(button(2));
  runUntilSet(a->stoneReady[0], 1.1);
  for (int s = 0; s < 4; ++s) {
    // The band panel while stone s is held: its frame 70, 170, 270, 370.
    const std::string held = "stone" + std::to_string(s + 1);
    EXPECT_EQ(changedBy(a->bandBgNode, press(stone(s)), {held, "Shade"}), Diff{}) << held;
    lift(stone(s));
    run(0.4);
    placeStone(s);
  }
  EXPECT_EQ(changedBy(a->rootNode, press(button(3)), skipping({"btn3", "BandBg", "TableGrid"})),
            Diff{});
  lift(button(3));
  runUntil(armed("tableGrid"), 2.1);
  tapNode(a->closeButton);
  runUntilSet(a->timetableButtonReady, 4);
  EXPECT_EQ(changedBy(a->rootNode, press(button(4)),
                      skipping({"btn4", "BandBg", "TableGrid", "TimeTableBg"})),
            Diff{});
  lift(button(4));
  runUntilSet(a->textReady[0], 1.1);
  for (int t = 0; t < 3; ++t) {
    const std::string held = "Text" + std::to_string(t + 1);
    EXPECT_EQ(changedBy(a->timetableNode, press(card(t)), {held, "Shadow"}), Diff{}) << held;
    lift(card(t));
    run(0.4);
    placeCard(t);
    if (t < 2) runUntilSet(a->textReady[t + 1], 1);
  }
}

}  // namespace
}  // namespace tumbleberry::testing
