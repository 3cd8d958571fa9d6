/*
 * Runs a school-day scene as a chain of stages made of timed rows, where each wait counts from the
 * row before. A stage usually ends by arming one control, and touching that control runs the next
 * stage, so the player can't get ahead of the story. The bedroom hangs on the root layout and
 * everything at school on one sub-layout, whose clips share a single timeline. Choices from the
 * three picture grids are kept as one-based numbers that later rows read when they run. Two
 * handles, for the chalk hint and the teacher's loop, are kept so that these actions can be
 * cancelled.
 */
#include "activities/GamePlaySceneFirstDaySchool.h"

#include <string>

#include "assets/manifest/FirstDaySchool.h"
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
namespace m = assets::manifest::firstday;

Scene* GamePlaySceneFirstDaySchool::createScene() {
  return createSceneFor<GamePlaySceneFirstDaySchool>();
}

GamePlaySceneFirstDaySchool* GamePlaySceneFirstDaySchool::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneFirstDaySchool>(world);
}

const ActivityConfig& GamePlaySceneFirstDaySchool::config() const {
  return activityConfig(1);
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneFirstDaySchool::loadActivity() {
  // The order matters: bindSchool finds the part, girl and quiz nodes in which the next three
  // methods search, and wireControls copies the chalk node and the answer targets into its steps.
  bindBedroom();
  bindSchool();
  bindGirl();
  bindQuiz();
  bindGrids();
  wireControls();
  return true;
}

void GamePlaySceneFirstDaySchool::bindBedroom() {
  clockNode = child(m::node::clock);
  cloudNode = child(m::node::cloud);
  cloudTimeline = attachTimeline(cloudNode, m::file::cloud);
  flowerNode = child(m::node::flower);
  flowerTimeline = attachTimeline(flowerNode, m::file::flower);
  execute(loop(flowerTimeline, m::clip::flowerAni), *this);
  mommyNode = child(m::node::mommy);
  mommyBodyTimeline = attachTimeline(mommyNode, m::file::mommy);
  // Body and face get a timeline each from the same file, so speech can drive the face while the
  // body goes on breathing.
  mommyFaceTimeline = attachTimeline(mommyNode, m::file::mommy);
  execute(loop(mommyBodyTimeline, m::clip::Breath), *this);
  seatedGirlNode = child(m::node::sittingGirl);
  seatedGirlBodyTimeline = attachTimeline(seatedGirlNode, m::file::sittingGirl);
  seatedGirlFaceTimeline = attachTimeline(seatedGirlNode, m::file::sittingGirl);
  execute(loop(seatedGirlBodyTimeline, m::clip::Breath), *this);
  for (int i = 0; i < 2; ++i) {
    popUpNodes[i] = child(m::node::popUp[i]);
    popUpTimelines[i] = attachTimeline(popUpNodes[i], m::file::popUp[i]);
  }
}

void GamePlaySceneFirstDaySchool::bindSchool() {
  part2Node = child(m::node::part2);
  // Without the school part everything below stays unset; bindGirl, bindQuiz and bindGrids test
  // their own parent node and give up in the same way.
  if (!part2Node) return;
  part2Timeline = attachTimeline(part2Node, m::file::part2);
  dreamNode = child(m::node::dream, part2Node);
  dreamTimeline = attachTimeline(dreamNode, m::file::dream);
  girlNode = child(m::node::girl, part2Node);
  girlBodyTimeline = attachTimeline(girlNode, m::file::girl);
  girlFaceTimeline = attachTimeline(girlNode, m::file::girl);
  execute(loop(girlBodyTimeline, m::clip::Breath), *this);
  teacherNode = child(m::node::teacher, part2Node);
  teacherBodyTimeline = attachTimeline(teacherNode, m::file::teacher);
  teacherFaceTimeline = attachTimeline(teacherNode, m::file::teacher);
  execute(loop(teacherBodyTimeline, m::clip::Breath), *this);
  cardNode = child(m::node::card, part2Node);
  cardTimeline = attachTimeline(cardNode, m::file::card);
  quizNode = child(m::node::quiz, part2Node);
  quizTimeline = attachTimeline(quizNode, m::file::quiz);
  for (int i = 0; i < 4; ++i) stepButtons[i] = child(m::node::stepButtons[i], part2Node);
  chalkNode = child(m::node::chalk, part2Node);
  if (cardNode) penNode = child(m::node::pen, cardNode);
}

void GamePlaySceneFirstDaySchool::bindGirl() {
  if (!girlNode) return;
  Node* body = girlNode->getChildByPath(m::node::girlBody);
  // Finds one part of the girl's body and insists on a sprite, because its texture will be
  // swapped. A missing body, a missing part and a node of another type all give null and an asset
  // error with the full path; a missing body is thus reported five times, once per part.
  auto sprite = [&](const char* path) -> Sprite* {
    auto* s = dynamic_cast<Sprite*>(body ? body->getChildByPath(path) : nullptr);
    if (!s) {
      log::assetError(std::string(m::file::girl) + ":" + m::node::girlBody + "/" + path,
                      "sprite missing");
    }
    return s;
  };
  coatBodyPart = sprite(m::node::coatBody);
  // Left top, left centre, right top, right centre: dressGirl lists the parts in this same order
  // to match them with their textures.
  leftArmTopPart = sprite(m::node::arms[0]);
  leftArmCenterPart = sprite(m::node::arms[1]);
  rightArmTopPart = sprite(m::node::arms[2]);
  rightArmCenterPart = sprite(m::node::arms[3]);
  idCardNode = body ? child(m::node::cardBone, body) : nullptr;
}

void GamePlaySceneFirstDaySchool::bindQuiz() {
  if (!quizNode) return;
  // Cast to a sprite because starChosen swaps its texture; a node of another type counts as
  // missing.
  quizStar = dynamic_cast<Sprite*>(child(m::node::quizStar, quizNode));
  for (int i = 0; i < 2; ++i) {
    answerButtons[i] = child(m::node::answerButtons[i], quizNode);
    answerTargets[i] = child(m::node::answerTargets[i], quizNode);
  }
  // Fetched, not stopped: it circles the answer whenever it is shown.
  quizHintParticle = particleChild(m::node::quizHint, quizNode);
}

void GamePlaySceneFirstDaySchool::bindGrids() {
  if (!part2Node) return;
  coatControls.bind(child(m::node::coatGrid, part2Node), m::node::coatItem, this);
  boardControls.bind(child(m::node::boardGrid, part2Node), m::node::boardItem, this);
  starControls.bind(child(m::node::starGrid, part2Node), m::node::starItem, this);
  // These four are cast for the same reason: the player's choice becomes their texture, first on
  // the moving picture and then, for the board, on its final place.
  coatPreview = dynamic_cast<Sprite*>(child(m::node::coatPreview, part2Node));
  movingBoard = dynamic_cast<Sprite*>(child(m::node::movingBoard, part2Node));
  classBoard = dynamic_cast<Sprite*>(child(m::node::classBoard, part2Node));
  movingStar = dynamic_cast<Sprite*>(child(m::node::movingStar, part2Node));
}

void GamePlaySceneFirstDaySchool::wireControls() {
  // The grids report zero-based positions; the choose methods turn them into picture numbers by
  // adding one.
  coatControls.onItem = [this](int i) { chooseCoat(i); };
  coatControls.onClose = [this] { run(coatGridClosed()); };
  boardControls.onItem = [this](int i) { chooseBoard(i); };
  boardControls.onClose = [this] { run(boardGridClosed()); };
  starControls.onItem = [this](int i) { chooseStar(i); };
  starControls.onClose = [this] { run(starGridClosed()); };
  // Turn 1 writes on the first answer's place, turns 2 and 3 on the second's.
  for (int t = 0; t < 3; ++t) {
    // All three turns drag the same chalk from the same home. Only the flag that the previous
    // stage sets tells which turn is being played.
    chalk.steps[t] = {chalkNode, m::place::chalkHome, {answerTargets[t == 0 ? 0 : 1]}};
  }
  chalk.on.picked = [this](int) { pickChalk(); };
  chalk.on.dropped = [this](int turn, int) { run(chalkTurnDone(turn)); };
  // The handle is kept because the player may pick the chalk up again before the delayed hint
  // appears.
  chalk.on.released = [this](int) { pendingChalkHint = run(chalkHint()); };
  setControls(
      {&clock, &steps, &coatControls, &pen, &boardControls, &answers, &chalk, &starControls});
}

// ---------------------------------------------------------------------------------------------
// Stage 1, the alarm: the opening delay is over.

void GamePlaySceneFirstDaySchool::beginActivity() {
  run(alarm());
}

Stage GamePlaySceneFirstDaySchool::alarm() {
  // A single row without a wait: the alarm and the clip go on until the clock is tapped.
  return {"alarm",
          {{0, {sound(m::sound::alarm), loop(rootTimeline, m::clip::ClockAni), arm(clock)}}}};
}

// Stage 2: the clock is tapped; the mother wakes the girl, who sits up, speaks and dreams of
// school until the school part is in and the first step button waits.
Stage GamePlaySceneFirstDaySchool::wakeUp() {
  // Each pair joins a bubble with its speaker's face, so the bubble helpers can move both
  // together.
  const SpeechBubble mother{popUpTimelines[0], mommyFaceTimeline};
  const SpeechBubble girl{popUpTimelines[1], seatedGirlFaceTimeline};
  // Sounds are stopped first to end the alarm; in the other order the tap's own sound would be cut
  // off too.
  Stage s{"wakeUp",
          {{0,
            {stopSounds(), sound(m::sound::selection),
             replay(rootTimeline, m::frame::wakeUp, m::clip::GirlWakeUp), disarm(clock)}}}};
  s.then(popUp(mother, m::sound::mommySpeech, {.lead = 1.5, .speech = 3}));
  // These rows are appended, so their waits start from the mother's last row; they take a little
  // under ten seconds. The girl's bubble isn't taken out here, only its text changes, because
  // starGridClosed lets her speak from it again.
  s.then({
      {0.6666, {play(rootTimeline, m::clip::SittingGirlShow)}},
      {0.5, Commands{sound(m::sound::popUpShow)} + bubbleComesIn(girl)},
      {0.6666, bubbleSpeaks(girl, "")},
      {2, {play(cloudTimeline, m::clip::CloudMove)}},
      {1,
       {play(popUpTimelines[1], m::clip::ChangeText), sound(m::sound::starParticlesShow),
        restart(endSceneParticle), play(rootTimeline, m::clip::ScenePart2Show),
        play(dreamTimeline, m::clip::DreamShow)}},
      {3.5, {sound(m::sound::dreaming), play(dreamTimeline, m::clip::DreamOut)}},
      {1.5, {loop(part2Timeline, m::clip::stepButtonCalls[0]), set(stepButtonActive[0])}},
  });
  return s;
}

// The step buttons: each brings its stage in and, a moment later, lets its controls react.
Stage GamePlaySceneFirstDaySchool::stepButtonPressed(int index) {
  // Three tables read with the same index must stay in step. Button 1, for example, plays
  // CardComing, waits 1.5 seconds for the card to come in and then arms the pen.
  static constexpr const char* kClips[4] = {m::clip::DressGridComing, m::clip::CardComing,
                                            m::clip::boardGridCome, m::clip::StarGridCome};
  static constexpr double kWaits[4] = {1.0, 1.5, 1.0, 1.0};
  // Not static like the other two, because these commands refer to this object's own controls.
  const Commands ready[4] = {{arm(coatControls)},
                             {loop(cardTimeline, m::clip::PenAni), arm(pen)},
                             {arm(boardControls)},
                             {arm(starControls)}};
  // The flag is cleared at once, so a second tap can't bring the stage in twice, while the new
  // control stays deaf until its wait is over.
  return {"stepButton" + std::to_string(index + 1),
          {{0,
            {sound(m::sound::selection), clear(stepButtonActive[index]),
             replay(part2Timeline, m::frame::stepStages[index], kClips[index])}},
           {kWaits[index], ready[index]}}};
}

// Stage 3, the coat grid: the chosen coat flies onto the girl, who wears it; the player may
// choose again until the grid is closed.
void GamePlaySceneFirstDaySchool::chooseCoat(int index) {
  // The first coat gives 1, the number its pictures carry. The field outlives this call because
  // dressGirl reads it when the coat arrives, 0.6666 seconds later.
  selectedCoat = index + 1;
  changeTexture(coatPreview, numberedPicture(m::texture::coats, selectedCoat));
  run(coatChosen());
}

Stage GamePlaySceneFirstDaySchool::coatChosen() {
  // The body part is shown only after dressGirl has set its texture, so the girl is never seen in
  // the coat chosen before.
  return {"coatChosen",
          {{0, {play(part2Timeline, m::clip::DressMoveOngirl)}},
           {0.6666,
            {call([this] { dressGirl(); }), show(coatBodyPart),
             play(girlFaceTimeline, m::clip::DressUpAni0), sound(m::sound::apply)}},
           // Every coat reacts again, unless the grid was closed meanwhile.
           {2, {sound(m::sound::cloth), call([this] {
                  if (coatCloseActive) coatControls.setItemsActive(true);
                })}}}};
}

void GamePlaySceneFirstDaySchool::dressGirl() {
  changeTexture(coatBodyPart, numberedPicture(m::texture::coats, selectedCoat));
  // Body and sleeves are separate sprites and must all get the same number, or the parts of
  // different coats would be mixed.
  Sprite* arms[4] = {leftArmTopPart, leftArmCenterPart, rightArmTopPart, rightArmCenterPart};
  for (int i = 0; i < 4; ++i)
    changeTexture(arms[i], numberedPicture(m::texture::arms[i], selectedCoat));
}

Stage GamePlaySceneFirstDaySchool::coatGridClosed() {
  // The next step button becomes active three seconds after closing, together with the clip that
  // calls for it.
  return {"coatGridClosed",
          {{0, {play(part2Timeline, m::clip::DressGridOut)}},
           {1, {restart(endSceneParticle), sound(m::sound::stars)}},
           {2,
            {sound(m::sound::idCardStart), loop(part2Timeline, m::clip::stepButtonCalls[1]),
             set(stepButtonActive[1])}}}};
}

// Stage 4, the ID card: the pen writes it, and the girl wears it.
Stage GamePlaySceneFirstDaySchool::penWriting() {
  // The pencil sound loops until it is stopped, so each stroke needs its own stop row: it is heard
  // from 0.3333 to 2.3333 seconds and from 2.6666 to 4.1666. The card appears on the girl at about
  // 5.8 seconds and the next button two seconds later.
  return {"penWriting",
          {{0,
            {sound(m::sound::selection),
             replay(cardTimeline, m::frame::penWorking, m::clip::PenWorking), disarm(pen)}},
           {0.3333, {loopSound(m::sound::pencil)}},
           {2, {stopSounds()}},
           {0.3333, {loopSound(m::sound::pencil)}},
           {1.5, {stopSounds()}},
           {1, {play(cardTimeline, m::clip::PenOut)}},
           {0.6666, {sound(m::sound::idCardWorn), show(idCardNode), restart(endSceneParticle)}},
           {2, {loop(part2Timeline, m::clip::stepButtonCalls[2]), set(stepButtonActive[2])}}}};
}

// Stage 5, the board colour grid, and then the first quiz question.
void GamePlaySceneFirstDaySchool::chooseBoard(int index) {
  selectedBoard = index + 1;
  changeTexture(movingBoard, numberedPicture(m::texture::boards, selectedBoard));
  // The burst is placed now and fired by boardChosen when the board arrives. The test for
  // classBoard is needed because layerPositionOf uses its node without checking it.
  if (applyParticle && classBoard) applyParticle->setPosition(layerPositionOf(classBoard));
  run(boardChosen());
}

Stage GamePlaySceneFirstDaySchool::boardChosen() {
  // The class board takes the chosen picture at 0.6666 seconds, in the row that also fires the
  // burst, so the change happens under the sparkle.
  return {"boardChosen",
          {{0, {play(part2Timeline, m::clip::BoardMove)}},
           {0.6666, {restart(applyParticle), sound(m::sound::apply), call([this] {
                       changeTexture(classBoard,
                                     numberedPicture(m::texture::boards, selectedBoard));
                       // Tested when the row runs, not when the stage is built: the grid may be
                       // closed during the flight, and its boards must not react once the quiz is
                       // on its way.
                       if (boardCloseActive) boardControls.setItemsActive(true);
                     })}}}};
}

Stage GamePlaySceneFirstDaySchool::boardGridClosed() {
  // The hint, the blinking and the flag come together in the last row, five seconds after closing,
  // so an answer can't be tapped before its question has been asked.
  return {"boardGridClosed",
          {{0, {play(part2Timeline, m::clip::boardGridOut)}},
           {1, {restart(endSceneParticle)}},
           {1, {play(quizTimeline, m::clip::ShowQuiz1)}},
           {1, {sound(m::sound::question)}},
           {2,
            {sound(m::sound::answerTen), show(quizHintParticle),
             loop(quizTimeline, m::clip::BlinkAni1), set(answerActive[0])}}}};
}

// Stage 6, the quiz: one tappable answer per question.
Stage GamePlaySceneFirstDaySchool::firstAnswer() {
  // The blinking loop is stopped before the tick plays on the same timeline, and clearing the flag
  // makes the first answer count once.
  return {"firstAnswer",
          {{0,
            {stop(quizTimeline), hide(quizHintParticle), call([this] {
               // Moved while hidden, so the hint simply appears at the second answer three seconds
               // later. Both nodes were looked up under the quiz, and the position is copied
               // without conversion.
               if (quizHintParticle && answerButtons[1])
                 quizHintParticle->setPosition(answerButtons[1]->getPosition());
             }),
             replay(quizTimeline, m::frame::ticks[0], m::clip::TickAns1),
             sound(m::sound::rightAnswer), clear(answerActive[0])}},
           {1, {play(quizTimeline, m::clip::ShowQuiz2), sound(m::sound::question)}},
           {2,
            {show(quizHintParticle), sound(m::sound::answerEight),
             loop(quizTimeline, m::clip::BlinkAni2), set(answerActive[1])}}}};
}

Stage GamePlaySceneFirstDaySchool::secondAnswer() {
  // Mirrors firstAnswer, but leads to the chalk: hand, calling clip and the first turn's flag are
  // set in one row.
  return {
      "secondAnswer",
      {{0,
        {stop(quizTimeline), hide(quizHintParticle),
         replay(quizTimeline, m::frame::ticks[1], m::clip::TickAns2), sound(m::sound::rightAnswer),
         clear(answerActive[1])}},
       {1, {restart(endSceneParticle)}},
       {2, {show(handPointer), loop(part2Timeline, m::clip::ChockAni), set(chalkPhaseActive[0])}}}};
}

// Stage 7, the chalk: three turns of drag and drop onto the board.
void GamePlaySceneFirstDaySchool::pickChalk() {
  // Cancels a hint that is still waiting. If the chalk is picked up 0.2 seconds after being let
  // go, the hint would otherwise appear 0.1 seconds later and animate the chalk in the player's
  // hand.
  if (pendingChalkHint) stopAction(pendingChalkHint.get());
  pendingChalkHint = nullptr;
  // Puts the timeline on its rest frame, which also ends the calling clip for the length of the
  // drag.
  execute({pose(part2Timeline, m::frame::chalkRest), hide(handPointer)}, *this);
}

Stage GamePlaySceneFirstDaySchool::chalkTurnDone(int turn) {
  // The chalk is hidden before it is set back home, so the jump isn't seen, while the quiz clip
  // does the writing. The pencil sound lasts as long as the turn's first wait below: 1.5, 2 or 3
  // seconds.
  Stage s{"chalkTurn" + std::to_string(turn + 1),
          {{0,
            {hide(handPointer), loop(handPointerTimeline, m::clip::HandPointerAni2),
             hide(chalkNode), call([this] { chalkNode->setPosition(m::place::chalkHome); }),
             play(quizTimeline, m::clip::chalkTurns[turn])}},
           {0.3, {loopSound(m::sound::pencil)}}}};
  const Commands chalkBack{stopSounds(), show(chalkNode)};
  const Commands callChalk{show(handPointer), loop(part2Timeline, m::clip::ChockAni)};
  auto walk = [this](Vec2 to) {
    // The target is captured by value because the command runs long after this method has
    // returned.
    return call([this, to] {
      if (teacherNode) teacherNode->runAction(MoveTo::create(1, to));
    });
  };
  if (turn == 0) {
    s.then({{1.5, chalkBack},
            {1, Commands{restart(endSceneParticle)} + callChalk +
                    Commands{set(chalkPhaseActive[1])}}});
  } else if (turn == 1) {
    // The answers are wiped before the teacher comes in. Her walk takes one second and the next
    // row waits 1.3333, so her loop starts, and the last turn opens, only when she has arrived.
    s.then({{2, chalkBack},
            {1, {restart(endSceneParticle)}},
            {2, {play(quizTimeline, m::clip::RemoveAllAns)}},
            {0.5, {walk(m::place::teacherIn)}},
            {1.3333, Commands{call([this] { teacherLoopAction = run(teacherLoop()); })} +
                         callChalk + Commands{set(chalkPhaseActive[2])}}});
  } else {
    // The loop is stopped before the closing face clip, or its next round would play over it while
    // she walks out.
    s.then({{3, chalkBack},
            {1,
             {restart(endSceneParticle), call([this] { stopTeacherLoop(); }),
              play(teacherFaceTimeline, m::clip::Empaty), walk(m::place::teacherOut)}},
            {1, {loop(part2Timeline, m::clip::stepButtonCalls[3]), set(stepButtonActive[3])}}});
  }
  return s;
}

// Let go away from the board: the chalk is home already; the hint comes back a moment later.
Stage GamePlaySceneFirstDaySchool::chalkHint() {
  // Drops its own handle as soon as the wait is over, so that pickChalk cancels only a hint that
  // is still pending.
  return {"chalkHint",
          {{0.3,
            {call([this] { pendingChalkHint = nullptr; }), show(handPointer),
             loop(part2Timeline, m::clip::ChockAni)}}}};
}

Stage GamePlaySceneFirstDaySchool::teacherLoop() {
  // Repeats every five seconds: half a second, the face clip, then an empty row that only waits
  // 4.5. The clip therefore starts at 0.5, 5.5 and 10.5 seconds, until stopTeacherLoop ends it.
  return {"teacherLoop", {{0.5, {play(teacherFaceTimeline, m::clip::MainAni)}}, {4.5, {}}}, true};
}

void GamePlaySceneFirstDaySchool::stopTeacherLoop() {
  // Does nothing when no loop is running; clearing the handle keeps a later call from stopping the
  // same action twice.
  if (teacherLoopAction) stopAction(teacherLoopAction.get());
  teacherLoopAction = nullptr;
}

// Stage 8, the star grid; closing it brings the girl back home to tell of her day.
void GamePlaySceneFirstDaySchool::chooseStar(int index) {
  // Works like chooseBoard: the number is stored and the burst placed before the star starts to
  // move.
  selectedStar = index + 1;
  changeTexture(movingStar, numberedPicture(m::texture::stars, selectedStar));
  if (applyParticle && quizStar) applyParticle->setPosition(layerPositionOf(quizStar));
  run(starChosen());
}

Stage GamePlaySceneFirstDaySchool::starChosen() {
  // The quiz star gets its picture before it is shown. The grid's stars react again two seconds
  // later, and only if the grid is still open.
  return {"starChosen",
          {{0, {play(part2Timeline, m::clip::StarMove)}},
           {0.6666,
            {restart(applyParticle), call([this] {
               changeTexture(quizStar, numberedPicture(m::texture::stars, selectedStar));
             }),
             show(quizStar), sound(m::sound::apply)}},
           {2, {sound(m::sound::havingStars), call([this] {
                  if (starCloseActive) starControls.setItemsActive(true);
                })}}}};
}

Stage GamePlaySceneFirstDaySchool::starGridClosed() {
  // The bubble doesn't come in here: wakeUp left it in place with its second text, and no stage
  // between takes it out.
  const SpeechBubble girl{popUpTimelines[1], seatedGirlFaceTimeline};
  // From closing the grid to the overlay the waits add up to 15.5 seconds, five of them for the
  // girl's speech.
  return {"starGridClosed",
          {{0, {play(part2Timeline, m::clip::StarGridOut)}},
           {1, {restart(endSceneParticle)}},
           {3, {play(cloudTimeline, m::clip::CloudMove)}},
           {1, {restart(endSceneParticle), play(rootTimeline, m::clip::RemoveScenePart2)}},
           {2, bubbleSpeaks(girl, m::sound::girlSpeech)},
           {5, bubbleGoesOut(girl)},
           {1.5, completionSparkle()},
           {2, {handOver()}}}};
}

std::vector<Stage> GamePlaySceneFirstDaySchool::stages() {
  // Thirteen single stages, four step buttons and three chalk turns make twenty. Building them
  // starts nothing: even the teacher's loop is run from inside a command, not while the stage is
  // put together.
  std::vector<Stage> all = {alarm(),         wakeUp(),      coatChosen(),      coatGridClosed(),
                            penWriting(),    boardChosen(), boardGridClosed(), firstAnswer(),
                            secondAnswer(),  chalkHint(),   teacherLoop(),     starChosen(),
                            starGridClosed()};
  for (int i = 0; i < 4; ++i) all.push_back(stepButtonPressed(i));
  for (int t = 0; t < 3; ++t) all.push_back(chalkTurnDone(t));
  return all;
}

Vec2 GamePlaySceneFirstDaySchool::layerPositionOf(Node* node) const {
  // A position is in the parent's space, so it goes through world space into this layer's. Without
  // a parent there is nothing to convert from and it is returned as it is. The node itself must
  // not be null.
  if (!node->getParent()) return node->getPosition();
  return convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

}  // namespace tumbleberry
