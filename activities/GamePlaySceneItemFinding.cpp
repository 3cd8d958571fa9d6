#include "activities/GamePlaySceneItemFinding.h"

#include <cstdlib>
#include <string>

#include "assets/manifest/ItemFinding.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/ActivityTable.h"

namespace tumbleberry {

using namespace engine;
namespace m = assets::manifest::itemfinding;

static_assert(GamePlaySceneItemFinding::kItemCount == m::kItemCount);

Scene* GamePlaySceneItemFinding::createScene() {
  return createSceneFor<GamePlaySceneItemFinding>();
}

GamePlaySceneItemFinding* GamePlaySceneItemFinding::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneItemFinding>(world);
}

const ActivityConfig& GamePlaySceneItemFinding::config() const {
  return activityConfig(4);
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneItemFinding::loadActivity() {
  bindCharacters();
  bindBubbles();
  bindBag();
  bindItems();
  wireControls();
  return true;
}

void GamePlaySceneItemFinding::bindCharacters() {
  girlNode = child(m::node::girl);
  girlTimeline = attachTimeline(girlNode, m::file::girl);
  girlFaceTimeline = attachTimeline(girlNode, m::file::girl);
  execute(loop(girlTimeline, m::clip::Breath), *this);
  mommyNode = child(m::node::mommy);
  mommyTimeline = attachTimeline(mommyNode, m::file::mommy);
  mommyFaceTimeline = attachTimeline(mommyNode, m::file::mommy);
  execute(loop(mommyTimeline, m::clip::Breath), *this);
}

void GamePlaySceneItemFinding::bindBubbles() {
  popUpNode = child(m::node::popUp);
  popUpTimeline = attachTimeline(popUpNode, m::file::popUp);
  if (Node* body = popUpNode ? child(m::node::popUpBody, popUpNode) : nullptr) {
    popUpItemSprite = dynamic_cast<Sprite*>(child(m::node::popUpItem, body));
  }
  popUp1Node = child(m::node::popUp1);
  popUp1Timeline = attachTimeline(popUp1Node, m::file::popUp1);
}

void GamePlaySceneItemFinding::bindBag() {
  bagNode = child(m::node::bag);
  bagTimeline = attachTimeline(bagNode, m::file::bag);
  if (bagNode) magicStarParticle = particleChild(m::node::magicStar, bagNode);
  if (magicStarParticle) magicStarParticle->stopSystem();
  pickStarNode = child(m::node::pickStar);
}

void GamePlaySceneItemFinding::bindItems() {
  for (int i = 0; i < kItemCount; ++i) {
    itemNodes[i] = child(m::node::items[i]);
    itemReady[i] = false;
    itemDragging[i] = false;
    if (itemNodes[i]) itemHomePositions[i] = itemNodes[i]->getPosition();
    itemPauseFrames[i] = m::frame::itemHeld[i];
  }
  currentItem = 0;
}

void GamePlaySceneItemFinding::wireControls() {
  for (int i = 0; i < kItemCount; ++i) {
    items.steps[i] = {itemNodes[i], itemHomePositions[i], {bagNode}};
  }
  // The defaults are this activity's rules: the boxes overlapping at the first move drops the
  // item, and one let go elsewhere is home at once.
  items.on.picked = [this](int i) { pickItem(i); };
  items.on.dragged = [this](int, const TouchPoint& p) { followFinger(p); };
  items.on.dropped = [this](int i, int) { run(itemDropped(i)); };
  items.on.released = [this](int i) { releaseItem(i); };
  setControls({&items});
}

// ---------------------------------------------------------------------------------------------
// The requests: the girl's bubble shows the thing she wants; when she has said it, the star
// marks it, its highlight loops and it is ready.

void GamePlaySceneItemFinding::beginActivity() {
  run(opening());
}

Stage GamePlaySceneItemFinding::opening() {
  // The opening delay was the lead: her bubble comes at once.
  return {"opening", request(0, 0, 2)};
}

std::vector<CueRow> GamePlaySceneItemFinding::request(int index, double lead, double speech) {
  const SpeechBubble girl{popUpTimeline, girlFaceTimeline};
  return {{lead, bubbleComesIn(girl)},
          {0.5, {loop(girlFaceTimeline, m::clip::PopLips), sound(m::sound::requests[index])}},
          {speech,
           {replay(girlFaceTimeline, m::frame::girlCalm, m::clip::PopEyeRemove),
            play(popUpTimeline, m::clip::PopUpOut)}},
          {0.5,
           {show(pickStarNode), loop(rootTimeline, m::clip::itemHighlights[index]),
            set(itemReady[index])}}};
}

// ---------------------------------------------------------------------------------------------
// The drag: picked, the item's highlight freezes at rest and the hand points at the bag; let
// go away from the bag it is home at once and marked again half a second later.

void GamePlaySceneItemFinding::pickItem(int index) {
  currentItem = index;
  execute({sound(m::sound::selection), pose(rootTimeline, itemPauseFrames[index]),
           hide(pickStarNode), restart(applyParticle), show(handPointer)},
          *this);
}

void GamePlaySceneItemFinding::followFinger(const TouchPoint& p) {
  if (applyParticle) applyParticle->setPosition(p.layer);
}

void GamePlaySceneItemFinding::releaseItem(int index) {
  execute({stopSounds(), hide(handPointer)}, *this);
  run(itemReturns(index));
}

void GamePlaySceneItemFinding::activityTouchEnded(const TouchPoint&) {
  execute(halt(applyParticle), *this);
}

Stage GamePlaySceneItemFinding::itemReturns(int index) {
  // Picked up again meanwhile, the item gets its star and highlight while held. Dropped
  // meanwhile, it is no longer ready: the star, already on the next item, must wait for that
  // item's request (and after the last item it stays hidden).
  return {
      "itemReturns",
      {{0.5, {call([this, index] {
          if (!itemReady[index]) return;
          execute({show(pickStarNode), loop(rootTimeline, m::clip::itemHighlights[index])}, *this);
        })}}}};
}

// ---------------------------------------------------------------------------------------------
// A drop: the item falls into the bag; a second later the girl is glad, and then she asks for
// the next one, or, after the twelfth, her mother comes in.

void GamePlaySceneItemFinding::playRandomSound(const char* const* paths, long count) {
  // The game never seeds the generator, so a run plays the same sounds every time.
  playEffect(paths[lrand48() % count], false);
}

Stage GamePlaySceneItemFinding::itemDropped(int index) {
  const bool last = index + 1 == kItemCount;
  Stage s{"itemDropped" + std::to_string(index + 1),
          {{0,
            {hide(handPointer), halt(applyParticle), hide(itemNodes[index]), call([this, index] {
               if (index + 1 < kItemCount && pickStarNode)
                 pickStarNode->setPosition(itemHomePositions[index + 1]);
             }),
             play(bagTimeline, m::clip::drops[index]),
             call([this] { playRandomSound(m::sound::drops, 2); })}},
           {1,
            {stopSounds(), call([this] { playRandomSound(m::sound::reactions, 7); }),
             restart(magicStarParticle)}}}};
  if (last) return s.then(ending());
  s.rows.back().commands.push_back(call([this, index] {
    changeTexture(popUpItemSprite, m::texture::popUpItems + std::to_string(index + 2) + ".png");
  }));
  s.rows.back().commands.push_back(play(girlFaceTimeline, m::clip::DropAni));
  return s.then(request(index + 1, 2, 4));
}

std::vector<CueRow> GamePlaySceneItemFinding::ending() {
  const SpeechBubble mommy{popUp1Timeline, mommyFaceTimeline};
  return {{1, {restart(endSceneParticle), play(rootTimeline, m::clip::MommyOut)}},
          {1,
           {call([this] {
              if (mommyNode) mommyNode->setLocalZOrder(1);
            }),
            play(rootTimeline, m::clip::MoomyCome)}},
          {1, bubbleComesIn(mommy)},
          {0.5, bubbleSpeaks(mommy, m::sound::mommySpeech)},
          {2,
           {replay(mommyFaceTimeline, m::frame::mommyCalm, m::clip::RemovePopUpexpression),
            play(popUp1Timeline, m::clip::PopUpOut)}},
          {1, completionSparkle()},
          {1.5, {handOver()}}};
}

std::vector<Stage> GamePlaySceneItemFinding::stages() {
  std::vector<Stage> all = {opening(), itemReturns(0)};
  for (int i = 0; i < kItemCount; ++i) all.push_back(itemDropped(i));
  return all;
}

}  // namespace tumbleberry
