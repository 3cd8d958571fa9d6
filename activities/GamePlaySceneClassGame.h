#pragma once
// Activity 6, games in the classroom. The teacher announces the games in her bubble and
// leaves; three taps on the door let three classmates in; a coin game is played three times
// (the coin is shown under the first glass, the glasses are shuffled, the player taps the
// glass that hides it and a score board comes); a toy piano is played freely until its done
// button; eleven numbered dots are joined with a pencil into a fish; a cat is coloured by
// rubbing four pencils over its grey parts (the green one first over its eyes); and the
// level-complete overlay takes over.

#include <array>

#include "assets/manifest/ClassGame.h"
#include "engine/core/Ref.h"
#include "framework/ActivityScene.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/RubArea.h"
#include "framework/controls/TapGroup.h"
#include "framework/controls/TapTarget.h"

namespace tumbleberry {

class GamePlaySceneClassGame : public ActivityScene {
 public:
  static constexpr int kKeys = assets::manifest::classgame::kKeys;
  static constexpr int kDots = assets::manifest::classgame::kDots;
  static constexpr int kParts = assets::manifest::classgame::kParts;

  static engine::Scene* createScene();
  static GamePlaySceneClassGame* create(engine::PhysicsWorld* world);

  bool init(engine::PhysicsWorld* world) override;
  std::vector<Stage> stages() override;

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* teacherNode = nullptr;
  engine::Timeline* teacherTimeline = nullptr;
  engine::Timeline* teacherFaceTimeline = nullptr;
  engine::Node* teacherPopNode = nullptr;
  engine::Timeline* teacherPopTimeline = nullptr;
  std::array<engine::Node*, 3> girlNodes{};
  std::array<engine::Timeline*, 3> girlTimelines{};
  std::array<engine::Timeline*, 3> girlFaceTimelines{};
  std::array<engine::Node*, 3> boardNodes{};
  engine::Node* gameBgNode = nullptr;
  engine::Timeline* coinTimeline = nullptr;
  engine::Node* coinNode = nullptr;
  engine::Node* pianoBgNode = nullptr;
  engine::Timeline* pianoTimeline = nullptr;
  engine::Node* puzzleBgNode = nullptr;
  engine::Timeline* puzzleTimeline = nullptr;
  std::array<engine::Node*, kDots> dotNumbers{};
  engine::Node* circleIndicator = nullptr;
  engine::ParticleSystem* puzzleShineParticle = nullptr;
  engine::Node* colouringBgNode = nullptr;
  engine::Timeline* colouringTimeline = nullptr;
  std::array<engine::Node*, kParts> colourAreas{};
  engine::Node* catEyeNode = nullptr;
  // The hint hands: at the door and the glass, and for the piano and the colouring.
  engine::Node* mikeHandPointer = nullptr;
  engine::Timeline* mikeHandPointerTimeline = nullptr;
  engine::ParticleSystem* shineStarParticle = nullptr;

  // --- the touch controls, in the order a touch tests them; the names after each are the
  // same state seen through the activity's own words.
  // The door, tapped three times: each tap waits until the hand points at the door again.
  TapGroup<3> door{"door", [this](int k) { run(doorTapped(k)); }};
  engine::Node* doorNode = nullptr;
  std::array<bool, 3>& doorTapReady = door.armed;

  // The coin game's three turns: the first glass, wherever the shuffle took it.
  TapGroup<3> coinGlass{"coinGlass", [this](int r) { run(coinTurnEnd(r)); }};
  std::array<engine::Node*, 3> coinGlasses{};
  std::array<bool, 3>& coinTapReady = coinGlass.armed;

  TapTarget pianoDone{"pianoDone", [this] { run(pianoEnd()); }};
  engine::Node*& pianoDoneButton = pianoDone.node;
  bool& pianoDoneReady = pianoDone.armed;

  // The keys: every key under the finger sounds; the last one pressed is let up when the
  // finger lifts.
  TapGroup<kKeys> piano{"piano", [this](int i) { pressKey(i); }};
  std::array<engine::Node*, kKeys>& pianoKeys = piano.nodes;
  std::array<bool, kKeys>& pianoKeyReady = piano.armed;
  std::array<bool, kKeys> pianoKeyDown{};
  int currentKey = 0;

  // The sketch: one pencil, eleven steps, step n onto number n + 1.
  DragGroup<kDots> sketch{"sketch"};
  engine::Node* sketchPencil = nullptr;
  std::array<bool, kDots>& dotReady = sketch.armed;
  std::array<bool, kDots>& dotDragging = sketch.dragging;
  int currentDot = 0;

  // The colouring: pencil c rubs part c; pencil 1 first rubs the cat's eyes.
  DragGroup<kParts> colour{"colour"};
  std::array<engine::Node*, kParts> colourPencils{};
  std::array<bool, kParts>& colourPencilReady = colour.armed;
  std::array<bool, kParts>& colourPencilDragging = colour.dragging;
  std::array<engine::Vec2, kParts> colourPencilHomePositions{};
  int currentColourPencil = 0;
  DragItem catEye{"catEye"};
  bool& catEyeReady = catEye.armed[0];
  bool& catEyeDragging = catEye.dragging[0];

  // How far each part has faded: one step down per move of its pencil over it, done at 20.
  // Each counts its own steps for the rubbing sound (the eyes from 0 too).
  static RubArea fadingPart(std::string name, const char* sound);
  std::array<RubArea, kParts> partRubs{
      fadingPart("part0", assets::manifest::classgame::sound::partRub),
      fadingPart("part1", assets::manifest::classgame::sound::partRub),
      fadingPart("part2", assets::manifest::classgame::sound::partRub),
      fadingPart("part3", assets::manifest::classgame::sound::partRub)};
  RubArea eyeRub = fadingPart("eye", assets::manifest::classgame::sound::eyeRub);
  int rubCounter(int part) const { return partRubs[static_cast<size_t>(part)].counter; }

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;
  void activityTouchEnded(const TouchPoint& p) override;

 private:
  // --- loading
  void bindRoom();
  void bindCoinGame();
  void bindPiano();
  void bindSketch();
  void bindColouring();
  void wireSketch();
  void wireColouring();

  // --- the stages, in the order they are played
  Stage opening();
  Stage doorTapped(int k);
  Stage coinGameStart();
  Stage coinTurnEnd(int turn);
  Stage pianoEnd();
  Stage lineDrawn(int step);
  Stage sketchHint();
  Stage colouringHint(int pencil);
  Stage partColoured(int part);
  Stage eyeColoured();
  Stage ending();

  // --- reactions that change something before (or instead of) a stage
  void pressKey(int key);
  void pickSketchPencil(int step);
  void pickColourPencil(int pencil);
  void pickEyePencil();
  void followWithTrail(const TouchPoint& p);
  void cancelPendingHint();
  // `node` placed where `target` is, whatever their parents.
  static void placeAt(engine::Node* node, const engine::Node* target);
  engine::Vec2 layerPositionOf(const engine::Node* node) const;
  std::string keyClip(const char* stem, int key) const;

  // A hint that comes back a moment after a pencil was let go; picking it up cancels it.
  engine::RefPtr<engine::Action> pendingHint;
};

}  // namespace tumbleberry
