/*
 * Plays the washing game as a chain of stages in which each one, up to the last, ends by arming
 * the control that starts the next. Loading looks the nodes up first and then hands copies of
 * their pointers to the drag groups, tap groups and rub areas, so binding has to precede wiring.
 * From there touches drive everything: a tap runs a stage directly, while a dragged tool feeds its
 * rub area until that area is full or empty and the rubbed callback runs the finishing stage. A
 * tool let go too early schedules a hint through pendingHint, which both tool sets share and the
 * next pick cancels.
 */
#include "activities/GamePlaySceneSpa.h"

#include <string>

#include "assets/manifest/Spa.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/ActivityTable.h"

namespace tumbleberry {

using namespace engine;
namespace m = assets::manifest::spa;

namespace {

// Rules for foam that builds up: each qualifying move adds 1 to the opacity, and once the foamFull
// threshold ends the rubbing the sprite settles at 255, so it finishes fully opaque even if the
// threshold lies lower.
RubRules grows(const char* sound) {
  return {.step = 1,
          .doneAt = m::rub::foamFull,
          .settleTo = 255,
          .soundEvery = m::rub::soundEvery,
          .sound = sound};
}

// The mirror of grows() for water being dried: opacity falls by 1 per move and settles at 0, so no
// faint remainder stays on screen. It needs sprites that were faded in beforehand, which shower()
// and faceRinse() do.
RubRules fades(const char* sound) {
  return {.step = -1,
          .doneAt = m::rub::waterGone,
          .settleTo = 0,
          .soundEvery = m::rub::soundEvery,
          .sound = sound};
}

// The dragged body tools 0, 2, 4 are steps 0, 1, 2 of their group; their homes.
constexpr Vec2 kBodyHomes[3] = {m::place::soapHome, m::place::towelHome, m::place::brushHome};
// The dragged face tools 0, 2 are steps 0, 1.
constexpr Vec2 kFaceHomes[2] = {m::place::soapHome, m::place::towelHome};

// The node pointer is copied when the command is built, so build it only after the layout is
// bound. The action itself is created inside the lambda, giving each execution a fresh one, and a
// null node makes the command do nothing.
Command fadeIn(Node* node, double seconds) {
  return call([node, seconds] {
    if (node) node->runAction(FadeIn::create(seconds));
  });
}

Command fadeOut(Node* node, double seconds) {
  return call([node, seconds] {
    if (node) node->runAction(FadeOut::create(seconds));
  });
}

// The bath's hand waits, hidden, by the shower button.
Command parkBathHand(Node* hand) {
  // Runs right after the hand is hidden in curtain() and bathShower(), so the player does not see
  // it jump. When curtain() shows the hand again it already stands at the new place.
  return call([hand] {
    if (hand) hand->setPosition(m::place::bathHandParking);
  });
}

}  // namespace

// Only names and rules are fixed here. The patches need layout nodes and are filled in later by
// wireBodyTools() and wireFaceTools().
GamePlaySceneSpa::GamePlaySceneSpa()
    : soapFoam("soapFoam", grows(m::sound::rubbing)),
      towelDrops("towelDrops", fades(m::sound::towelRub)),
      brushFoam("brushFoam", grows(m::sound::teethBrush)),
      faceSoapFoam("faceSoapFoam", grows(m::sound::rubbing)),
      faceTowelDrops("faceTowelDrops", fades(m::sound::towelRub)) {}

// The base set-up has to succeed first, because it provides the hands and layoutParticles read
// here.
bool GamePlaySceneSpa::init(PhysicsWorld* world) {
  if (!ActivityScene::init(world)) return false;
  // Index 1 is the second hand, so at least two must exist; otherwise the pointer is null. The
  // bath stages copy this pointer while they are being built, so it must be set before faceDried()
  // is first run.
  bathHandPointer = hands.size() > 1 ? hands[1].node : nullptr;
  teethFoam = layoutParticles.empty() ? nullptr : layoutParticles[0];
  return true;
}

Scene* GamePlaySceneSpa::createScene() {
  return createSceneFor<GamePlaySceneSpa>();
}

GamePlaySceneSpa* GamePlaySceneSpa::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneSpa>(world);
}

const ActivityConfig& GamePlaySceneSpa::config() const {
  return activityConfig(2);
}

// ---------------------------------------------------------------------------------------------
// The design's state, kept by the controls and the rub areas.

