#pragma once
// Activity 4, item finding. The girl packs her school bag: in her speech bubble she shows the
// thing she wants, a star marks it in the room, and the player drags it onto the bag. Twelve
// things are asked for one after another, always in the same order, and only the one asked
// for can be picked up, once her request is over. After the twelfth her mother comes in and
// praises her in her own bubble, stars shower the room, and the level-complete overlay takes
// over.

#include <array>

#include "engine/core/Geometry.h"
#include "framework/ActivityScene.h"
#include "framework/controls/DragGroup.h"

namespace tumbleberry {

class GamePlaySceneItemFinding : public ActivityScene {
 public:
  static constexpr int kItemCount = 12;

  static engine::Scene* createScene();
  static GamePlaySceneItemFinding* create(engine::PhysicsWorld* world);

  std::vector<Stage> stages() override;

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* girlNode = nullptr;
  engine::Timeline* girlTimeline = nullptr;
  engine::Timeline* girlFaceTimeline = nullptr;
  engine::Node* mommyNode = nullptr;
  engine::Timeline* mommyTimeline = nullptr;
  engine::Timeline* mommyFaceTimeline = nullptr;
  engine::Node* popUpNode = nullptr;  // the girl's bubble
  engine::Timeline* popUpTimeline = nullptr;
  engine::Sprite* popUpItemSprite = nullptr;  // the wanted thing, inside her bubble
  engine::Node* popUp1Node = nullptr;         // the mother's bubble
  engine::Timeline* popUp1Timeline = nullptr;
  engine::Node* bagNode = nullptr;
  engine::Timeline* bagTimeline = nullptr;
  engine::ParticleSystem* magicStarParticle = nullptr;
  engine::Node* pickStarNode = nullptr;  // marks the thing to pick

  // --- the twelve things: one drag step each, armed (ready) one at a time, dropped on the bag.
  DragGroup<kItemCount> items{"items"};
  std::array<engine::Node*, kItemCount> itemNodes{};
  std::array<bool, kItemCount>& itemReady = items.armed;
  std::array<bool, kItemCount>& itemDragging = items.dragging;
  int currentItem = 0;  // the thing picked last
  std::array<engine::Vec2, kItemCount> itemHomePositions{};
  // The main timeline's frame while item i is held: its highlight at rest.
  std::array<int, kItemCount> itemPauseFrames{};

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;
  void activityTouchEnded(const TouchPoint& p) override;

 private:
  // --- loading
  void bindCharacters();
  void bindBubbles();
  void bindBag();
  void bindItems();
  void wireControls();

  // --- the stages, in the order they are played
  Stage opening();
  // The girl asks for item `index`: her bubble comes in `lead` seconds after the stage starts,
  // she speaks for `speech` seconds, and half a second after it the item is ready.
  std::vector<CueRow> request(int index, double lead, double speech);
  Stage itemDropped(int index);
  std::vector<CueRow> ending();
  Stage itemReturns(int index);

  // --- the drag's reactions
  void pickItem(int index);
  void followFinger(const TouchPoint& p);
  void releaseItem(int index);
  void playRandomSound(const char* const* paths, long count);
};

}  // namespace tumbleberry
