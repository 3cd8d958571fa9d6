#pragma once
// Activity 2, the spa. The girl is washed in three scenes. First six tools in turn: the soap
// is rubbed over her until the foam on her hair and on her body is full, the shower rinses
// the foam into drops, the towel is rubbed until the drops are gone, the toothpaste goes on
// the brush, the brush is rubbed until the foam in her mouth is full, and a glass of water is
// drunk and spat out. Then her face: face soap rubbed on, water poured over, a towel rubbed
// dry. Last, in the bath: the curtain is drawn, the shower run, the towel handed to her, and
// she comes out dressed; the level-complete overlay takes over.
//
// Rubbing is this activity's heart: progress is the opacity of a foam or water sprite, one
// step per touch-moved event in which the tool overlaps it (framework/controls/RubArea).

#include <array>

#include "engine/core/Ref.h"
#include "framework/ActivityScene.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/RubArea.h"
#include "framework/controls/TapGroup.h"
#include "framework/controls/TapTarget.h"

namespace tumbleberry {

class GamePlaySceneSpa : public ActivityScene {
 public:
  static engine::Scene* createScene();
  static GamePlaySceneSpa* create(engine::PhysicsWorld* world);

  std::vector<Stage> stages() override;

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* girlNode = nullptr;
  engine::Timeline* girlBodyTimeline = nullptr;
  engine::Timeline* girlFaceTimeline = nullptr;
  std::array<engine::Node*, 6> spaItems{};
  std::array<engine::Node*, 5> bubbles{};
  engine::Node* pasteNode = nullptr;
  engine::Node* faceWashNode = nullptr;
  engine::Timeline* faceWashTimeline = nullptr;
  std::array<engine::Node*, 3> faceItems{};
  engine::Node* girlMask = nullptr;
  engine::Node* faceFoam = nullptr;
  engine::Node* faceWater = nullptr;
  engine::Node* cloudNode = nullptr;
  engine::Timeline* cloudTimeline = nullptr;
  engine::Node* bathNode = nullptr;
  engine::Timeline* tubTimeline = nullptr;
  engine::Node* bathGirlNode = nullptr;
  engine::Timeline* bathGirlBodyTimeline = nullptr;
  engine::Timeline* bathGirlFaceTimeline = nullptr;
  engine::Node* bathPopUpNode = nullptr;
  engine::Timeline* bathPopUpTimeline = nullptr;
  std::array<engine::Node*, 3> bathItems{};
  // The bath girl's clothes: the swimsuit and bare arms in the bath, the dress after.
  engine::Node* bathDressUpper = nullptr;
  engine::Node* bathHandDress = nullptr;
  engine::Node* bathDressDown = nullptr;
  std::array<engine::Node*, 6> bathArms{};
  std::array<engine::Node*, 6> bathArmsDressed{};
  // Fetched by LoadButton: the bath's hint hand and the bubbles from her mouth.
  engine::Node* bathHandPointer = nullptr;
  engine::ParticleSystem* teethFoam = nullptr;

  // --- what rubbing moves: a patch's opacity, one step per qualifying move
  RubArea soapFoam;        // bubbles 0 and 1 grow
  RubArea towelDrops;      // bubbles 2 and 3 fade
  RubArea brushFoam;       // bubble 4 grows as the paste is used up
  RubArea faceSoapFoam;    // the face's foam grows (touched through the mask)
  RubArea faceTowelDrops;  // the face's drops fade

  // --- the touch controls, in the order a touch tests them. The body tools 0 to 5 are the
  // dragged soap, towel and brush (0, 2, 4) and the tapped shower, paste and glass (1, 3, 5).
  DragGroup<3> bodyDrags{"bodyDrags"};
  TapGroup<3> bodyTaps{"bodyTaps", [this](int k) { bodyToolTapped(2 * k + 1); }};
  // The face tools 0 to 2: the dragged soap and towel (0, 2), the tapped jug of water (1).
  DragGroup<2> faceDrags{"faceDrags"};
  TapTarget faceJug{"faceJug", [this] { run(faceRinse()); }};
  TapGroup<3> bathControls{"bathControls", [this](int k) { bathControlTapped(k); }};
  std::array<bool, 3>& bathItemActive = bathControls.armed;

  // --- the design's state of the tools, read through the controls
  bool spaItemActive(int i) const;
  bool spaItemDragging(int i) const;
  int rubCounters(int i) const;
  bool bubbleDone(int patch) const;  // patches 0 to 3
  bool faceItemActive(int j) const;
  bool faceItemDragging(int j) const;
  int faceRubCounters(int j) const;
  int lastReleasedItem = 0;
  int lastReleasedFaceItem = 0;

  GamePlaySceneSpa();
  // The skeleton's set-up, then what LoadButton fetched for this activity.
  bool init(engine::PhysicsWorld* world) override;

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;

 private:
  // --- loading
  void bindBathroom();
  void bindFaceWash();
  void bindBath();
  void bindBathGirl();
  void wireBodyTools();
  void wireFaceTools();

  // --- the stages, in the order they are played
  Stage opening();
  Stage soapDone();
  Stage shower();
  Stage towelDone();
  Stage paste();
  Stage brushDone();
  Stage water();
  Stage faceSoapDone();
  Stage faceRinse();
  Stage faceDried();
  Stage curtain();
  Stage bathShower();
  Stage towelToGirl();
  // Let go before the job is done: the tool's hint again after a moment.
  Stage bodyToolHint();
  Stage faceToolHint();

  // --- reactions
  void bodyToolTapped(int i);
  void bathControlTapped(int k);
  void pickBodyTool(int i);
  void releaseBodyTool(int i);
  void pickFaceTool(int j);
  void releaseFaceTool(int j);
  void stopPendingHint();
  void sendHomeSlowly(engine::Node* tool, engine::Vec2 home);
  void dressBathGirl();

  // The hint shown again 0.5 s after a tool was let go; picking a tool up cancels it.
  engine::RefPtr<engine::Action> pendingHint;
};

}  // namespace tumbleberry