bool GamePlaySceneSpa::spaItemActive(int i) const {
  // Even items are drag steps and odd items are taps, both at index i / 2: item 4 is bodyDrags
  // step 2, and item 5 is bodyTaps key 2. There is no range check, so i must be 0 to 5.
  return i % 2 == 0 ? bodyDrags.armed[i / 2] : bodyTaps.armed[i / 2];
}

// Tapped items have no dragging state; the parity test answers false for them before the array is
// read.
bool GamePlaySceneSpa::spaItemDragging(int i) const {
  return i % 2 == 0 && bodyDrags.dragging[i / 2];
}

// Items 0, 2 and 4 map to areas 0, 1 and 2, and a tapped item reports 0.
int GamePlaySceneSpa::rubCounters(int i) const {
  const RubArea* areas[3] = {&soapFoam, &towelDrops, &brushFoam};
  return i % 2 == 0 ? areas[i / 2]->counter : 0;
}

// Patches 0 and 1 belong to the soap and 2 and 3 to the towel, so patch 3 reads
// towelDrops.patches[1]. The size test makes the answer false while the patches are not wired yet.
// Bubble 4, the brush's, has no number here.
bool GamePlaySceneSpa::bubbleDone(int patch) const {
  const RubArea& area = patch < 2 ? soapFoam : towelDrops;
  const size_t index = static_cast<size_t>(patch % 2);
  return index < area.patches.size() && area.patches[index].done;
}

// The jug keeps a single flag of its own; items 0 and 2 are steps 0 and 1 of the drag group.
bool GamePlaySceneSpa::faceItemActive(int j) const {
  return j == 1 ? faceJug.armed : faceDrags.armed[j / 2];
}

bool GamePlaySceneSpa::faceItemDragging(int j) const {
  return j != 1 && faceDrags.dragging[j / 2];
}

