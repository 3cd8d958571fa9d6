#include "activities/GamePlaySceneSleeping.h"

#include <cstdlib>
#include <string>

#include "app/keys/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/ActivityTable.h"
#include "framework/NumberedPicture.h"

namespace tumbleberry {

using namespace engine;
namespace m = assets::manifest::sleeping;

Scene* GamePlaySceneSleeping::createScene() {
  return createSceneFor<GamePlaySceneSleeping>();
}

GamePlaySceneSleeping* GamePlaySceneSleeping::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneSleeping>(world);
}

const ActivityConfig& GamePlaySceneSleeping::config() const {
  return activityConfig(9);
}

// The skeleton fetched the hands and the particle nodes in its row's order: the phone's hand,
// the puff's, the music box's; "shineStar", "CapStar".
bool GamePlaySceneSleeping::init(PhysicsWorld* world) {
  if (!ActivityScene::init(world)) return false;
  if (hands.size() == 3) {
    btnHandPointer = hands[1].node;
    btnHandPointerTimeline = hands[1].timeline;
    sleepHandPointer = hands[2].node;
    sleepHandPointerTimeline = hands[2].timeline;
  }
  if (layoutParticles.size() == 2) {
    shineStarParticle = layoutParticles[0];
    capStarParticle = layoutParticles[1];
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneSleeping::loadActivity() {
  storeDefaultChoices();
  bindRoom();
  bindGirl();
  bindStages();
  wireControls();
  return true;
}

// Nothing chosen yet: bedtime shows the first dress and no cap unless a choice replaces them.
void GamePlaySceneSleeping::storeDefaultChoices() {
  write(keys::dressSelect, 0);
  write(keys::capSelect, 0);
  write(keys::capSelectCheck, false);
}

void GamePlaySceneSleeping::bindRoom() {
  flowerNode = child(m::node::flower);
  flowerTimeline = attachTimeline(flowerNode, m::file::flower);
  execute(loop(flowerTimeline, m::clip::flowerAni), *this);
  mommyNode = child(m::node::mommy);
  mommyTimeline = attachTimeline(mommyNode, m::file::mommy);
  execute(loop(mommyTimeline, m::clip::Breath), *this);
  for (int k = 0; k < 5; ++k) stageButtons[k] = child(m::node::stageButtons[k]);
  shineNode = child(m::node::shine);
  shineTimeline = attachTimeline(shineNode, m::file::shine);
  faceMask = child(m::node::faceMask);
}

void GamePlaySceneSleeping::bindGirl() {
  girlNode = child(m::node::girl);
  if (!girlNode) return;
  girlTimeline = attachTimeline(girlNode, m::file::girl);
  girlFaceTimeline = attachTimeline(girlNode, m::file::girl);
  execute({loop(girlTimeline, m::clip::Breath), loop(girlFaceTimeline, m::clip::MainAni)}, *this);
  auto sprite = [&](const char* path) -> Sprite* {
    auto* s = dynamic_cast<Sprite*>(girlNode->getChildByPath(path));
    if (!s) log::assetError(std::string(m::file::girl) + ":" + path, "sprite missing");
    return s;
  };
  dressSprite = sprite(m::node::dress);
  capSprite = sprite(m::node::cap);
}

void GamePlaySceneSleeping::bindStages() {
  mobilePopNode = child(m::node::mobilePop);
  mobilePopTimeline = attachTimeline(mobilePopNode, m::file::mobilePop);
  phoneNode = child(m::node::phone);
  phoneTimeline = attachTimeline(phoneNode, m::file::phone);
  if (phoneNode) {
    for (int k = 0; k < 4; ++k) phoneKeys[k] = child(m::node::phoneKeys[k], phoneNode);
  }
  dressControls.bind(child(m::node::dressGrid), m::node::dressItem, this);
  capControls.bind(child(m::node::capGrid), m::node::capItem, this);
  dressMoveSprite = dynamic_cast<Sprite*>(child(m::node::dressMove));
  capMoveSprite = dynamic_cast<Sprite*>(child(m::node::capMove));
  musicNode = child(m::node::music);
  musicTimeline = attachTimeline(musicNode, m::file::music);
  if (musicNode) {
    for (int k = 0; k < 4; ++k) musicKeys[k] = child(m::node::musicKeys[k], musicNode);
  }
}

void GamePlaySceneSleeping::wireControls() {
  puff.steps[0] = {stageButtons[1], m::place::puffHome, {}, &powder};
  puff.sound = this;
  powder.patches = {{faceMask, faceMask}};
  puff.on.picked = [this](int) { pickPuff(); };
  puff.on.dragged = [this](int, const TouchPoint& p) {
    if (applyParticle) applyParticle->setPosition(p.layer);
  };
  puff.on.rubbed = [this](int) { run(faceShines()); };
  puff.on.released = [this](int) { releasePuff(); };
  dressControls.onItem = [this](int i) { chooseDress(i); };
  dressControls.onClose = [this] { run(dressGridClosed()); };
  capControls.onItem = [this](int i) { chooseCap(i); };
  capControls.onClose = [this] { run(capGridClosed()); };
  setControls({&stageTaps, &puff, &phone, &dressControls, &capControls, &music});
}

void GamePlaySceneSleeping::beginActivity() {
  run(opening());
}

Stage GamePlaySceneSleeping::opening() {
  return {"opening",
          {{0,
            {sound(m::sound::cellPhoneUse), loop(rootTimeline, m::clip::stageButtonCalls[0]),
             set(stageButtonReady[0])}}}};
}

// ---------------------------------------------------------------------------------------------
// The stage buttons: each brings its stage in and, a moment later, lets it react. Button 1,
// the puff, is picked up instead (below).

void GamePlaySceneSleeping::stageButtonTouched(int k) {
  if (k == 1) return;  // the puff is a drag item; its button never arms here
  run(stageButtonPressed(k));
}

Stage GamePlaySceneSleeping::stageButtonPressed(int k) {
  // Button 1 (the puff) has no stage of its own here: it is picked up.
  static constexpr const char* kClips[5] = {m::clip::MobileBgCome, "", m::clip::CoatGridCome,
                                            m::clip::CapGridCome, m::clip::MusiceBgCome};
  Stage s{"stageButton" + std::to_string(k),
          {{0,
            {sound(m::sound::selection), clear(stageButtonReady[k]),
             replay(rootTimeline, m::frame::stageButtons[k], kClips[k])}}}};
  switch (k) {
    case 0:
      s.then({{1.3333, {show(handPointer), set(phoneKeyReady[0])}}});
      break;
    case 2:
      s.then({{1, {arm(dressControls)}}});
      break;
    case 3:
      s.then({{1, {arm(capControls)}}});
      break;
    default:
      s.then({{1.3333, {show(sleepHandPointer), arm(music)}}});
      break;
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// Stage 0, the phone: three number keys in turn, then the call; the girl says good night to
// her friend, who answers in the phone's bubble.

void GamePlaySceneSleeping::phoneKeyTouched(int k) {
  run(k < 3 ? numberDialled(k) : callPlaced());
}

Stage GamePlaySceneSleeping::numberDialled(int k) {
  const Vec2 next = m::place::handAfterKey[k];
  return {"numberDialled" + std::to_string(k),
          {{0,
            {sound(m::sound::buttonsPressed), clear(phoneKeyReady[k]), hide(handPointer),
             call([this, k] { dialledKey = k; }), play(phoneTimeline, m::clip::DailNo[k]),
             call([this, next] {
               if (handPointer) handPointer->setPosition(next);
             })}},
           {1, {show(handPointer), set(phoneKeyReady[k + 1])}}}};
}

Stage GamePlaySceneSleeping::callPlaced() {
  return {
      "callPlaced",
      {{0,
        {sound(m::sound::buttonsPressed), clear(phoneKeyReady[3]), hide(handPointer),
         loop(phoneTimeline, m::clip::DailNo[3])}},
       {1.5,
        {stop(phoneTimeline), pose(phoneTimeline, m::frame::phoneConnected),
         play(rootTimeline, m::clip::MobilePopUpCome)}},
       {1,
        {stop(girlFaceTimeline), loop(girlFaceTimeline, m::clip::lipAni),
         sound(m::sound::girlOnThePhone)}},
       {4,
        {stopSounds(), stop(girlFaceTimeline), pose(girlFaceTimeline, m::frame::girlListening),
         play(mobilePopTimeline, m::clip::lipAni), sound(m::sound::friendOnThePhone)}},
       {7, {stopSounds(), restart(endSceneParticle)}},
       {2, {play(rootTimeline, m::clip::MobilePopOut)}},
       {1.3333,
        {show(btnHandPointer), loop(rootTimeline, m::clip::stageButtonCalls[1]), set(puffReady)}}}};
}

// ---------------------------------------------------------------------------------------------
// Stage 1, the puff: stage button 1 is picked up and rubbed over the girl's face until the
// powder passes 239 (one step per move over the face); let go, it goes home and keeps what it
// did.

void GamePlaySceneSleeping::pickPuff() {
  cancel(pendingPuffHint);
  execute({sound(m::sound::selection), pose(rootTimeline, m::frame::stageButtons[1]),
           hide(btnHandPointer)},
          *this);
  if (applyParticle && stageButtons[1]) {
    applyParticle->setPosition(stageButtons[1]->getPosition());
    applyParticle->resetSystem();
  }
}

void GamePlaySceneSleeping::releasePuff() {
  execute(show(btnHandPointer), *this);
  pendingPuffHint = run(puffHint());
}

Stage GamePlaySceneSleeping::puffHint() {
  return {"puffHint",
          {{0.5,
            {call([this] { pendingPuffHint = nullptr; }),
             loop(rootTimeline, m::clip::stageButtonCalls[1])}}}};
}

// The powder is on (the rub area has set it to 255 and stopped every sound).
Stage GamePlaySceneSleeping::faceShines() {
  Node* puffNode = stageButtons[1];
  return {"faceShines",
          {{0,
            {clear(puffReady), clear(puffDragging), call([puffNode] {
               if (puffNode) puffNode->setPosition(m::place::puffHome);
             }),
             play(shineTimeline, m::clip::ShineAni)}},
           {2, {restart(endSceneParticle)}},
           {2,
            {sound(m::sound::nightDressWear), loop(rootTimeline, m::clip::stageButtonCalls[2]),
             set(stageButtonReady[2])}}}};
}

// ---------------------------------------------------------------------------------------------
// The grids: the chosen dress or cap flies onto the girl and is stored for bedtime; the player
// may choose again until the grid is closed, and the last choice stays on.

Command GamePlaySceneSleeping::praise() {
  return call([this] { playEffect(m::sound::sleepDress[lrand48() % 3], false); });
}

void GamePlaySceneSleeping::chooseDress(int index) {
  chosenDress = index + 1;
  changeTexture(dressMoveSprite, numberedPicture(m::texture::dresses, chosenDress));
  run(dressChosen());
}

Stage GamePlaySceneSleeping::dressChosen() {
  return {"dressChosen",
          {{0, {play(rootTimeline, m::clip::CoatMove)}},
           {0.6666,
            {call([this] {
               changeTexture(dressSprite, numberedPicture(m::texture::dresses, chosenDress));
             }),
             restart(shineStarParticle), sound(m::sound::wearDress),
             call([this] { write(keys::dressSelect, chosenDress - 1); })}},
           // Every item reacts again, unless the grid was closed meanwhile.
           {1, {praise(), call([this] {
                  if (dressCloseReady) dressControls.setItemsActive(true);
                })}}}};
}

Stage GamePlaySceneSleeping::dressGridClosed() {
  return {"dressGridClosed",
          {{0, {play(rootTimeline, m::clip::CoatGridRemove)}},
           {1, {restart(completionParticle)}},
           {1,
            {sound(m::sound::nightCap), loop(rootTimeline, m::clip::stageButtonCalls[3]),
             set(stageButtonReady[3])}}}};
}

void GamePlaySceneSleeping::chooseCap(int index) {
  chosenCap = index + 1;
  changeTexture(capMoveSprite, numberedPicture(m::texture::caps, chosenCap));
  run(capChosen());
}

Stage GamePlaySceneSleeping::capChosen() {
  return {
      "capChosen",
      {{0, {play(rootTimeline, m::clip::CapMove)}},
       {0.6666,
        {call([this] { changeTexture(capSprite, numberedPicture(m::texture::caps, chosenCap)); }),
         show(capSprite), restart(capStarParticle), call([this] {
           write(keys::capSelect, chosenCap);
           write(keys::capSelectCheck, true);
         }),
         stop(girlFaceTimeline), play(girlFaceTimeline, m::clip::CapAni),
         sound(m::sound::wearDress)}},
       {1.5, {praise(), loop(girlFaceTimeline, m::clip::MainAni), call([this] {
                if (capCloseReady) capControls.setItemsActive(true);
              })}}}};
}

Stage GamePlaySceneSleeping::capGridClosed() {
  return {"capGridClosed",
          {{0, {play(rootTimeline, m::clip::CapGridRemove)}},
           {1, {restart(endSceneParticle)}},
           {1,
            {sound(m::sound::playMusic), loop(rootTimeline, m::clip::stageButtonCalls[4]),
             set(stageButtonReady[4])}}}};
}

// ---------------------------------------------------------------------------------------------
// Stage 4, the music box: each tune key plays its lullaby as the background music (the keys
// stay ready, so tunes can be switched); the finish key brings the game's own music back and
// ends the activity.

void GamePlaySceneSleeping::musicKeyTouched(int k) {
  if (k < 3) {
    playTune(k);
    return;
  }
  run(musicFinished());
}

void GamePlaySceneSleeping::playTune(int k) {
  stopbackGroundMusic();
  playbackGroundMusic(m::sound::tunes[k]);
  currentTune = k;
  execute(play(musicTimeline, m::clip::Press[k]), *this);
  musicKeyPressed[k] = true;
}

Stage GamePlaySceneSleeping::musicFinished() {
  return {
      "musicFinished",
      {{0,
        {disarm(music), call([this] {
           stopbackGroundMusic();
           playbackGroundMusic(m::sound::gameMusic);
         }),
         hide(sleepHandPointer), stop(musicTimeline), pose(musicTimeline, m::frame::musicKeysAway),
         play(musicTimeline, m::clip::Removebtn)}},
       {1, completionSparkle()},
       {2, {handOver()}}}};
}

// The key let go rises again; the puff's sparkle stops with the finger.
void GamePlaySceneSleeping::activityTouchEnded(const TouchPoint&) {
  if (applyParticle) applyParticle->stopSystem();
  if (musicKeyPressed[currentTune]) {
    musicKeyPressed[currentTune] = false;
    execute(play(musicTimeline, m::clip::Unpress[currentTune]), *this);
  }
}

void GamePlaySceneSleeping::cancel(RefPtr<Action>& pending) {
  if (pending) stopAction(pending.get());
  pending = nullptr;
}

std::vector<Stage> GamePlaySceneSleeping::stages() {
  std::vector<Stage> all = {opening(),    callPlaced(),    puffHint(),
                            faceShines(), dressChosen(),   dressGridClosed(),
                            capChosen(),  capGridClosed(), musicFinished()};
  for (int k : {0, 2, 3, 4}) all.push_back(stageButtonPressed(k));
  for (int k = 0; k < 3; ++k) all.push_back(numberDialled(k));
  return all;
}

}  // namespace tumbleberry
