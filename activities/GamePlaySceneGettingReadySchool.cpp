/*
 * Plays a dressing activity in five parts: mending broken glasses, choosing new ones, choosing a
 * dress and shoes, braiding the girl's hair, and spraying perfume. Stage builders return lists of
 * timed steps without running them. Touch handlers record the choice or count first, then hand a
 * stage to run(). The parts are chained through arming: a stage ends by arming the control whose
 * handler starts the next one, so a lost arming command would leave the player stuck. Delays count
 * from the previous step, and most scenery moves are clips on the shared rootTimeline.
 */
#include "activities/GamePlaySceneGettingReadySchool.h"

#include <cstdlib>
#include <string>

#include "assets/manifest/GettingReadySchool.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/ActivityTable.h"
#include "framework/NumberedPicture.h"

namespace tumbleberry {

using namespace engine;
namespace m = assets::manifest::gettingready;

Scene* GamePlaySceneGettingReadySchool::createScene() {
  return createSceneFor<GamePlaySceneGettingReadySchool>();
}

GamePlaySceneGettingReadySchool* GamePlaySceneGettingReadySchool::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneGettingReadySchool>(world);
}

const ActivityConfig& GamePlaySceneGettingReadySchool::config() const {
  return activityConfig(3);
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneGettingReadySchool::loadActivity() {
  // The bind calls must come before wireControls(), which copies node pointers out of stepButtons
  // and perfumeBottle. Wired earlier, the controls would not get the nodes found here.
  bindRoom();
  bindGirl();
  bindBoards();
  bindGrids();
  wireControls();
  snapShot.loadCard(m::file::snapShot, 3);
  return true;
}

void GamePlaySceneGettingReadySchool::bindRoom() {
  flowerNode = child(m::node::flower);
  flowerTimeline = attachTimeline(flowerNode, m::file::flower);
  // execute() carries out commands on the spot, while run() starts a Stage with its own timing.
  // The idle loops need no timing, so they start during loading.
  execute(loop(flowerTimeline, m::clip::flowerAni), *this);
  // Five buttons share one array but not one control: 0 to 3 are tapped, while 4 is the item
  // dragged in the perfume part.
  for (int i = 0; i < 5; ++i) stepButtons[i] = child(m::node::stepButtons[i]);
  // These nodes serve as position markers: starTo() moves a completion star to one of them before
  // the star bursts.
  for (int i = 0; i < 3; ++i) dummyNodes[i] = child(m::node::dummies[i]);
  mommyNode = child(m::node::mommy);
  // Two timelines from the same file are attached to one node so that two clips can run side by
  // side: the body one loops the breathing while faceLoop() plays on the other. The girl is set up
  // the same way.
  mommyBodyTimeline = attachTimeline(mommyNode, m::file::mommy);
  mommyFaceTimeline = attachTimeline(mommyNode, m::file::mommy);
  execute(loop(mommyBodyTimeline, m::clip::Breath), *this);
  perfumeBottle = child(m::node::perfume);
  perfumeTimeline = attachTimeline(perfumeBottle, m::file::perfume);
  handIndicator = child(m::node::handIndicator);
  // It sparkles only when the braids are done.
  tailParticle = particleChild(m::node::tailParticle);
  if (tailParticle) tailParticle->stopSystem();
}

void GamePlaySceneGettingReadySchool::bindGirl() {
  girlNode = child(m::node::girl);
  if (!girlNode) return;
  girlBodyTimeline = attachTimeline(girlNode, m::file::girl);
  girlFaceTimeline = attachTimeline(girlNode, m::file::girl);
  execute(loop(girlBodyTimeline, m::clip::Breath), *this);
  // Finds a sprite in two hops, first the sub-node of the girl and then the path below it. A
  // missing node at either hop, or a node that is not a Sprite, gives null and logs an asset error
  // naming the file and both path parts.
  auto sprite = [&](const char* under, const char* path) -> Sprite* {
    Node* from = girlNode->getChildByPath(under);
    auto* s = dynamic_cast<Sprite*>(from ? from->getChildByPath(path) : nullptr);
    if (!s) {
      log::assetError(std::string(m::file::girl) + ":" + under + "/" + path, "sprite missing");
    }
    return s;
  };
  coatBodyPart = sprite(m::node::girlBody, m::node::coatBody);
  lowerDressPart = sprite(m::node::girlBody, m::node::lowerDress);
  leftArmTopPart = sprite(m::node::girlBody, m::node::arms[0]);
  leftArmCenterPart = sprite(m::node::girlBody, m::node::arms[1]);
  rightArmTopPart = sprite(m::node::girlBody, m::node::arms[2]);
  rightArmCenterPart = sprite(m::node::girlBody, m::node::arms[3]);
  glassesPart = sprite(m::node::girlBody, m::node::glassesPart);
  hairTailA = sprite(m::node::girlBody, m::node::hairTailA);
  hairTailB = sprite(m::node::girlBody, m::node::hairTailB);
  // The shoes are looked up below girlMain, unlike the other parts, which sit below girlBody.
  leftShoePart = sprite(m::node::girlMain, m::node::shoes[0]);
  rightShoePart = sprite(m::node::girlMain, m::node::shoes[1]);
}

void GamePlaySceneGettingReadySchool::bindBoards() {
  glassesBoard = child(m::node::glassesBoard);
  glassesTimeline = attachTimeline(glassesBoard, m::file::glasses);
  if (glassesBoard) {
    for (int i = 0; i < 4; ++i) {
      Node* piece = child(m::node::glassPieces[i], glassesBoard);
      glassShadows[i] = child(m::node::glassShadows[i], glassesBoard);
      // One index ties everything about a piece together: its node, the home it returns to, its
      // shadow as the sole drop target, and in pieceJoined() its Apply clip. Reordering one of
      // these tables alone would pair a piece with the wrong shadow or clip.
      glassPieces.steps[i] = {piece, m::place::glassPieceHomes[i], {glassShadows[i]}};
    }
  }
  tailBoard = child(m::node::tailBoard);
  tailTimeline = attachTimeline(tailBoard, m::file::tail);
  if (tailBoard) tailNode = child(m::node::tail, tailBoard);
}

void GamePlaySceneGettingReadySchool::bindGrids() {
  glassesControls.bind(child(m::node::glassesGrid), m::node::glassesItem, this);
  coatControls.bind(child(m::node::coatGrid), m::node::dressItem, this);
  shoesControls.bind(child(m::node::shoesGrid), m::node::shoesItem, this);
  glassesMoving = dynamic_cast<Sprite*>(child(m::node::glassesMoving));
  dressMoving = dynamic_cast<Sprite*>(child(m::node::dressMoving));
  shoesMoving = dynamic_cast<Sprite*>(child(m::node::shoesMoving));
}

void GamePlaySceneGettingReadySchool::wireControls() {
  // Only the first four buttons join the tap group. The fifth goes to the perfume drag below, with
  // the bottle as its drop target.
  for (int i = 0; i < 4; ++i) steps.nodes[i] = stepButtons[i];
  perfume.steps[0] = {stepButtons[4], m::place::perfumeHome, {perfumeBottle}};
  perfume.on.picked = [this](int) { pickPerfume(); };
  perfume.on.dropped = [this](int, int) { run(perfumeSprayed()); };
  // The running hint is kept so that pickPerfume() can stop it if the item is picked up again
  // before the hint appears. The glass pieces do the same through releasePiece() and pickPiece().
  perfume.on.released = [this](int) { pendingPerfumeHint = run(perfumeHint()); };
  glassPieces.on.picked = [this](int i) { pickPiece(i); };
  // The second argument, the target, is ignored because a piece has just one.
  glassPieces.on.dropped = [this](int i, int) { run(pieceJoined(i)); };
  glassPieces.on.released = [this](int i) { releasePiece(i); };
  glassesControls.onItem = [this](int i) { chooseGlasses(i); };
  glassesControls.onClose = [this] { run(glassesGridClosed()); };
  coatControls.onItem = [this](int i) { chooseDress(i); };
  coatControls.onClose = [this] { run(dressGridClosed()); };
  shoesControls.onItem = [this](int i) { chooseShoes(i); };
  shoesControls.onClose = [this] { run(shoesGridClosed()); };
  setControls(
      {&steps, &perfume, &glassPieces, &glassesControls, &coatControls, &shoesControls, &tail});
}

// ---------------------------------------------------------------------------------------------
// The opening: the first step button calls once the opening delay is over, and from the start
// the girl and her mother look round every seven and a half seconds.

void GamePlaySceneGettingReadySchool::onEnterTransitionDidFinish() {
  ActivityScene::onEnterTransitionDidFinish();
  run(faceLoop(girlFaceTimeline));
  run(faceLoop(mommyFaceTimeline));
}

void GamePlaySceneGettingReadySchool::beginActivity() {
  run(opening());
}

// The calling clip and the arming share a step, so the button accepts taps from the moment it
// starts calling for them.
Stage GamePlaySceneGettingReadySchool::opening() {
  return {"opening",
          {{0, {loop(rootTimeline, m::clip::stepButtonCalls[0]), set(stepButtonActive[0])}}}};
}

Stage GamePlaySceneGettingReadySchool::faceLoop(Timeline* face) {
  // The empty second step only holds time: 0.5 s before the clip plus 7 s after it starts give the
  // 7.5 s period, and the final true makes the stage repeat.
  return {"faceLoop", {{0.5, {play(face, m::clip::MainAni)}}, {7, {}}}, true};
}

// The step buttons 0 to 3: each brings its stage in and, a moment later, lets it react.
Stage GamePlaySceneGettingReadySchool::stepButtonPressed(int index) {
  // Both tables are read with the button's index, so entry i of each must belong to the same
  // button. The glasses grid has no entry because pieceJoined() brings it in after the last piece.
  static constexpr const char* kClips[4] = {m::clip::GlassBgShow, m::clip::ButtonGridRemove1,
                                            m::clip::ButtonGridRemove2, m::clip::TailBgShow};
  static constexpr int kFrames[4] = {m::frame::glassBgShow, m::frame::dressGrid,
                                     m::frame::shoesGrid, m::frame::tailBgShow};
  // Expects an index from 0 to 3. The button is disarmed in the first step, so a second tap cannot
  // start the same stage again while the clip plays.
  Stage s{"stepButton" + std::to_string(index),
          {{0,
            {sound(m::sound::selection), clear(stepButtonActive[index]),
             replay(rootTimeline, kFrames[index], kClips[index])}}}};
  switch (index) {
    case 0:  // the glasses break, and the first piece waits
      s.then({{1, {sound(m::sound::glassBroken), play(glassesTimeline, m::clip::glassesBroken)}},
              {1, {loop(glassesTimeline, m::clip::glassAni[0]), set(glassPieceActive[0])}}});
      break;
    case 1:
      // The grid takes touches only 2 s after the tap, which leaves the clip time to bring it in.
      // The shoes grid waits equally long.
      s.then({{2, {arm(coatControls)}}});
      break;
    case 2:
      s.then({{2, {arm(shoesControls)}}});
      break;
    default:
      s.then({{1.3333, {show(handPointer), arm(tail)}}});
      break;
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// Stage 1, the glasses: four pieces in order, each dropped onto its own shadow.

void GamePlaySceneGettingReadySchool::pickPiece(int piece) {
  // Must come before the pose: a hint still waiting would otherwise start its loop on the same
  // glassesTimeline while the piece is being dragged.
  cancel(pendingPieceHint);
  lastGlassPiece = piece;
  execute({sound(m::sound::selection), pose(glassesTimeline, m::frame::glassPieceFrames[piece]),
           show(glassShadows[piece])},
          *this);
}

// Let go away from its shadow: the piece is home already; its hint comes back a moment later.
void GamePlaySceneGettingReadySchool::releasePiece(int piece) {
  execute(hide(glassShadows[piece]), *this);
  pendingPieceHint = run(pieceHint(piece));
}

Stage GamePlaySceneGettingReadySchool::pieceHint(int piece) {
  // The step first forgets its own pending action, because the wait is over. A non-null
  // pendingPieceHint therefore means a hint that has not shown yet, which is what cancel() relies
  // on. perfumeHint() follows the same rule.
  return {"pieceHint",
          {{0.5,
            {call([this] { pendingPieceHint = nullptr; }),
             loop(glassesTimeline, m::clip::glassAni[piece])}}}};
}

// Locks a piece in place and moves on to the next. Dropping piece 0 starts the hint for piece 1
// and arms it 1 s later. Dropping piece 3 leads to the grid instead: 1 s to the move, 1 s to the
// glasses on her nose, 2 s to the grid clip and 1 s to arming, 5 s in all.
Stage GamePlaySceneGettingReadySchool::pieceJoined(int piece) {
  Node* node = glassPieces.steps[piece].item;
  // The random pick sits inside call(), so it is made when the step plays and not when the stage
  // is built. The remainder is 0 to 3, so the sound table needs at least four entries.
  const Command praise =
      call([this] { playEffect(m::sound::whenJoinPieces[lrand48() % 4], false); });
  const bool last = piece == 3;
  // Only the chosen branch of the conditional is evaluated, so piece + 1 is never used as an index
  // for the last piece, where it would be 4 and past the end.
  Stage s{"pieceJoined" + std::to_string(piece),
          {{0,
            {hide(glassShadows[piece]), hide(node), play(glassesTimeline, m::clip::Apply[piece]),
             sound(m::sound::joinPieces)}},
           {1, last ? Commands{praise, play(glassesTimeline, m::clip::GlassesMoveOn)}
                    : Commands{praise, loop(glassesTimeline, m::clip::glassAni[piece + 1]),
                               set(glassPieceActive[piece + 1])}}}};
  if (last) {
    // The mended pair goes onto her nose, and the grid of new ones comes.
    s.then({{1, {restart(endSceneParticle), show(glassesPart)}},
            {2, {play(rootTimeline, m::clip::ButtonGridRemove)}},
            {1, {arm(glassesControls)}}});
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// The grids: the chosen item flies onto the girl, its star bursts where it lands, and the
// player may choose again until the grid is closed; the last choice stays on.

void GamePlaySceneGettingReadySchool::starTo(int star, int dummy) {
  // The marker's position is copied as it is, with no conversion between parents, so star and
  // marker have to share a coordinate space. If either is missing, the star stays where it was.
  if (completionStars[star] && dummyNodes[dummy]) {
    completionStars[star]->setPosition(dummyNodes[dummy]->getPosition());
  }
}

void GamePlaySceneGettingReadySchool::chooseGlasses(int index) {
  // Items count from 0 but pictures from 1: tapping item 2 stores 3 and loads picture 3. The
  // flying sprite gets its texture before the stage starts, so the move already shows the chosen
  // pair.
  selectedGlasses = index + 1;
  changeTexture(glassesMoving, numberedPicture(m::texture::glasses, selectedGlasses));
  starTo(0, 0);
  run(glassesChosen());
}

Stage GamePlaySceneGettingReadySchool::glassesChosen() {
  // The girl's own glasses change only at 0.6666 s, when the flying pair lands, and the texture is
  // looked up then from selectedGlasses. The items come back 1 s later, about 1.67 s after the
  // choice.
  return {"glassesChosen",
          {{0, {play(rootTimeline, m::clip::GlassesMove)}},
           {0.6666,
            {restart(completionStars[0]), call([this] {
               changeTexture(glassesPart, numberedPicture(m::texture::glasses, selectedGlasses));
             }),
             sound(m::sound::dressPlaced)}},
           // Every item reacts again, unless the grid was closed meanwhile.
           {1,
            {call([this] {
               if (glassesCloseActive) glassesControls.setItemsActive(true);
             }),
             sound(m::sound::expression)}}}};
}

Stage GamePlaySceneGettingReadySchool::glassesGridClosed() {
  // The next step button is armed 3 s after closing: 1 s to the sparkle and 2 s more. The dress
  // grid needs only 2 s for the same hand-on.
  return {"glassesGridClosed",
          {{0, {play(rootTimeline, m::clip::GlassesGridRemove)}},
           {1, {restart(endSceneParticle)}},
           {2, {loop(rootTimeline, m::clip::stepButtonCalls[1]), set(stepButtonActive[1])}}}};
}

void GamePlaySceneGettingReadySchool::chooseDress(int index) {
  selectedDress = index + 1;
  changeTexture(dressMoving, numberedPicture(m::texture::dresses, selectedDress));
  starTo(1, 1);
  run(dressChosen());
}

Stage GamePlaySceneGettingReadySchool::dressChosen() {
  return {"dressChosen",
          {{0, {play(rootTimeline, m::clip::DressMove)}},
           {0.6666,
            {restart(completionStars[1]), call([this] {
               // A single number dresses six sprites: body, lower dress and four arm parts. The
               // arms array must keep the order of m::texture::arms, or a sleeve picture would
               // land on the wrong limb.
               const int n = selectedDress;
               changeTexture(coatBodyPart, numberedPicture(m::texture::dresses, n));
               changeTexture(lowerDressPart, numberedPicture(m::texture::lowDresses, n));
               Sprite* arms[4] = {leftArmTopPart, leftArmCenterPart, rightArmTopPart,
                                  rightArmCenterPart};
               for (int i = 0; i < 4; ++i) {
                 changeTexture(arms[i], numberedPicture(m::texture::arms[i], n));
               }
             }),
             show(coatBodyPart), sound(m::sound::dressPlaced)}},
           {1,
            {call([this] {
               if (coatCloseActive) coatControls.setItemsActive(true);
             }),
             sound(m::sound::thatsOkay)}}}};
}

Stage GamePlaySceneGettingReadySchool::dressGridClosed() {
  return {"dressGridClosed",
          {{0, {play(rootTimeline, m::clip::DressGridRemove)}},
           {1, {restart(endSceneParticle)}},
           {1, {loop(rootTimeline, m::clip::stepButtonCalls[2]), set(stepButtonActive[2])}}}};
}

void GamePlaySceneGettingReadySchool::chooseShoes(int index) {
  selectedShoes = index + 1;
  changeTexture(shoesMoving, numberedPicture(m::texture::shoes, selectedShoes));
  starTo(2, 2);
  run(shoesChosen());
}

Stage GamePlaySceneGettingReadySchool::shoesChosen() {
  return {"shoesChosen",
          {{0, {play(rootTimeline, m::clip::ShoesMove)}},
           {0.6666,
            {restart(completionStars[2]), call([this] {
               // Both feet share one picture, so the path is built once.
               const std::string shoes = numberedPicture(m::texture::shoes, selectedShoes);
               changeTexture(leftShoePart, shoes);
               changeTexture(rightShoePart, shoes);
             }),
             sound(m::sound::colourChanged)}},
           {1,
            {call([this] {
               if (shoesCloseActive) shoesControls.setItemsActive(true);
             }),
             sound(m::sound::thatsOkay)}}}};
}

Stage GamePlaySceneGettingReadySchool::shoesGridClosed() {
  return {"shoesGridClosed",
          {{0, {play(rootTimeline, m::clip::ShoesGridRemove)}},
           {1, {restart(endSceneParticle)}},
           {2,
            {sound(m::sound::braidsStart), loop(rootTimeline, m::clip::stepButtonCalls[3]),
             set(stepButtonActive[3])}}}};
}

// ---------------------------------------------------------------------------------------------
// Stage 4, the hair: five taps braid the lock; then the comb does her hair and the braids
// appear on her.

void GamePlaySceneGettingReadySchool::hairTapped() {
  // Counted before the stage is built, so the first tap passes 1. hairBraided() subtracts one
  // again to pick its clip.
  ++tailCount;
  run(hairBraided(tailCount));
}

Stage GamePlaySceneGettingReadySchool::hairBraided(int taps) {
  // Disarming the lock in the first step keeps taps during the next second from being counted. It
  // also keeps the count from passing kHairTaps, since the final branch does not arm the lock
  // again; a higher count would index past the braiding clips.
  Stage s{"hairTap" + std::to_string(taps),
          {{0,
            {sound(m::sound::touchOnHairs), hide(handPointer),
             play(tailTimeline, m::clip::TailMaking[taps - 1]), disarm(tail)}}}};
  if (taps < kHairTaps) {
    s.then({{1, {show(handPointer), arm(tail)}}});
    return s;
  }
  // The delays fit the fades. Counted from the last tap, the comb starts at 3 s; the first braid
  // fades in from 4.5 to 7.5 s, the second from 7.5 to 9 s, and at 9 s the comb sound stops.
  // Changing one fade means changing the delay after it. The perfume is armed at 10 s.
  s.then(
      {{1, {restart(endSceneParticle)}},
       {2, {play(rootTimeline, m::clip::CombWorking), loopSound(m::sound::comb)}},
       {1.5, {call([this] { fadeIn(hairTailA, 3); })}},
       {3, {call([this] { fadeIn(hairTailB, 1.5); })}},
       {1.5, {stopSounds(), restart(tailParticle), sound(m::sound::combingDone)}},
       {1, {show(handIndicator), loop(rootTimeline, m::clip::stepButtonCalls[4]), arm(perfume)}}});
  return s;
}

void GamePlaySceneGettingReadySchool::fadeIn(Sprite* sprite, double seconds) {
  // The fade runs on the sprite beside the stage, which does not wait for it. A missing sprite is
  // skipped and the stage keeps its timing.
  if (sprite) sprite->runAction(FadeIn::create(seconds));
}

// ---------------------------------------------------------------------------------------------
// Stage 5, the perfume: step button 4 is dragged onto the spray; then the closing.

void GamePlaySceneGettingReadySchool::pickPerfume() {
  // Without this, a hint still waiting would bring the hand back and restart the calling loop on
  // rootTimeline in the middle of the drag.
  cancel(pendingPerfumeHint);
  execute(
      {sound(m::sound::selection), pose(rootTimeline, m::frame::perfumeHeld), hide(handIndicator)},
      *this);
}

Stage GamePlaySceneGettingReadySchool::perfumeHint() {
  return {"perfumeHint",
          {{0.3,
            {call([this] { pendingPerfumeHint = nullptr; }), show(handIndicator),
             loop(rootTimeline, m::clip::stepButtonCalls[4])}}}};
}

Stage GamePlaySceneGettingReadySchool::perfumeSprayed() {
  Node* bottle = stepButtons[4];
  // The dragged item is hidden before it is moved home, so the player does not see it jump, and it
  // reappears there when the spraying ends at 3 s. The closing takes over 5.5 s after the drop.
  return {"perfumeSprayed",
          {{0,
            {hide(bottle), call([bottle] {
               if (bottle) bottle->setPosition(m::place::perfumeHome);
             }),
             play(perfumeTimeline, m::clip::ShowerWorking),
             play(rootTimeline, m::clip::PerfumeApply), loopSound(m::sound::perfume)}},
           {3, {stopSounds(), restart(endSceneParticle), show(bottle)}},
           {1, completionSparkle() + Commands{sound(m::sound::perfumeEnd)}},
           {1.5, {handOver()}}}};
}

// Takes the member by reference so that it can clear it as well as stop the action. Calling it
// with nothing pending, or twice in a row, does nothing.
void GamePlaySceneGettingReadySchool::cancel(RefPtr<Action>& pending) {
  if (pending) stopAction(pending.get());
  pending = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The photo, at any time the camera shows: the stage goes on where it was; only touches are
// off until the buttons are back.

void GamePlaySceneGettingReadySchool::cameraTouched() {
  if (!cameraButton || !cameraButton->isVisible()) return;  // gone with the closing overlay
  // The callback captures this and arrives with the result of the shot, so the layer has to be
  // alive until then. A failed shot is passed on to the card too, along with its flag.
  snapShot.take({homeButton, cameraButton, frameSprite},
                [this](bool succeeded, const std::string& path) { onScreenShot(succeeded, path); });
}

void GamePlaySceneGettingReadySchool::onScreenShot(bool succeeded, const std::string& path) {
  snapShot.showInCard(succeeded, path);
}

std::vector<Stage> GamePlaySceneGettingReadySchool::stages() {
  // Builds the stages without playing them, which works because their effects sit in commands and
  // not in the builders. Hair tap 1 and tap kHairTaps cover both branches of hairBraided(), and
  // pieceHint(0) stands for all four pieces. Nodes must be bound first, since some builders copy
  // their pointers.
  std::vector<Stage> all = {opening(),
                            faceLoop(girlFaceTimeline),
                            faceLoop(mommyFaceTimeline),
                            pieceHint(0),
                            glassesChosen(),
                            glassesGridClosed(),
                            dressChosen(),
                            dressGridClosed(),
                            shoesChosen(),
                            shoesGridClosed(),
                            hairBraided(1),
                            hairBraided(kHairTaps),
                            perfumeSprayed(),
                            perfumeHint()};
  for (int i = 0; i < 4; ++i) all.push_back(stepButtonPressed(i));
  for (int i = 0; i < 4; ++i) all.push_back(pieceJoined(i));
  return all;
}

}  // namespace tumbleberry