int GamePlaySceneSpa::faceRubCounters(int j) const {
  if (j == 1) return 0;
  return j == 0 ? faceSoapFoam.counter : faceTowelDrops.counter;
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneSpa::loadActivity() {
  // The order matters: bindBathGirl() needs the bathGirlNode found by bindBath(), and the two wire
  // methods copy pointers that the bind methods store.
  bindBathroom();
  bindFaceWash();
  bindBath();
  bindBathGirl();
  wireBodyTools();
  wireFaceTools();
  // The list order is the order in which a touch tests the controls. The pointers refer to
  // members, so the controls live as long as the activity.
  setControls({&bodyDrags, &bodyTaps, &faceDrags, &faceJug, &bathControls});
  return true;
}

void GamePlaySceneSpa::bindBathroom() {
  girlNode = child(m::node::girl);
  // The girl gets two timelines from the same file, so that her breathing can go on looping while
  // paste() and water() change her face on the other one.
  girlBodyTimeline = attachTimeline(girlNode, m::file::girl);
  girlFaceTimeline = attachTimeline(girlNode, m::file::girl);
  execute(loop(girlBodyTimeline, m::clip::Breath), *this);
  execute(loop(girlFaceTimeline, m::clip::MainAni), *this);
  for (int i = 0; i < 6; ++i) spaItems[i] = child(m::node::spaItems[i]);
  for (int i = 0; i < 5; ++i) bubbles[i] = child(m::node::bubbles[i]);
  // The paste is a child of item 4, the brush, and so travels with it while it is dragged.
  if (spaItems[4]) pasteNode = child(m::node::paste, spaItems[4]);
  girlMask = child(m::node::girlMask);
  // The foam and water sprites hang below the face bone and follow her head. If the bone is
  // missing, both pointers stay null and the error is logged with file and path.
  if (Node* face = girlNode ? girlNode->getChildByPath(m::node::faceBone) : nullptr) {
    faceFoam = child(m::node::faceFoam, face);
    faceWater = child(m::node::faceWater, face);
  } else {
    log::assetError(std::string(m::file::girl) + ":" + m::node::faceBone, "node missing");
  }
}

void GamePlaySceneSpa::bindFaceWash() {
  faceWashNode = child(m::node::faceWash);
  faceWashTimeline = attachTimeline(faceWashNode, m::file::faceWash);
  if (faceWashNode) {
    for (int j = 0; j < 3; ++j) faceItems[j] = child(m::node::faceItems[j], faceWashNode);
  }
  cloudNode = child(m::node::cloud);
  cloudTimeline = attachTimeline(cloudNode, m::file::cloud);
}

void GamePlaySceneSpa::bindBath() {
  bathNode = child(m::node::bath);
  // Without the bath all its pointers stay null and bathControls gets no nodes; bindBathGirl()
  // then returns early as well.
  if (!bathNode) return;
  tubTimeline = attachTimeline(bathNode, m::file::tub);
  bathGirlNode = child(m::node::bathGirl, bathNode);
  bathGirlBodyTimeline = attachTimeline(bathGirlNode, m::file::bathGirl);
  bathGirlFaceTimeline = attachTimeline(bathGirlNode, m::file::bathGirl);
  execute(loop(bathGirlBodyTimeline, m::clip::Breath), *this);
  execute(loop(bathGirlFaceTimeline, m::clip::MainAni), *this);
  bathPopUpNode = child(m::node::bathPopUp, bathNode);
  bathPopUpTimeline = attachTimeline(bathPopUpNode, m::file::bathPopUp);
  for (int k = 0; k < 3; ++k) bathItems[k] = child(m::node::bathItems[k], bathNode);
  // This copies the array, so it has to follow the loop that fills bathItems.
  bathControls.nodes = bathItems;
}

void GamePlaySceneSpa::bindBathGirl() {
  if (!bathGirlNode) return;
  Node* body = bathGirlNode->getChildByPath(m::node::bathGirlBody);
  // Looks a part up below the body and logs the full path when it is absent. If the body itself is
  // missing, each of the 15 parts is logged: three garments and two sets of six arms.
  auto part = [&](const char* path) -> Node* {
    Node* n = body ? body->getChildByPath(path) : nullptr;
    if (!n) {
      log::assetError(std::string(m::file::bathGirl) + ":" + m::node::bathGirlBody + "/" + path,
                      "node missing");
    }
    return n;
  };
  bathDressUpper = part(m::node::dressUpper);
  bathHandDress = part(m::node::handDress);
  bathDressDown = part(m::node::dressDown);
  for (int i = 0; i < 6; ++i) {
    bathArms[i] = part(m::node::arms[i]);
    bathArmsDressed[i] = part(m::node::armsDressed[i]);
  }
}

void GamePlaySceneSpa::wireBodyTools() {
  RubArea* areas[3] = {&soapFoam, &towelDrops, &brushFoam};
  // A patch pairs the node the tool must overlap with the sprite whose opacity changes. For the
  // body both are the same bubble.
  soapFoam.patches = {{bubbles[0], bubbles[0]}, {bubbles[1], bubbles[1]}};
  towelDrops.patches = {{bubbles[2], bubbles[2]}, {bubbles[3], bubbles[3]}};
  brushFoam.patches = {{bubbles[4], bubbles[4]}};
  // Brushing brings the bubbles out of her mouth and uses the paste up.
  brushFoam.stepped = [this](int) {
    // Done on each step and not once, because releaseBodyTool() hides the mouth bubbles whenever
    // the brush is let go.
    if (teethFoam) teethFoam->setVisible(true);
    // The test for more than 0 is needed because the value is cast to an unsigned byte: 0 - 1
    // would wrap to 255 and bring the paste back at full strength.
    if (pasteNode && pasteNode->getOpacity() > 0) {
      pasteNode->setOpacity(static_cast<uint8_t>(pasteNode->getOpacity() - 1));
    }
  };
  // Step s carries item 2 * s, so step 1 is spaItems[2] with the towel's home and the towelDrops
  // area. The callbacks below turn the step back into an item number in the same way.
  for (int s = 0; s < 3; ++s) bodyDrags.steps[s] = {spaItems[2 * s], kBodyHomes[s], {}, areas[s]};
  // Keys 0, 1 and 2 are items 1, 3 and 5, the inverse of the 2 * k + 1 passed to bodyToolTapped().
  for (int k = 0; k < 3; ++k) bodyTaps.nodes[k] = spaItems[2 * k + 1];
  bodyDrags.sound = this;
  bodyDrags.on.picked = [this](int s) { pickBodyTool(2 * s); };
  bodyDrags.on.dragged = [this](int, const TouchPoint& p) {
    // The sparkle follows the finger's position in the layer.
    if (applyParticle) applyParticle->setPosition(p.layer);
  };
  // Called when the step's area has finished; the step picks the closing stage, which in turn arms
  // the next tap.
  bodyDrags.on.rubbed = [this](int s) {
    run(s == 0 ? soapDone() : s == 1 ? towelDone() : brushDone());
  };
  bodyDrags.on.released = [this](int s) { releaseBodyTool(2 * s); };
}

void GamePlaySceneSpa::wireFaceTools() {
  // Here the two halves of the pair differ: the tool has to overlap the girl's mask, while the
  // opacity changes on the foam sprite. The drops below use the same mask.
  faceSoapFoam.patches = {{girlMask, faceFoam}};
  faceTowelDrops.patches = {{girlMask, faceWater}};
  faceDrags.steps[0] = {faceItems[0], kFaceHomes[0], {}, &faceSoapFoam};
  faceDrags.steps[1] = {faceItems[2], kFaceHomes[1], {}, &faceTowelDrops};
  faceJug.node = faceItems[1];
  faceDrags.sound = this;
  faceDrags.on.picked = [this](int s) { pickFaceTool(2 * s); };
  faceDrags.on.dragged = [this](int, const TouchPoint& p) {
    if (applyParticle) applyParticle->setPosition(p.layer);
  };
  faceDrags.on.rubbed = [this](int s) { run(s == 0 ? faceSoapDone() : faceDried()); };
  faceDrags.on.released = [this](int s) { releaseFaceTool(2 * s); };
}

// ---------------------------------------------------------------------------------------------
// Touching, carrying and letting go of the tools.

void GamePlaySceneSpa::stopPendingHint() {
  // If a hint still waiting were left alone, it would show the hand and restart the hint animation
  // while the player is already carrying a tool. With nothing pending, this does nothing.
  if (pendingHint) stopAction(pendingHint.get());
  pendingHint = nullptr;
}

void GamePlaySceneSpa::pickBodyTool(int i) {
  stopPendingHint();
  // The sparkle of the tool starts where the tool is, not where it last was.
  if (applyParticle && spaItems[i]) applyParticle->setPosition(spaItems[i]->getPosition());
  // The position is set above before the particles restart here, so the first ones already appear
  // at the tool.
  execute({sound(m::sound::selection), pose(rootTimeline, m::frame::spaItems[i]),
           restart(applyParticle), hide(handPointer)},
          *this);
}

void GamePlaySceneSpa::releaseBodyTool(int i) {
  RubArea* areas[3] = {&soapFoam, &towelDrops, &brushFoam};
  execute(halt(applyParticle), *this);
  // Resets only the area's move count. Progress is held in the sprite's opacity, so foam already
  // rubbed on stays when the tool is let go.
  areas[i / 2]->resetCount();
  // Must be stored before the hint fires, since bodyToolHint() takes no argument and reads it
  // then.
  lastReleasedItem = i;
  if (i == 4) execute(hide(teethFoam), *this);
  // The returned action is kept so that the next pick can stop it.
  pendingHint = run(bodyToolHint());
}

Stage GamePlaySceneSpa::bodyToolHint() {
  return {"bodyToolHint",
          {{0.5, {call([this] {
              // The wait is over once this runs, so the reference is dropped first and a later
              // pick has nothing to stop.
              pendingHint = nullptr;
              // The item is read when the hint fires, not when the stage is built. After the
              // towel, item 2, was let go, this loops itemHints[2].
              execute({show(handPointer), loop(rootTimeline, m::clip::itemHints[lastReleasedItem])},
                      *this);
            })}}}};
}

// Items 1 and 3 are tested by number and whatever remains runs water(), so only 1, 3 or 5 may be
// passed.
void GamePlaySceneSpa::bodyToolTapped(int i) {
  run(i == 1 ? shower() : i == 3 ? paste() : water());
}

// Works like pickBodyTool(), but poses the face wash timeline, to which these tools belong, and
// leaves rootTimeline alone.
void GamePlaySceneSpa::pickFaceTool(int j) {
  stopPendingHint();
  if (applyParticle && faceItems[j]) applyParticle->setPosition(faceItems[j]->getPosition());
  execute({sound(m::sound::selection), pose(faceWashTimeline, m::frame::faceItems[j]),
           hide(handPointer), restart(applyParticle)},
          *this);
}

void GamePlaySceneSpa::releaseFaceTool(int j) {
  execute(halt(applyParticle), *this);
  (j == 0 ? faceSoapFoam : faceTowelDrops).resetCount();
  lastReleasedFaceItem = j;
  pendingHint = run(faceToolHint());
}

Stage GamePlaySceneSpa::faceToolHint() {
  return {"faceToolHint",
          {{0.5, {call([this] {
              pendingHint = nullptr;
              execute({show(handPointer),
                       loop(faceWashTimeline, m::clip::faceItemHints[lastReleasedFaceItem])},
                      *this);
            })}}}};
}

// Starts moving as soon as it is called, so the finishing stages wrap it in call(). Otherwise
// merely building a stage, as stages() does, would send the tool home.
void GamePlaySceneSpa::sendHomeSlowly(Node* tool, Vec2 home) {
  if (tool) tool->runAction(MoveTo::create(0.3, home));
}

void GamePlaySceneSpa::bathControlTapped(int k) {
  run(k == 0 ? curtain() : k == 1 ? bathShower() : towelToGirl());
}

// ---------------------------------------------------------------------------------------------
// The body: soap, shower, towel, paste, brush and water.

void GamePlaySceneSpa::beginActivity() {
  run(opening());
}

Stage GamePlaySceneSpa::opening() {
  // Arms the soap alone. The other tools have to wait for the stage before them, which keeps the
  // order of washing fixed.
  return {
      "opening",
      {{0,
        {show(handPointer), loop(rootTimeline, m::clip::itemHints[0]), set(bodyDrags.armed[0])}}}};
}

// Both foam patches full: the soap goes home and the shower calls.
Stage GamePlaySceneSpa::soapDone() {
  // The shower is armed only in the second step, 2 s later, by which time the 0.3 s trip of the
  // soap is long over.
  return {"soapDone",
          {{0,
            {halt(applyParticle), loop(handPointerTimeline, m::clip::handHints[1]),
             restart(endSceneParticle),
             call([this] { sendHomeSlowly(spaItems[0], m::place::soapHome); })}},
           {2,
            {loop(rootTimeline, m::clip::itemHints[1]), set(bodyTaps.armed[0]),
             sound(m::sound::showerStart)}}}};
}

// The shower rinses the foam into drops.
Stage GamePlaySceneSpa::shower() {
  // The button is disarmed in the first step so that a second tap cannot start the stage again.
  // The 3 s wait before the sounds stop equals the length of the four fades, and the towel is
  // armed 1.5 s after that, once bubbles 2 and 3 are there to be rubbed away.
  return {"shower",
          {{0,
            {sound(m::sound::selection),
             replay(rootTimeline, m::frame::spaItems[1], m::clip::ShowerWorking),
             clear(bodyTaps.armed[0])}},
           {0.3333,
            {loopSound(m::sound::showerRun), fadeOut(bubbles[0], 3), fadeOut(bubbles[1], 3),
             fadeIn(bubbles[2], 3), fadeIn(bubbles[3], 3)}},
           {3, {stopSounds(), restart(endSceneParticle)}},
           {1.5,
            {sound(m::sound::towelUse), show(handPointer),
             loop(rootTimeline, m::clip::itemHints[2]), set(bodyDrags.armed[1])}}}};
}

// The drops are gone: the body tools make way for the teeth tools.
Stage GamePlaySceneSpa::towelDone() {
  // The tools are exchanged by the RemoveItem clip before the paste, key 1 of bodyTaps, is armed,
  // so it cannot be tapped while the exchange begins.
  return {"towelDone",
          {{0,
            {halt(applyParticle), loop(handPointerTimeline, m::clip::handHints[2]),
             restart(endSceneParticle),
             call([this] { sendHomeSlowly(spaItems[2], m::place::towelHome); })}},
           {1, {sound(m::sound::brushingStart), play(rootTimeline, m::clip::RemoveItem)}},
           {2.5, {loop(rootTimeline, m::clip::itemHints[3]), set(bodyTaps.armed[1])}}}};
}

// The paste goes on the brush; she opens her mouth.
Stage GamePlaySceneSpa::paste() {
  // The mouth opens on the face timeline in the same step that arms the brush, so she is ready
  // when brushing can start.
  return {"paste",
          {{0,
            {sound(m::sound::selection),
             replay(rootTimeline, m::frame::spaItems[3], m::clip::PasteDroponBrush),
             clear(bodyTaps.armed[1])}},
           {0.5, {sound(m::sound::maskDrop)}},
           {1, {stopSounds(), restart(endSceneParticle)}},
           {1,
            {show(handPointer), sound(m::sound::brushingTeethDone),
             loop(rootTimeline, m::clip::itemHints[4]), set(bodyDrags.armed[2]),
             replay(girlFaceTimeline, m::frame::openMouth, m::clip::OpenMouth)}}}};
}

// The mouth foam is full: the brush goes home and the glass calls.
Stage GamePlaySceneSpa::brushDone() {
  return {"brushDone",
          {{0,
            // The rub area has stopped the sounds, filled the foam and reset its count.
            {hide(teethFoam), halt(applyParticle), call([this] {
               // Each brushing step takes just 1 off the paste's opacity, so some may be left when
               // the foam is full; this clears the rest.
               if (pasteNode) pasteNode->setOpacity(0);
             }),
             loop(handPointerTimeline, m::clip::handHints[3]), restart(endSceneParticle),
             call([this] { sendHomeSlowly(spaItems[4], m::place::brushHome); })}},
           {1.5, {loop(rootTimeline, m::clip::itemHints[5]), set(bodyTaps.armed[2])}}}};
}

// She drinks, gargles and spits; the teeth tools go and the face tools come.
Stage GamePlaySceneSpa::water() {
  // The face timeline goes through CloseMouth and DressUpAni0 and must be put back on the MainAni
  // loop, or her normal expression would not return. The gargling is a looped sound and needs the
  // explicit stop in the following step. The face soap is armed last, after RemoveItem1 and
  // ItemCome have been started in turn.
  return {"water",
          {{0,
            {sound(m::sound::selection),
             replay(rootTimeline, m::frame::spaItems[5], m::clip::DrinkWater),
             clear(bodyTaps.armed[2])}},
           {0.5,
            {hide(bubbles[4]), sound(m::sound::selection),
             play(girlFaceTimeline, m::clip::CloseMouth)}},
           {1.5,
            {stopSounds(), play(girlFaceTimeline, m::clip::DressUpAni0),
             loopSound(m::sound::gargling)}},
           {2.3333,
            {stopSounds(), play(rootTimeline, m::clip::ThrowWater), sound(m::sound::selection)}},
           {1, {loop(girlFaceTimeline, m::clip::MainAni), restart(endSceneParticle)}},
           {2, {play(rootTimeline, m::clip::RemoveItem1)}},
           {1, {play(faceWashTimeline, m::clip::ItemCome)}},
           {1,
            {show(handPointer), loop(faceWashTimeline, m::clip::faceItemHints[0]),
             set(faceDrags.armed[0])}}}};
}

// ---------------------------------------------------------------------------------------------
// The face: soap, water and towel.

Stage GamePlaySceneSpa::faceSoapDone() {
  // Same pattern as soapDone(), but the prompt runs on the face wash timeline and the jug's single
  // flag is set.
  return {"faceSoapDone",
          {{0,
            {halt(applyParticle), loop(handPointerTimeline, m::clip::handHints[4]),
             restart(endSceneParticle), sound(m::sound::faceSoapDone),
             call([this] { sendHomeSlowly(faceItems[0], m::place::soapHome); })}},
           {2,
            {sound(m::sound::showerStart), loop(faceWashTimeline, m::clip::faceItemHints[1]),
             set(faceJug.armed)}}}};
}

// The face version of shower(): foam and drops cross-fade for 3 s, matching the wait before the
// sound stops, and leave faceWater visible for the towel to remove.
Stage GamePlaySceneSpa::faceRinse() {
  return {"faceRinse",
          {{0,
            {sound(m::sound::selection),
             replay(faceWashTimeline, m::frame::faceItems[1], m::clip::ShowerWorking),
             clear(faceJug.armed)}},
           {0.3333, {loopSound(m::sound::showerRun), fadeOut(faceFoam, 3), fadeIn(faceWater, 3)}},
           {3, {stopSounds(), restart(endSceneParticle)}},
           {1.5,
            {sound(m::sound::towelUse), show(handPointer),
             loop(faceWashTimeline, m::clip::faceItemHints[2]), set(faceDrags.armed[1])}}}};
}

// Dry: the clouds sweep the bathroom away and bring the bath, where the curtain opens.
Stage GamePlaySceneSpa::faceDried() {
  return {"faceDried",
          {{0,
            {halt(applyParticle), loop(handPointerTimeline, m::clip::handHints[4]),
             restart(endSceneParticle),
             call([this] { sendHomeSlowly(faceItems[2], m::place::towelHome); })}},
           {1, {play(faceWashTimeline, m::clip::ItemOut)}},
           {1, {play(cloudTimeline, m::clip::CloudMove)}},
           {1, {restart(endSceneParticle), play(rootTimeline, m::clip::ShowBathScene), call([this] {
                  // Both buttons move in the same step that starts ShowBathScene, so their places
                  // change together with the scene.
                  if (nextButton) nextButton->setPosition(m::place::bathNext);
                  if (homeButton) homeButton->setPosition(m::place::bathHome);
                })}},
           {3, {sound(m::sound::sceneReplaced), play(tubTimeline, m::clip::CurtinRemove)}},
           {2.5, {show(bathHandPointer), set(bathItemActive[0])}}}};
}

// ---------------------------------------------------------------------------------------------
// The bath. Its controls react without the selection sound.

Stage GamePlaySceneSpa::curtain() {
  // Clearing the flag first keeps a second tap from replaying the stage. The pop-up is sent away
  // before the hand returns, so the shower is offered only after her request has been shown.
  return {"curtain",
          {{0,
            {clear(bathItemActive[0]), hide(bathHandPointer), parkBathHand(bathHandPointer),
             play(tubTimeline, m::clip::CurtinMove)}},
           {2, {play(tubTimeline, m::clip::GirlPop1)}},
           {0.5, {sound(m::sound::showerStart), play(bathPopUpTimeline, m::clip::PopUpcome1)}},
           {2, {play(bathPopUpTimeline, m::clip::PopUpOut1), play(tubTimeline, m::clip::GirlOut1)}},
           {1, {show(bathHandPointer), set(bathItemActive[1])}}}};
}

Stage GamePlaySceneSpa::bathShower() {
  // Unlike curtain(), this does not show the hand again at the end: the looping TowalAni clip is
  // the prompt for the towel.
  return {"bathShower",
          {{0,
            {clear(bathItemActive[1]), hide(bathHandPointer), parkBathHand(bathHandPointer),
             play(tubTimeline, m::clip::ShowerRun)}},
           {0.5, {loopSound(m::sound::showerRun)}},
           {2, {stopSounds(), restart(endSceneParticle), sound(m::sound::secondShower)}},
           {2, {play(tubTimeline, m::clip::GirlPop2)}},
           {0.5, {sound(m::sound::clothNeeded), play(bathPopUpTimeline, m::clip::PopUpcome2)}},
           {2, {play(bathPopUpTimeline, m::clip::PopUpOut2), play(tubTimeline, m::clip::GirlOut2)}},
           {1, {play(tubTimeline, m::clip::HandTrayCome)}},
           {1, {loop(tubTimeline, m::clip::TowalAni), set(bathItemActive[2])}}}};
}

// The towel goes to her behind the curtain; she comes out dressed, and the overlay comes.
Stage GamePlaySceneSpa::towelToGirl() {
  // The clothes are changed 1.5 s in, and GirlMoveOut starts 2 s after that, so the swap is
  // finished before she appears. This stage arms no control; it ends with handOver().
  return {"towelToGirl",
          {{0,
            {clear(bathItemActive[2]),
             replay(tubTimeline, m::frame::towelOnHand, m::clip::TowalMoveOnHand)}},
           {1, {restart(endSceneParticle)}},
           {0.5, {call([this] { dressBathGirl(); })}},
           {2, {play(tubTimeline, m::clip::GirlMoveOut)}},
           {2.5, Commands{sound(m::sound::comeOutWithTowel)} + completionSparkle()},
           {1.5, {handOver()}}}};
}

// All the switches go into one list run by a single execute(), so bare and dressed parts change
// together. Each arm index hides one node and shows its dressed twin.
void GamePlaySceneSpa::dressBathGirl() {
  Commands dressed = {show(bathDressUpper), show(bathHandDress), hide(bathDressDown)};
  for (int i = 0; i < 6; ++i) {
    dressed.push_back(hide(bathArms[i]));
    dressed.push_back(show(bathArmsDressed[i]));
  }
  execute(dressed, *this);
}

// Builds the stages without running them, with the played ones in order and the two hints last.
// The commands take the node pointers as they are at this moment, so call it after loading. A new
// stage has to be added here by hand.
std::vector<Stage> GamePlaySceneSpa::stages() {
  return {opening(),   soapDone(),   shower(),       towelDone(),    paste(),
          brushDone(), water(),      faceSoapDone(), faceRinse(),    faceDried(),
          curtain(),   bathShower(), towelToGirl(),  bodyToolHint(), faceToolHint()};
}

}  // namespace tumbleberry
