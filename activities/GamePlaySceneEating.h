#pragma once
// Activity 7, lunch in the canteen. The teacher announces lunch in her bubble and leaves; three
// classmates come to the counter one after another, each showing in her bubble the three foods
// she wants, and the player serves each food by dragging its serving spoon from the counter onto
// the girl's tray. When all three are served they sit down together and the player feeds them:
// nine bites on the table, tapped in order, each eaten by one of the girls. Then the
// level-complete overlay takes over.
//
// The nine requests are one drag group in the table's order (girl 1's three, then girl 2's,
// then girl 3's): a girl's requests are armed together while she waits at the counter, and
// picking a spoon picks the first armed request that uses it.

#include <array>

#include "framework/ActivityScene.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/TapGroup.h"

namespace tumbleberry {

class GamePlaySceneEating : public ActivityScene {
 public:
  static engine::Scene* createScene();
  static GamePlaySceneEating* create(engine::PhysicsWorld* world);

  std::vector<Stage> stages() override;

  static constexpr int kGirls = 3;
  static constexpr int kSpoons = 5;
  static constexpr int kRequests = 9;
  static constexpr int kBites = 9;
  // A portion takes this long to land on the tray; meanwhile none of the girl's other
  // requests can be picked.
  static constexpr double kLandingSeconds = 0.6666;

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* teacherNode = nullptr;
  engine::Timeline* teacherTimeline = nullptr;
  engine::Timeline* teacherFaceTimeline = nullptr;
  engine::Node* teacherPopNode = nullptr;
  engine::Timeline* teacherPopTimeline = nullptr;
  std::array<engine::Node*, kGirls> girlNodes{};
  std::array<engine::Timeline*, kGirls> girlTimelines{};
  std::array<engine::Timeline*, kGirls> girlFaceTimelines{};
  std::array<engine::Node*, kGirls> girlPopNodes{};
  std::array<engine::Timeline*, kGirls> girlPopTimelines{};
  std::array<engine::Node*, kGirls> fallenItemNodes{};
  std::array<engine::Timeline*, kGirls> fallenItemTimelines{};
  std::array<engine::Node*, kGirls> trayNodes{};
  std::array<std::array<engine::Node*, 3>, kGirls> traySlots{};
  std::array<engine::Node*, kSpoons> servingSpoons{};
  std::array<engine::Node*, kSpoons> spoonFoods{};
  std::array<engine::Node*, kRequests> foodMarkers{};
  engine::ParticleSystem* shineStarParticle = nullptr;

  // --- the touch controls, in the order a touch tests them; the names after each are the
  // same state seen through the activity's own words. Request r is girl r / 3's (r % 3)-th.
  DragGroup<kRequests> requests{"requests"};
  std::array<bool, kRequests>& requestReady = requests.armed;
  std::array<bool, kRequests>& requestDragging = requests.dragging;
  std::array<bool, kRequests> requestWanted{};  // not served yet
  std::array<engine::Vec2, kSpoons> spoonHomePositions{};

  TapGroup<kBites> bites{"bites", [this](int i) { eatBite(i); }};
  std::array<engine::Node*, kBites>& tableFoods = bites.nodes;
  std::array<bool, kBites>& biteReady = bites.armed;
  int currentBite = 0;

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;
  void activityTouchEnded(const TouchPoint& p) override;

 private:
  // --- loading
  void bindCharacters();
  void bindCounter();
  void bindTable();
  void wireControls();

  // --- the stages, in the order they are played
  Stage opening();
  Stage landing(int request, bool lastOfHers);
  Stage departure(int girl);
  Stage toTheTable();
  Stage biteEaten(int bite);

  // --- reactions of the spoons and the bites
  void pickSpoon(int request);
  void carrySpoon(const TouchPoint& p);
  void serve(int request);
  void putSpoonBack(int request);
  void openRequestsOf(int girl);
  void eatBite(int bite);
  bool girlIsServed(int girl) const;
  void playBiteSound();
};

}  // namespace tumbleberry
