/*
 * Runs a cooking activity as a chain of timed stages: the pepper is cut, the ingredients go into
 * the pot, the soup is cooked and stirred, the plates are served, and the girls eat and drink.
 * Loading finds the nodes and wires the controls, and beginActivity starts the opening. After that
 * a touch on a ready control runs a stage, whose rows carry delays in seconds counted from the row
 * before. A late row starts the next hint and sets the next ready flag, so a step that arms
 * nothing would end the chain.
 */
#include "activities/GamePlaySceneCooking.h"

#include <cstdlib>
#include <string>

#include "assets/manifest/Cooking.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ActivityTable.h"

namespace tumbleberry {

using namespace engine;
namespace m = assets::manifest::cooking;

// The manifest tables are indexed with the class's own counts, so a table that grows or shrinks
// alone must stop the build instead of being read past its end.
static_assert(GamePlaySceneCooking::kCuts == m::kCuts);
static_assert(GamePlaySceneCooking::kIngredients == m::kIngredients);
static_assert(GamePlaySceneCooking::kDiners == m::kDiners);

Scene* GamePlaySceneCooking::createScene() {
  return createSceneFor<GamePlaySceneCooking>();
}

GamePlaySceneCooking* GamePlaySceneCooking::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneCooking>(world);
}

const ActivityConfig& GamePlaySceneCooking::config() const {
  return activityConfig(8);
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneCooking::loadActivity() {
  bindCharacters();
  bindKitchen();
  bindTable();
  // This has to come last: it copies node pointers and home positions into the drag steps, so
  // whatever the bind methods have not yet filled in would be copied empty.
  wireControls();
  return true;
}

void GamePlaySceneCooking::bindCharacters() {
  mommyNode = child(m::node::mommy);
  mommyTimeline = attachTimeline(mommyNode, m::file::mommy);
  // A second timeline from the same file on the same node lets the face play a clip of its own
  // while the first one keeps the Breath loop going.
  mommyFaceTimeline = attachTimeline(mommyNode, m::file::mommy);
  execute(loop(mommyTimeline, m::clip::Breath), *this);
  popUpNode = child(m::node::popUp);
  popUpTimeline = attachTimeline(popUpNode, m::file::popUp);
}

void GamePlaySceneCooking::bindKitchen() {
  knifeNode = child(m::node::knife);
  // One knife node serves for every cut, so the node cannot tell the taps apart; the flags in
  // knifeStepReady decide which cut a tap means.
  knife.nodes.fill(knifeNode);
  // The skeleton fetches and stops it too; the stages restart it.
  shineStarParticle = particleChild(m::node::shineStar);
  soupBgNode = child(m::node::soupBg);
  soupTimeline = attachTimeline(soupBgNode, m::file::soup);
  // Without the soup panel there is no parent to search in, so the ingredients, stove, bowl and
  // spoon stay unbound.
  if (!soupBgNode) return;
  for (int i = 0; i < kIngredients; ++i) {
    itemNodes[i] = child(m::node::items[i], soupBgNode);
    // The home is read while the item still lies where the layout put it; read after a drag, it
    // would send the item back to the wrong place.
    if (itemNodes[i]) itemHomePositions[i] = itemNodes[i]->getPosition();
    itemPauseFrames[i] = m::frame::itemHeld[i];
  }
  currentItem = 0;
  stoveButton = child(m::node::stove, soupBgNode);
  bowlFront = child(m::node::bowlFront, soupBgNode);
  spoonNode = child(m::node::spoon, soupBgNode);
}

void GamePlaySceneCooking::bindTable() {
  eatingBgNode = child(m::node::eatingBg);
  eatingTimeline = attachTimeline(eatingBgNode, m::file::eating);
  if (!eatingBgNode) return;
  for (int i = 0; i < kDiners; ++i) {
    girlNodes[i] = child(m::node::girls[i], eatingBgNode);
    girlTimelines[i] = attachTimeline(girlNodes[i], m::file::girls[i]);
    girlFaceTimelines[i] = attachTimeline(girlNodes[i], m::file::girls[i]);
    execute(loop(girlTimelines[i], m::clip::Breath), *this);
    plateNodes[i] = child(m::node::plates[i], eatingBgNode);
    plateShadows[i] = child(m::node::plateShadows[i], eatingBgNode);
    drinkSpots.nodes[i] = child(m::node::drinkSpots[i], eatingBgNode);
    // Unlike the ingredients, the plates take their home from the manifest, so moving a plate in
    // the layout alone does not change where it returns to.
    plateHomePositions[i] = m::place::plateHomes[i];
    platePauseFrames[i] = m::frame::plateHeld[i];
  }
  trayNode = child(m::node::tray, eatingBgNode);
  for (int i = 0; i < kDiners && trayNode; ++i) {
    trayItems.nodes[i] = child(m::node::trayItems[i], trayNode);
  }
  currentPlate = currentEater = currentDrinker = 0;
}

void GamePlaySceneCooking::wireControls() {
  // The drags keep the toolkit's defaults, which are this activity's rules: the boxes
  // overlapping at the first move drops, and one let go elsewhere is home at once.
  for (int i = 0; i < kIngredients; ++i) {
    // Each item has a single target, the front of the bowl, which is why the dropped call-back
    // below can ignore its second argument.
    items.steps[i] = {itemNodes[i], itemHomePositions[i], {bowlFront}};
  }
  items.on.picked = [this](int i) { pickIngredient(i); };
  items.on.dragged = [this](int, const TouchPoint& p) { followFinger(p); };
  items.on.dropped = [this](int i, int) { run(ingredientDropped(i)); };
  items.on.released = [this](int i) { releaseIngredient(i); };
  for (int i = 0; i < kDiners; ++i) {
    plates.steps[i] = {plateNodes[i], plateHomePositions[i], {plateShadows[i]}};
  }
  plates.on.picked = [this](int i) { pickPlate(i); };
  plates.on.dragged = [this](int, const TouchPoint& p) { followFinger(p); };
  plates.on.dropped = [this](int i, int) { run(plateDropped(i)); };
  plates.on.released = [this](int i) { releasePlate(i); };
  setControls({&knife, &items, &stove, &spoon, &plates, &trayItems, &drinkSpots});
}

// ---------------------------------------------------------------------------------------------
// The opening: the opening delay was the wait before the mother's bubble.

void GamePlaySceneCooking::beginActivity() {
  run(opening());
}

Stage GamePlaySceneCooking::opening() {
  const SpeechBubble mother{popUpTimeline, mommyFaceTimeline};
  Stage s{"opening", popUp(mother, m::sound::mommySpeech, {.lead = 0, .lips = 0.5, .speech = 4})};
  // The first cut becomes ready only in this last row, one second after the mother's speech rows,
  // so the knife does not answer while she is talking.
  return s.then({{1,
                  {sound(m::sound::cuttingVegetables), loop(rootTimeline, m::clip::KniefAni[0]),
                   set(knifeStepReady[0])}}});
}

// ---------------------------------------------------------------------------------------------
// Cutting: four taps on the knife, each cutting the pepper a step further.

void GamePlaySceneCooking::cut(int step) {
  run(cutting(step));
}

// For the first cut the rows fall at 0, 0.5, 2.5 and 3.5 s: the clip starts, the knife sound
// loops, the sound stops, and the second cut becomes ready. The stage clears its own flag in its
// first row, so a quick second tap cannot start the same cut again.
Stage GamePlaySceneCooking::cutting(int step) {
  Stage s{"cutting" + std::to_string(step + 1),
          {{0,
            {sound(m::sound::selection),
             replay(rootTimeline, m::frame::cutting[step], m::clip::Cutting[step]),
             clear(knifeStepReady[step])}},
           {0.5, {loopSound(m::sound::knifeCut)}}}};
  // After the last cut this stays empty, which also keeps step + 1 inside the clip table; the
  // default case below arms the first ingredient instead.
  const Commands nextCut =
      step + 1 < kCuts
          ? Commands{loop(rootTimeline, m::clip::KniefAni[step + 1]), set(knifeStepReady[step + 1])}
          : Commands{};
  switch (step) {
    case 0:
    case 2:
      return s.then({{2, {stopSounds()}}, {1, nextCut}});
    case 1:
      // The second cut ends half of the work, so its piece leaves first and the third cut is ready
      // only at 5.5 s instead of 3.5 s.
      return s.then({{2, {stopSounds(), restart(shineStarParticle)}},
                     {1, {play(rootTimeline, m::clip::CapsiumOut)}},
                     {2, nextCut}});
    default:
      // The last cut clears the knife away before the pot takes over: the sound stops at 2.5 s,
      // KniefOut plays at 5.5 s, and the first ingredient is ready at 8.5 s.
      return s.then({{2, {stopSounds(), restart(shineStarParticle)}},
                     {1, {call([this] { ExplosionParticalPlay(); })}},
                     {2, {play(rootTimeline, m::clip::KniefOut)}},
                     {2, {restart(endSceneParticle)}},
                     {1, {loop(soupTimeline, m::clip::ItemAni[0]), set(itemReady[0])}}});
  }
}

// ---------------------------------------------------------------------------------------------
// The ingredients, strictly in their order: picked, the hint freezes at rest and the hand
// points at the pot; let go away from the pot, home at once and the hint again half a second
// later.

void GamePlaySceneCooking::pickIngredient(int index) {
  currentItem = index;
  // The particle is moved before it is restarted, so that it begins at the item and not where the
  // last drag left it.
  execute(
      {sound(m::sound::selection), pose(soupTimeline, itemPauseFrames[index]), call([this, index] {
         if (applyParticle && itemNodes[index])
           applyParticle->setPosition(layerPositionOf(itemNodes[index]));
       }),
       restart(applyParticle), show(handPointer)},
      *this);
}

void GamePlaySceneCooking::followFinger(const TouchPoint& p) {
  // The finger's layer position is used here because layerPositionOf gives the starting point in
  // the same space; mixing spaces would make the particle jump at the first move.
  if (applyParticle) applyParticle->setPosition(p.layer);
}

void GamePlaySceneCooking::releaseIngredient(int index) {
  execute(hide(handPointer), *this);
  run(ingredientReturns(index));
}

void GamePlaySceneCooking::activityTouchEnded(const TouchPoint&) {
  // The end of the touch halts the particle for a drop and a let-go alike, so neither the drop
  // stages nor the release methods do it.
  execute(halt(applyParticle), *this);
}

Stage GamePlaySceneCooking::ingredientReturns(int index) {
  // Picked up again meanwhile, it stays still in the finger; dropped meanwhile, its hint must
  // not come back over its drop.
  return {"ingredientReturns", {{0.5, {call([this, index] {
                                   // The flags are tested when the row runs, not when the stage is
                                   // built. An item let go at 0 s and picked up again at 0.3 s is
                                   // still being dragged at 0.5 s, so the hint is skipped.
                                   if (!itemReady[index] || itemDragging[index]) return;
                                   execute(loop(soupTimeline, m::clip::ItemAni[index]), *this);
                                 })}}}};
}

Stage GamePlaySceneCooking::ingredientDropped(int index) {
  Stage s{"ingredientDropped" + std::to_string(index),
          {{0, {hide(handPointer), play(soupTimeline, m::clip::Drop[index])}}}};
  // All additions through this reference must be made before s.then, which adds rows and could
  // leave the reference dangling.
  Commands& now = s.rows.front().commands;
  // The last ingredient is handled first and returns, so the lines below can use index + 1 without
  // running past the tables.
  if (index + 1 == kIngredients) {
    // The water: then the hand shows the stove's switch.
    now.push_back(loopSound(m::sound::pouringLiquid));
    return s.then({{2.5, {stopSounds()}},
                   {1,
                    {call([this] {
                       if (handPointer) handPointer->setPosition(m::place::stoveHand);
                     }),
                     show(handPointer), arm(stove)}}});
  }
  Commands next{loop(soupTimeline, m::clip::ItemAni[index + 1]), set(itemReady[index + 1])};
  if (index < 3) {
    // Solid things go in with a plop; after the potato the mother asks for salt.
    now.push_back(sound(m::sound::putIn));
    // Dropping item 2 plays the plop at once; a second later come the words about salt, the hint
    // for item 3 and its ready flag, all in one row.
    if (index == 2) next.insert(next.begin(), sound(m::sound::saltAdded));
    return s.then({{1, next}});
  }
  // The shakers: then the mother asks for the water.
  now.push_back(loopSound(m::sound::saltPouring));
  if (index == 4) next.insert(next.begin(), sound(m::sound::addWater));
  // A shaker takes longer than a solid thing: the pouring loop must be stopped at 2.5 s, and the
  // next item is ready at 3.5 s instead of 1 s.
  return s.then({{2.5, {stopSounds()}}, {1, next}});
}

// ---------------------------------------------------------------------------------------------
// The stove and the spoon: the soup cooks, then it is stirred, and the view moves to the table.

void GamePlaySceneCooking::switchStoveOn() {
  run(stoveWorking());
}

Stage GamePlaySceneCooking::stoveWorking() {
  Commands clearAway{play(soupTimeline, m::clip::BowalComing)};
  // The ingredients are hidden in the same row that starts BowalComing, 9.6666 s into the stage,
  // so they are gone as that clip begins.
  for (Node* item : itemNodes) clearAway.push_back(hide(item));
  return {"stoveWorking",
          {{0,
            {sound(m::sound::selection), hide(handPointer),
             play(soupTimeline, m::clip::StoveWorking), sound(m::sound::stove), disarm(stove)}},
           {4.6666, {stopSounds()}},
           {1,
            {call([this] {
               // Bowl and sparkle may have different parents, so the position goes through world
               // space. The sparkle stays here afterwards, which does no harm to the cuts that
               // used it at its former place, as they are over by now.
               if (shineStarParticle && bowlFront && shineStarParticle->getParent()) {
                 const Vec2 world =
                     bowlFront->getParent()->convertToWorldSpace(bowlFront->getPosition());
                 shineStarParticle->setPosition(
                     shineStarParticle->getParent()->convertToNodeSpace(world));
               }
             }),
             restart(shineStarParticle)}},
           {2, {restart(endSceneParticle), play(soupTimeline, m::clip::AllitemOut)}},
           {2, clearAway},
           {1, {loop(soupTimeline, m::clip::SpoonAni), arm(spoon)}}}};
}

void GamePlaySceneCooking::stir() {
  run(stirring());
}

Stage GamePlaySceneCooking::stirring() {
  // The pouring sound runs from 2 to 3 s, the view moves at 6 s together with the call to serve,
  // the first plate comes at 8 s and can be dragged from 9 s.
  return {"stirring",
          {{0,
            {sound(m::sound::selection),
             replay(soupTimeline, m::frame::spoonWorking, m::clip::SpoonWorking), disarm(spoon)}},
           {2, {loopSound(m::sound::pouringLiquid)}},
           {1, {stopSounds()}},
           {1, {restart(endSceneParticle)}},
           {2, {sound(m::sound::serveToKids), play(rootTimeline, m::clip::MoveBg)}},
           {2, {restart(completionParticle), play(eatingTimeline, m::clip::plateCome[0])}},
           {1, {loop(eatingTimeline, m::clip::plateAni[0]), set(plateReady[0])}}}};
}

// ---------------------------------------------------------------------------------------------
// Serving: each plate carried to its place before its girl, one after another.

void GamePlaySceneCooking::pickPlate(int index) {
  currentPlate = index;
  // The shadow marks the place only while the plate is held, so both ways out, releasePlate and
  // plateDropped, have to hide it again.
  execute({pose(eatingTimeline, platePauseFrames[index]), call([this, index] {
             if (applyParticle && plateNodes[index])
               applyParticle->setPosition(layerPositionOf(plateNodes[index]));
           }),
           restart(applyParticle), show(plateShadows[index])},
          *this);
}

void GamePlaySceneCooking::releasePlate(int index) {
  execute(hide(plateShadows[index]), *this);
  run(plateReturns(index));
}

Stage GamePlaySceneCooking::plateReturns(int index) {
  return {"plateReturns", {{0.5, {call([this, index] {
                              // This is the same guard as for the ingredients: a plate placed or
                              // picked up again within the half second must not have its clip
                              // replaced by the hint.
                              if (!plateReady[index] || plateDragging[index]) return;
                              execute(loop(eatingTimeline, m::clip::plateAni[index]), *this);
                            })}}}};
}

Stage GamePlaySceneCooking::plateDropped(int index) {
  Stage s{"plateDropped" + std::to_string(index),
          {{0,
            {hide(plateShadows[index]), play(eatingTimeline, m::clip::PlateDrop[index]),
             sound(m::sound::plateDown)}}}};
  // The next plate starts to come at 1 s and is ready at 2 s, once its own hint loop has taken
  // over the shared eatingTimeline.
  if (index + 1 < kDiners) {
    return s.then(
        {{1, {play(eatingTimeline, m::clip::plateCome[index + 1])}},
         {1, {loop(eatingTimeline, m::clip::plateAni[index + 1]), set(plateReady[index + 1])}}});
  }
  // After the last plate the tray comes at 3 s, and the first girl's bread is ready at 4 s.
  return s.then({{1, {restart(endSceneParticle)}},
                 {2, {play(eatingTimeline, m::clip::TrayCome)}},
                 {1, {loop(eatingTimeline, m::clip::CookAni[0]), set(eatReady[0])}}});
}

// ---------------------------------------------------------------------------------------------
// Eating and drinking: each girl in turn, her bread first, then her soup.

void GamePlaySceneCooking::playWhileEatingSound() {
  // The game never seeds the generator, so a run says the same words every time.
  playEffect(m::sound::whileEating[lrand48() % 4], false);
}

void GamePlaySceneCooking::eat(int girl) {
  currentEater = girl;
  run(eating(girl));
}

Stage GamePlaySceneCooking::eating(int girl) {
  Stage s{
      "eating" + std::to_string(girl),
      {{0, {stop(eatingTimeline), play(eatingTimeline, m::clip::Eat[girl]), clear(eatReady[girl])}},
       {0.5, {sound(m::sound::bite), play(girlFaceTimelines[girl], m::clip::MainAni)}},
       {0.3333, {stopSounds()}},
       {1, {call([this] { playWhileEatingSound(); })}}}};
  // What is added here runs with the girl's words, 1.8333 s after the tap. As in
  // ingredientDropped, the reference must not be used after s.then.
  Commands& then = s.rows.back().commands;
  if (girl + 1 < kDiners) {
    then.push_back(loop(eatingTimeline, m::clip::CookAni[girl + 1]));
    then.push_back(set(eatReady[girl + 1]));
    return s;
  }
  then.push_back(restart(endSceneParticle));
  // Drinking starts only when the last girl has eaten: her row brings the stars, and two seconds
  // later the first soup is ready.
  return s.then({{2, {loop(eatingTimeline, m::clip::SoupAni[0]), set(drinkReady[0])}}});
}

void GamePlaySceneCooking::drink(int girl) {
  currentDrinker = girl;
  run(drinking(girl));
}

Stage GamePlaySceneCooking::drinking(int girl) {
  // In the last row the drinking sound is stopped before the girl speaks; the other way round,
  // stopSounds would cut off her words.
  Stage s{"drinking" + std::to_string(girl),
          {{0,
            {stop(eatingTimeline), play(eatingTimeline, m::clip::DrinkSoup[girl]),
             clear(drinkReady[girl])}},
           {0.5, {sound(m::sound::drink), play(girlFaceTimelines[girl], m::clip::MainAni)}},
           {1.5, {stopSounds(), call([this] { playWhileEatingSound(); })}}}};
  if (girl + 1 < kDiners) {
    return s.then(
        {{1, {loop(eatingTimeline, m::clip::SoupAni[girl + 1]), set(drinkReady[girl + 1])}}});
  }
  // After the last girl the chain arms nothing more: the sparkle comes 3 s after her tap and the
  // hand-over 5 s after it.
  return s.then({{1, completionSparkle()}, {2, {handOver()}}});
}

std::vector<Stage> GamePlaySceneCooking::stages() {
  // Building a stage plays nothing, and the random choice of words sits inside a call, so making
  // this list draws no random number. The two hint stages have the same name and delay for each
  // index, so index 0 stands for them.
  std::vector<Stage> all = {opening(), stoveWorking(), stirring(), ingredientReturns(0),
                            plateReturns(0)};
  for (int k = 0; k < kCuts; ++k) all.push_back(cutting(k));
  for (int i = 0; i < kIngredients; ++i) all.push_back(ingredientDropped(i));
  // The list is grouped by girl and is not the order of play, where all plates are served first,
  // then all the bread is eaten, then the soup is drunk.
  for (int i = 0; i < kDiners; ++i) {
    all.push_back(plateDropped(i));
    all.push_back(eating(i));
    all.push_back(drinking(i));
  }
  return all;
}

// Gives a node's position in this layer's space; the caller checks for null. With unscaled,
// unrotated nodes and the layer at the origin, a node at (20, 10) in a parent whose own origin is
// at (100, 50) gives (120, 60). A node without a parent has nothing to convert from, so its own
// position is returned.
Vec2 GamePlaySceneCooking::layerPositionOf(const Node* node) const {
  if (!node->getParent()) return node->getPosition();
  return convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

}  // namespace tumbleberry
