#include "activities/GamePlayScenelast.h"

#include <string>

#include "app/keys/SettingsKeys.h"
#include "assets/manifest/Bedtime.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/ActivityTable.h"
#include "framework/GameServices.h"
#include "framework/NumberedPicture.h"
#include "framework/SceneChange.h"

namespace tumbleberry {

using namespace engine;
namespace m = assets::manifest::bedtime;

namespace {

constexpr int kChoices = assets::manifest::nightwear::kChoices;  // dresses and caps, 1 to 6
constexpr float kPhotoFade = 0.8f;                               // into the photo scene
constexpr double kMaskOnFace = 0.6666;  // the mask's flight, then it is on both faces

Sprite* spriteBelow(Node* parent, const char* path, const char* file) {
  auto* s = dynamic_cast<Sprite*>(parent ? parent->getChildByPath(path) : nullptr);
  if (!s) log::assetError(std::string(file) + ":" + path, "sprite missing");
  return s;
}

}  // namespace

Scene* GamePlayScenelast::createScene() {
  return createSceneFor<GamePlayScenelast>();
}

GamePlayScenelast* GamePlayScenelast::create(PhysicsWorld* world) {
  return createLayer<GamePlayScenelast>(world);
}

const ActivityConfig& GamePlayScenelast::config() const {
  return activityConfig(10);
}

// The skeleton fetches "lastFlower" with its buttons, after the activity's own loading.
bool GamePlayScenelast::init(PhysicsWorld* world) {
  if (!ActivityScene::init(world)) return false;
  if (!layoutParticles.empty()) lastFlowerParticle = layoutParticles[0];
  return true;
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlayScenelast::loadActivity() {
  bindRoom();
  bindCharacters();
  bindBoards();
  bindOverlay();
  wireControls();
  dressForTheNight();
  return true;
}

void GamePlayScenelast::bindRoom() {
  flowerNode = child(m::node::flower);
  flowerTimeline = attachTimeline(flowerNode, m::file::flower);
  execute(loop(flowerTimeline, m::clip::flowerAni), *this);
  popUpNode = child(m::node::popUp);
  popUpTimeline = attachTimeline(popUpNode, m::file::popUp);
  clockBgNode = child(m::node::wallClock);
  clockTimeline = attachTimeline(clockBgNode, m::file::wallClock);
  execute(loop(clockTimeline, m::clip::ClockAni), *this);
  for (int k = 0; k < 3; ++k) stageButtons[k] = child(m::node::stageButtons[k]);
  for (int i = 0; i < 4; ++i) fruitTargets[i] = child(m::node::fruitTargets[i]);
  for (int i = 0; i < 2; ++i) {
    maskMoveSprites[i] = dynamic_cast<Sprite*>(child(m::node::maskMoves[i]));
  }
}

void GamePlayScenelast::bindCharacters() {
  girlNode = child(m::node::girl);
  girlTimeline = attachTimeline(girlNode, m::file::girl);
  execute(loop(girlTimeline, m::clip::Breath), *this);
  girlEyeMask = spriteBelow(girlNode, m::node::girlEyeMask, m::file::girl);
  dressSprite = spriteBelow(girlNode, m::node::girlDress, m::file::girl);
  capSprite = spriteBelow(girlNode, m::node::girlCap, m::file::girl);
  mommyNode = child(m::node::mommy);
  mommyTimeline = attachTimeline(mommyNode, m::file::mommy);
  mommyFaceTimeline = attachTimeline(mommyNode, m::file::mommy);
  execute(loop(mommyTimeline, m::clip::Breath), *this);
  mommyEyeMask = spriteBelow(mommyNode, m::node::mommyEyeMask, m::file::mommy);
}

void GamePlayScenelast::bindBoards() {
  milkNode = child(m::node::milk);
  milkTimeline = attachTimeline(milkNode, m::file::milk);
  if (milkNode) {
    for (int k = 0; k < 3; ++k) milkItems[k] = child(m::node::milkItems[k], milkNode);
    for (int i = 0; i < 4; ++i) fruitNodes[i] = child(m::node::fruits[i], milkNode);
  }
  bookNode = child(m::node::book);
  bookTimeline = attachTimeline(bookNode, m::file::book);
  if (bookNode) bookPage = child(m::node::bookPage, bookNode);
  maskControls.bind(child(m::node::maskGrid), m::node::maskItem, this);
  nightClockNode = child(m::node::nightView);
  nightClockTimeline = attachTimeline(nightClockNode, m::file::nightClock);
  if (nightClockNode) clockNode = child(m::node::clock, nightClockNode);
  for (int i = 0; i < 4; ++i) fruitPauseFrames[i] = m::frame::fruitPause[i];
}

void GamePlayScenelast::bindOverlay() {
  endOverlay = loadLayout(m::file::endOverlay);
  if (!endOverlay) return;
  endOverlay->setPosition(480, 320);
  endOverlay->setAnchorPoint({0.5f, 0.5f});
  endOverlay->setVisible(false);  // until the morning is over
  addChild(endOverlay, 1);
  endOverlayTimeline = attachTimeline(endOverlay, m::file::endOverlay);
  auto part = [](Node* parent, const char* name) {
    Node* n = parent ? parent->getChildByName(name) : nullptr;
    if (!n) log::assetError(std::string(m::file::endOverlay) + ":" + name, "node missing");
    return n;
  };
  Node* card = part(endOverlay, m::node::overlayCard);
  overlayHearts[0] = dynamic_cast<ParticleSystem*>(part(card, m::node::overlayHearts[0]));
  overlayHearts[1] = dynamic_cast<ParticleSystem*>(part(endOverlay, m::node::overlayHearts[1]));
  for (ParticleSystem* hearts : overlayHearts) {
    if (hearts) hearts->stopSystem();
  }
  overlayHome = part(endOverlay, m::node::overlayHome);
  overlayReplay = part(endOverlay, m::node::overlayReplay);
  overlayCapture = part(endOverlay, m::node::overlayCapture);
}

void GamePlayScenelast::wireControls() {
  for (int i = 0; i < 4; ++i) fruits.steps[i] = {fruitNodes[i], {}, {fruitTargets[i]}};
  fruits.on.picked = [this](int i) { pickFruit(i); };
  fruits.on.dragged = [this](int, const TouchPoint& p) {
    if (applyParticle) applyParticle->setPosition(p.layer);
  };
  fruits.on.dropped = [this](int i, int) { run(fruitEaten(i)); };
  fruits.on.released = [this](int i) { releaseFruit(i); };
  maskControls.onItem = [this](int j) { chooseMask(j); };
  maskControls.onClose = [this] { run(maskGridClosed()); };
  setControls({&overlayKeys, &stageControls, &milkControls, &fruits, &page, &maskControls, &clock});
}

// Activity 9 stores the dress from 0 and the cap from 1; a value it never writes (a settings
// file from elsewhere) is logged and she wears the first dress, or no cap.
void GamePlayScenelast::dressForTheNight() {
  int dress = read(keys::dressSelect);
  if (dress < 0 || dress >= kChoices) {
    log::warning("bedtime: DressSelect " + std::to_string(dress) + " is no dress; the first one");
    dress = 0;
  }
  changeTexture(dressSprite, numberedPicture(m::texture::dresses, dress + 1));
  if (!read(keys::capSelectCheck)) return;
  const int cap = read(keys::capSelect);
  if (cap < 1 || cap > kChoices) {
    log::warning("bedtime: CapSelect " + std::to_string(cap) + " is no cap; none");
    return;
  }
  changeTexture(capSprite, numberedPicture(m::texture::caps, cap));
  if (capSprite) capSprite->setVisible(true);
}

// ---------------------------------------------------------------------------------------------
// The opening and the stage buttons.

void GamePlayScenelast::beginActivity() {
  run(opening());
}

Stage GamePlayScenelast::opening() {
  return {"opening",
          {{0, {loop(rootTimeline, m::clip::stageButtonCalls[0]), set(stageButtonReady[0])}}}};
}

Stage GamePlayScenelast::stageButtonPressed(int k) {
  static constexpr const char* kClips[3] = {m::clip::MilkMakingBgCome, m::clip::BookBgCome,
                                            m::clip::NightViewCome};
  Stage s{"stageButton" + std::to_string(k),
          {{0,
            {sound(m::sound::selection), clear(stageButtonReady[k]),
             replay(rootTimeline, m::frame::stageButtons[k], kClips[k])}}}};
  switch (k) {
    case 0:  // the milk table, and the jug waits
      s.then({{1.3333, {loop(milkTimeline, m::clip::jugAni), set(milkItemReady[0])}}});
      break;
    case 1:  // the story book, and the mother invites her to open it
      s.then({{1.3333,
               {sound(m::sound::storyListen), play(mommyFaceTimeline, m::clip::Readingbook1),
                show(handPointer), arm(page)}}});
      break;
    default:  // the lamp goes out and the night runs on the clock
      s.rows[0].commands.push_back(sound(m::sound::lampOffApply));
      s.then({{1.3333,
               {call([this] { moveHand(m::place::handAtClock); }),
                play(clockTimeline, m::clip::ClockAni1), loopSound(m::sound::clockTick),
                play(nightClockTimeline, m::clip::ClockWorking)}},
              {17, {stopSounds(), sound(m::sound::itsMorning), show(handPointer), arm(clock)}}});
      break;
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// Stage 1, the milk: the jug pours, two spoons of sugar go in, she drinks; then the fruits.

Stage GamePlayScenelast::milkItemTapped(int k) {
  static constexpr const char* kClips[3] = {m::clip::MilkDrop, m::clip::SpoonSugarDrop,
                                            m::clip::GirlDrink};
  static constexpr int kFrames[3] = {m::frame::milkDrop, m::frame::sugarDrop, m::frame::girlDrink};
  Stage s{"milkItem" + std::to_string(k),
          {{0,
            {sound(m::sound::selection), clear(milkItemReady[k]),
             replay(milkTimeline, kFrames[k], kClips[k])}}}};
  switch (k) {
    case 0:
      s.then({{0.3333, {loopSound(m::sound::pouring)}},
              {2, {stopSounds()}},
              {1, {loop(milkTimeline, m::clip::SpoonAni), set(milkItemReady[1])}}});
      break;
    case 1:
      s.then({{0.5, {sound(m::sound::sugar)}},
              {0.5, {stopSounds()}},
              {0.5, {sound(m::sound::sugar)}},
              {0.3333, {stopSounds()}},
              {1.3333, {stopSounds()}},
              {1.5, {loop(milkTimeline, m::clip::MilkGlassAni), set(milkItemReady[2])}}});
      break;
    default:
      s.then({{0.5, {sound(m::sound::drink)}},
              {2, {stopSounds()}},
              {1, {restart(endSceneParticle)}},
              {2, {play(milkTimeline, m::clip::RemoveItem)}},
              {1.5, {call([this] { readFruitHomes(); })}},
              {0.5, {loop(milkTimeline, m::clip::fruitAni[0]), set(fruitReady[0])}}});
      break;
  }
  return s;
}

// Where the fruits came to rest on the table: home for a fruit let go on the way.
void GamePlayScenelast::readFruitHomes() {
  for (int i = 0; i < 4; ++i) {
    if (!fruitNodes[i]) continue;
    fruitHomePositions[i] = fruitNodes[i]->getPosition();
    fruits.steps[i].home = fruitHomePositions[i];
  }
}

void GamePlayScenelast::pickFruit(int i) {
  if (pendingFruitHint) stopAction(pendingFruitHint.get());
  pendingFruitHint = nullptr;
  currentFruit = i;
  execute({sound(m::sound::selection), pose(milkTimeline, fruitPauseFrames[i]), show(handPointer),
           call([this, i] {
             if (!applyParticle || !fruitNodes[i]) return;
             applyParticle->setPosition(convertToNodeSpace(worldBox(fruitNodes[i]).center()));
             applyParticle->resetSystem();
           })},
          *this);
}

// Let go away from its face: the fruit is home already; its hint comes back a moment later.
void GamePlayScenelast::releaseFruit(int i) {
  execute(hide(handPointer), *this);
  pendingFruitHint = run(fruitHint(i));
}

Stage GamePlayScenelast::fruitHint(int i) {
  return {
      "fruitHint",
      {{0.5,
        {call([this] { pendingFruitHint = nullptr; }), loop(milkTimeline, m::clip::fruitAni[i])}}}};
}

// Fruits 0 and 1 are the girl's, 2 and 3 her mother's; after the last the milk table goes and
// the story book's button calls.
Stage GamePlayScenelast::fruitEaten(int i) {
  Stage s{"fruitEaten" + std::to_string(i),
          {{0, {hide(handPointer), play(milkTimeline, m::clip::eat[i]), sound(m::sound::eat)}}}};
  if (i < 3) {
    Commands next = {stopSounds(), loop(milkTimeline, m::clip::fruitAni[i + 1]),
                     set(fruitReady[i + 1])};
    if (i == 1) next.insert(next.begin() + 1, call([this] { moveHand(m::place::handAtMommy); }));
    s.then({{0.5, next}});
    return s;
  }
  s.then({{0.5, {stopSounds(), restart(completionParticle), call([this] {
                   moveHand(m::place::handAtBook);
                 })}},
          {2, {play(rootTimeline, m::clip::MilkBgOut)}},
          {1.5, {loop(rootTimeline, m::clip::stageButtonCalls[1]), set(stageButtonReady[1])}}});
  return s;
}

// ---------------------------------------------------------------------------------------------
// Stage 2, the story: the player opens the book, the mother reads for sixteen seconds, then
// the grid of sleeping masks comes (its close key only once a mask is chosen).

Stage GamePlayScenelast::storyRead() {
  return {"storyRead",
          {{0, {hide(handPointer), disarm(page), play(bookTimeline, m::clip::PageTrun1)}},
           {0.5, {loop(mommyFaceTimeline, m::clip::Readingbook2), sound(m::sound::story)}},
           {16,
            {stop(mommyFaceTimeline), play(mommyFaceTimeline, m::clip::Readingbook3),
             restart(endSceneParticle)}},
           {2, {play(rootTimeline, m::clip::BookBgOut)}},
           {1, {play(rootTimeline, m::clip::EyeMaskCome)}},
           {1, {arm(maskControls), clear(maskCloseReady)}}}};
}

void GamePlayScenelast::chooseMask(int index) {
  chosenMask = index + 1;
  const std::string mask = numberedPicture(m::texture::masks, chosenMask);
  for (Sprite* mover : maskMoveSprites) changeTexture(mover, mask);
  run(maskChosen());
}

Stage GamePlayScenelast::maskChosen() {
  return {"maskChosen",
          {{0, {play(rootTimeline, m::clip::eyeMaskMove)}},
           {kMaskOnFace, {call([this] { masksOn(); }), sound(m::sound::maskOn)}}}};
}

// The same mask on both faces; the grid answers again (unless it was closed meanwhile), and
// after the first choice it may be closed.
void GamePlayScenelast::masksOn() {
  const std::string mask = numberedPicture(m::texture::masks, chosenMask);
  for (Sprite* face : {girlEyeMask, mommyEyeMask}) {
    changeTexture(face, mask);
    if (face) face->setVisible(true);
  }
  if (!maskPageReady[0]) return;  // the grid is on its way out
  maskControls.setItemsActive(true);
  if (firstMaskChoice) {
    firstMaskChoice = false;
    maskCloseReady = true;
    if (maskGridClose) maskGridClose->setVisible(true);
  }
}

Stage GamePlayScenelast::maskGridClosed() {
  return {"maskGridClosed",
          {{0, {play(rootTimeline, m::clip::EyeMaskGridRemove)}},
           {1, {restart(endSceneParticle)}},
           {2,
            {sound(m::sound::lampOff), loop(rootTimeline, m::clip::stageButtonCalls[2]),
             set(stageButtonReady[2])}}}};
}

// ---------------------------------------------------------------------------------------------
// Stage 3, the night runs on the clock (stageButtonPressed(2)); a tap on it brings the morning.

Stage GamePlayScenelast::morning() {
  return {"morning",
          {{0, {hide(handPointer), disarm(clock), play(rootTimeline, m::clip::RemoveNightView)}},
           {1.5, {hide(girlEyeMask), hide(mommyEyeMask), play(popUpTimeline, m::clip::PopUpcome)}},
           {2, {sound(m::sound::morningPopUp)}},
           {8, {play(popUpTimeline, m::clip::PopUpOut)}},
           {2, {restart(lastFlowerParticle), sound(m::sound::starParticlesShow)}},
           {2, {call([this] { completionendShow(); })}}}};
}

void GamePlayScenelast::moveHand(Vec2 to) {
  if (handPointer) handPointer->setPosition(to);
}

// ---------------------------------------------------------------------------------------------
// The closing overlay: home to the map (its hand back at the first activity), replay afresh,
// or the photo.

void GamePlayScenelast::completionendShow() {
  if (!endOverlay) return;
  endOverlay->setVisible(true);
  endShown_ = true;
  run(endOverlayComes());
}

Stage GamePlayScenelast::endOverlayComes() {
  return {"endOverlayComes",
          {{0,
            {hide(homeButton), hide(cameraButton), call([this] { hideSoundBtn(); }),
             play(endOverlayTimeline, m::clip::inComingGE), arm(overlayKeys)}},
           {0.6666, {sound(m::sound::congratulation), restart(overlayHearts[0]), call([this] {
                       ExplosionParticalPlay();
                     })}},
           {0.15, {sound(m::sound::gameCompleted), restart(overlayHearts[1])}}}};
}

void GamePlayScenelast::overlayKeyTouched(int k) {
  EventDispatcher& events = Director::instance().eventDispatcher();
  switch (k) {
    case 0:
      events.removeEventListenersForTarget(this);
      write(keys::handPointerPosition, config().homeHandPointer);
      leaveFor(sceneFactories().selection(), "the activity map");
      break;
    case 1:
      events.removeEventListenersForTarget(this);
      leaveFor(createScene(), "activity 10");
      break;
    default:
      disableSceneTouch();
      events.removeEventListenersForTarget(this);
      forwardButtonTapped();
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// The photo: the camera at any time before the overlay, or the overlay's capture. Touches and
// listeners are off from the tap on; a failed capture gives them back with everything else.

void GamePlayScenelast::cameraTouched() {
  if (!cameraButton || !cameraButton->isVisible()) return;  // gone with the closing overlay
  disableSceneTouch();
  Director::instance().eventDispatcher().removeEventListenersForTarget(this);
  forwardButtonTapped();
}

void GamePlayScenelast::forwardButtonTapped() {
  snapShot.take({.home = homeButton,
                 .camera = cameraButton,
                 .frame = frameSprite,
                 .overlay = endOverlay,
                 .soundButton = true,
                 .fullHeight = true},
                [this](bool succeeded, const std::string& path) { onScreenShot(succeeded, path); });
}

void GamePlayScenelast::onScreenShot(bool succeeded, const std::string&) {
  if (succeeded) {
    leaveForThePhoto();
    return;
  }
  snapShot.restoreAfter(SnapShot::kFailedSeconds, [this] { resumeTouches(); });
}

// The night's ticking or the overlay's voice must not follow the player into the photo.
void GamePlayScenelast::leaveForThePhoto() {
  const auto& makePhoto = sceneFactories().photo;
  if (Scene* photo = builtOrNull(makePhoto ? makePhoto() : nullptr, "the photo scene")) {
    stopAllActions();
    stopAllEffect();
    Director::instance().replaceSceneWithFade(photo, kPhotoFade);
    return;
  }
  snapShot.restoreAfter(SnapShot::kFailedSeconds, [this] { resumeTouches(); });
}

// ---------------------------------------------------------------------------------------------
// The sparkle stops as the finger moves (a dragged fruit carries its own); a fruit let go on
// the way goes home (the drag control), and the trail stops.

void GamePlayScenelast::activityTouchMoved(const TouchPoint& p) {
  if (!tapParticle) return;
  tapParticle->setPosition(p.layer);
  tapParticle->stopSystem();
}

void GamePlayScenelast::activityTouchEnded(const TouchPoint&) {
  if (applyParticle) applyParticle->stopSystem();
}

std::vector<Stage> GamePlayScenelast::stages() {
  std::vector<Stage> all = {opening(), storyRead(),  maskChosen(),     maskGridClosed(),
                            morning(), fruitHint(0), endOverlayComes()};
  for (int k = 0; k < 3; ++k) {
    all.push_back(stageButtonPressed(k));
    all.push_back(milkItemTapped(k));
  }
  for (int i = 0; i < 4; ++i) all.push_back(fruitEaten(i));
  return all;
}

}  // namespace tumbleberry
