#pragma once
// Activity 5, the class room. The player helps the teacher through seven tasks, each started
// from one of five task buttons along the room: the microphone is put on her desk; three taps
// on it, and each time she speaks in her bubble and a classmate walks in; three pictures are
// hung on the wall; a friendship band is made from four stones and given to a classmate; a
// colour is chosen for the two desks; the timetable is filled with three subject cards and
// then hangs on the wall, and the level-complete overlay follows.
//
// The tasks are a strict chain: each button or item becomes ready only in the call-back that
// ends the task before, so at most one thing waits for a touch (the colour panel aside).

#include <array>

#include "engine/core/Ref.h"
#include "framework/ActivityScene.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/ItemGrid.h"
#include "framework/controls/TapGroup.h"

namespace tumbleberry {

class GamePlaySceneClassRoom : public ActivityScene {
 public:
  static engine::Scene* createScene();
  static GamePlaySceneClassRoom* create(engine::PhysicsWorld* world);

  bool init(engine::PhysicsWorld* world) override;
  std::vector<Stage> stages() override;

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  // "btn0" to "btn4": the microphone and the picture (both dragged), band, desks, timetable.
  std::array<engine::Node*, 5> taskButtons{};
  std::array<engine::Vec2, 5> taskButtonHomePositions{};
  engine::Node* micSpot = nullptr;  // the drop target, and then the microphone tapped
  std::array<engine::Node*, 3> pictureSpots{};
  engine::Node* teacherNode = nullptr;
  engine::Timeline* teacherTimeline = nullptr;
  engine::Timeline* teacherFaceTimeline = nullptr;
  engine::Node* teacherPopNode = nullptr;
  engine::Timeline* teacherPopTimeline = nullptr;
  std::array<engine::Node*, 3> girlNodes{};
  std::array<engine::Timeline*, 3> girlTimelines{};
  engine::Node* girlPopUpNode = nullptr;
  engine::Timeline* girlPopUpTimeline = nullptr;
  engine::Node* bandNode = nullptr;
  engine::Node* bandBgNode = nullptr;
  engine::Timeline* bandTimeline = nullptr;
  std::array<engine::Node*, 4> stoneShades{};
  engine::Sprite* table1Sprite = nullptr;
  engine::Sprite* table2Sprite = nullptr;
  engine::Node* timetableNode = nullptr;
  engine::Timeline* timetableTimeline = nullptr;
  std::array<engine::Node*, 3> textShadows{};
  engine::Node* wallTimetable = nullptr;
  // Fetched by the skeleton: the second hint hand and the layout's sparkle.
  engine::Node* mikeHandPointer = nullptr;
  engine::Timeline* mikeHandPointerTimeline = nullptr;
  engine::ParticleSystem* shineStarParticle = nullptr;

  // --- the touch controls, in the order a touch tests them; the names after each are the
  // same state seen through the activity's own words.

  // Task button 0, the microphone, dragged onto its place on the teacher's desk.
  DragItem microphone{"microphone"};
  bool& micButtonReady = microphone.armed[0];
  bool& micDragging = microphone.dragging[0];

  // Task buttons 2, 3 and 4: the band, the desks, the timetable.
  TapGroup<3> laterTasks{"taskButtons", [this](int i) { laterTaskPressed(i); }};
  bool& bandButtonReady = laterTasks.armed[0];
  bool& deskButtonReady = laterTasks.armed[1];
  bool& timetableButtonReady = laterTasks.armed[2];

  // Task button 1, the picture in the hand: picture k goes to pictureSpots[k] only.
  DragGroup<3> pictures{"pictures"};
  std::array<bool, 3>& pictureReady = pictures.armed;
  std::array<bool, 3>& pictureDragging = pictures.dragging;

  // The k-th tap on the placed microphone starts the teacher's k-th announcement.
  TapGroup<3> micTaps{"micTaps", [this](int k) { run(announcement(k)); }};
  std::array<bool, 3>& micTapReady = micTaps.armed;

  // The band's four stones, each onto its place on the band ("stone1".."stone4" in "BandBg").
  DragGroup<4> stones{"stones"};
  std::array<bool, 4>& stoneReady = stones.armed;
  std::array<bool, 4>& stoneDragging = stones.dragging;

  // The colour panel: two page buttons, a close button and six swatches.
  ItemGrid tableGrid{"tableGrid"};
  engine::Node*& tableGridNode = tableGrid.grid;
  std::array<engine::Node*, 2>& gridButtons = tableGrid.pageButtons;
  engine::Node*& closeButton = tableGrid.closeButton;
  std::array<engine::Node*, 6>& colourSwatches = tableGrid.items;
  std::array<bool, 2>& gridButtonReady = tableGrid.pageActive;
  bool& closeButtonReady = tableGrid.closeActive;
  std::array<bool, 6>& swatchReady = tableGrid.itemActive;

  // The timetable's three subject cards ("Text1".."Text3" in "TimeTableBg").
  DragGroup<3> cards{"cards"};
  std::array<bool, 3>& textReady = cards.armed;
  std::array<bool, 3>& textDragging = cards.dragging;

  // --- what is being done
  int currentPicture = 0;
  int currentStone = 0;
  int currentText = 0;
  std::array<int, 4> stonePauseFrames{};
  std::array<int, 3> textPauseFrames{};
  std::array<engine::Vec2, 4> stoneHomePositions{};
  std::array<engine::Vec2, 3> textHomePositions{};
  int deskColour = 0;  // the swatch number the desks show, 1 to 6 (0: the wooden ones)

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;
  void activityTouchEnded(const TouchPoint& p) override;

 private:
  // --- loading
  void bindRoom();
  void bindPeople();
  void bindPanels();
  void wireControls();
  void wireDrags();

  // --- the stages, in the order they are played
  Stage opening();
  Stage micPlaced();
  Stage announcement(int k);
  Stage pictureHung(int k);
  Stage classmatesSitDown();
  Stage laterTask(int i);
  Stage stonePlaced(int s);
  Stage bandHandedOver();
  Stage swatchChosen(int d);
  Stage tableGridClosed();
  Stage cardPlaced(int t);
  Stage timetableOnTheWall();
  // A dragged thing let go away from its place: its hint comes back a moment later.
  Stage hintAgain(engine::Timeline* timeline, const char* clip);

  // --- reactions that pick something up before its stage runs
  void laterTaskPressed(int i);
  void pickUp(engine::Node* item);
  void keepHint(const Stage& hint);
  void chooseSwatch(int d);
  // Moves `mover` (a particle or star) onto `target`, whatever their parents.
  static void placeOn(engine::Node* mover, const engine::Node* target);

  // The hint that comes back 0.3 s after a let-go; picking something up cancels it, so it
  // cannot overwrite the clip of a drop that follows at once.
  engine::RefPtr<engine::Action> pendingHint;
};

}  // namespace tumbleberry
