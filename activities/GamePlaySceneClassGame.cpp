/*
 * Plays a run of classroom games as a chain of timed stages, each a list of rows whose delay
 * counts from the row before. Loading binds layout nodes and timelines into tap and drag controls,
 * then hooks the drag callbacks to the code that starts the next stage. The ready flags carry the
 * order of play: a late row of one stage sets the flag of the next step, and the player's touch on
 * that step starts the stage after it. Stages share the root timeline, the hint hands and the
 * particles. At most one pencil hint is remembered as pending.
 */
#include "activities/GamePlaySceneClassGame.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ActivityTable.h"

namespace tumbleberry {

using namespace engine;
namespace m = assets::manifest::classgame;

namespace {

// Joins a stem and a number, so "key" and 3 give "key3". The to_string call must stay: adding the
// int itself to the char pointer would only move the pointer. The result is a temporary, so a
// caller that takes its c_str() has to use it within the same expression.
std::string numbered(const char* stem, int n) {
  return stem + std::to_string(n);
}

}  // namespace

Scene* GamePlaySceneClassGame::createScene() {
  return createSceneFor<GamePlaySceneClassGame>();
}

GamePlaySceneClassGame* GamePlaySceneClassGame::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneClassGame>(world);
}

const ActivityConfig& GamePlaySceneClassGame::config() const {
  return activityConfig(6);
}

// Builds the rule by which one grey part fades: the count goes down by one per step until it
// reaches kColouredAt and then settles at 0. It is static because the header's member initialisers
// call it to build partRubs and eyeRub. The count is not reset on completion, so whoever needs it
// fresh must reset it, as partColoured does for part 0.
RubArea GamePlaySceneClassGame::fadingPart(std::string name, const char* sound) {
  return RubArea{std::move(name),
                 {.step = -1,
                  .doneAt = m::kColouredAt,  // one below the last step that still counts
                  .settleTo = 0,
                  .soundEvery = m::kRubSoundEvery,
                  .sound = sound,
                  .stopSoundsWhenDone = true,
                  .countResetsWhenDone = false}};
}

// The skeleton fetches the hands in the table's order: the door's and glass's hand first,
// then the hand of the piano and the colouring, which is this activity's handPointer.
bool GamePlaySceneClassGame::init(PhysicsWorld* world) {
  // The base class has to succeed first, because it fills the hands and layoutParticles read
  // below.
  if (!ActivityScene::init(world)) return false;
  if (hands.size() == 2) {
    mikeHandPointer = hands[0].node;
    mikeHandPointerTimeline = hands[0].timeline;
    handPointer = hands[1].node;
    handPointerTimeline = hands[1].timeline;
  }
  // With no layout particle the pointer stays null; placeAt checks for that before it moves the
  // star.
  shineStarParticle = layoutParticles.empty() ? nullptr : layoutParticles[0];
  return true;
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneClassGame::loadActivity() {
  // Each bind method fills the nodes that its controls point at. They run before setControls, so
  // the controls are complete when they are handed over.
  bindRoom();
  bindCoinGame();
  bindPiano();
  bindSketch();
  bindColouring();
  wireSketch();
  wireColouring();
  // The order of this list matters, because touches are tested in it: the done button comes before
  // the keys, for instance.
  setControls({&door, &coinGlass, &pianoDone, &piano, &sketch, &colour, &catEye});
  return true;
}

void GamePlaySceneClassGame::bindRoom() {
  doorNode = child(m::node::door);
  // A tap group has one node per step. All three steps are the same door, so only the ready flags
  // tell the first tap from the second and third.
  door.nodes = {doorNode, doorNode, doorNode};
  teacherNode = child(m::node::teacher);
  teacherTimeline = attachTimeline(teacherNode, m::file::teacher);
  // A second timeline on the same node and file lets face clips start and stop while the breathing
  // loop goes on undisturbed on the first. The girls get the same pair below.
  teacherFaceTimeline = attachTimeline(teacherNode, m::file::teacher);
  execute(loop(teacherTimeline, m::clip::Breath), *this);
  teacherPopNode = child(m::node::teacherPop);
  teacherPopTimeline = attachTimeline(teacherPopNode, m::file::teacherPop);
  for (int i = 0; i < 3; ++i) {
    girlNodes[i] = child(m::node::girls[i]);
    girlTimelines[i] = attachTimeline(girlNodes[i], m::file::girls[i]);
    girlFaceTimelines[i] = attachTimeline(girlNodes[i], m::file::girls[i]);
    execute(loop(girlTimelines[i], m::clip::Breath), *this);
    boardNodes[i] = child(m::node::boards[i]);
  }
}

void GamePlaySceneClassGame::bindCoinGame() {
  gameBgNode = child(m::node::gameBg);
  // Without the panel there is no parent to search under, so the glasses and the coin keep their
  // null defaults.
  if (!gameBgNode) return;
  coinTimeline = attachTimeline(gameBgNode, m::file::coin);
  for (int i = 0; i < 3; ++i) coinGlasses[i] = child(m::node::glasses[i], gameBgNode);
  coinNode = child(m::node::coin, gameBgNode);
  // Only the first glass is ever tested: the player follows it through the shuffles.
  coinGlass.nodes = {coinGlasses[0], coinGlasses[0], coinGlasses[0]};
}

void GamePlaySceneClassGame::bindPiano() {
  pianoBgNode = child(m::node::pianoBg);
  if (!pianoBgNode) return;
  pianoTimeline = attachTimeline(pianoBgNode, m::file::piano);
  for (int i = 0; i < kKeys; ++i) {
    // Layout names count from 1 and the array from 0: key index 0 is the node whose name ends in
    // 1.
    pianoKeys[i] = child(numbered(m::node::keyStem, i + 1).c_str(), pianoBgNode);
  }
  pianoDoneButton = child(m::node::done, pianoBgNode);
  piano.everyHit = true;
}

void GamePlaySceneClassGame::bindSketch() {
  puzzleBgNode = child(m::node::puzzleBg);
  if (!puzzleBgNode) return;
  puzzleTimeline = attachTimeline(puzzleBgNode, m::file::puzzle);
  sketchPencil = child(m::node::pencil, puzzleBgNode);
  for (int i = 0; i < kDots; ++i) {
    dotNumbers[i] = child(numbered(m::node::dotStem, i + 1).c_str(), puzzleBgNode);
  }
  circleIndicator = child(m::node::circle, puzzleBgNode);
  puzzleShineParticle = particleChild(m::node::puzzleShine, puzzleBgNode);
  // Stopped at load so that it does not sparkle before lineDrawn restarts it for the finished
  // fish.
  if (puzzleShineParticle) puzzleShineParticle->stopSystem();
  // Step n starts from its rest point (the start, then number n) and ends on number n + 1.
  for (int n = 0; n < kDots; ++n) {
    // One pencil serves every step; only its rest point and its target change. Step 0 ends on
    // dotNumbers[0], the node numbered 1, and step 1 on the node numbered 2.
    sketch.steps[n] = {sketchPencil, m::place::pencilRestPoints[n], {dotNumbers[n]}};
  }
}

void GamePlaySceneClassGame::bindColouring() {
  colouringBgNode = child(m::node::colouringBg);
  if (!colouringBgNode) return;
  colouringTimeline = attachTimeline(colouringBgNode, m::file::colouring);
  for (int c = 0; c < kParts; ++c) {
    // Unlike the keys and the dots, pencils and parts are numbered from 0 in the layout, so
    // nothing is added to c.
    colourPencils[c] = child(numbered(m::node::colourPencilStem, c).c_str(), colouringBgNode);
    colourAreas[c] = child(numbered(m::node::partStem, c).c_str(), colouringBgNode);
    // The home position is read before the step below is built from it; the other way round the
    // step would get an unset position.
    if (colourPencils[c]) colourPencilHomePositions[c] = colourPencils[c]->getPosition();
    partRubs[c].patches = {{colourAreas[c], colourAreas[c]}};
    // The target list is empty because a pencil is not dropped on anything: its rub area decides
    // when the step is done. The step holds the address of a partRubs element, so that array must
    // stay in place as long as the control does.
    colour.steps[c] = {colourPencils[c], colourPencilHomePositions[c], {}, &partRubs[c]};
  }
  catEyeNode = child(m::node::catEye, colouringBgNode);
  eyeRub.patches = {{catEyeNode, catEyeNode}};
  // The same node as step 1 of colour, with the same home. The two controls must not be ready
  // together: partColoured(0) readies this one, and eyeColoured clears it before it readies
  // colour's pencil 1.
  catEye.steps[0] = {colourPencils[1], colourPencilHomePositions[1], {}, &eyeRub};
}

void GamePlaySceneClassGame::wireSketch() {
  sketch.on.picked = [this](int n) { pickSketchPencil(n); };
  sketch.on.dragged = [this](int, const TouchPoint& p) { followWithTrail(p); };
  // The action returned by run is not kept here, so picking the pencil up again cannot cancel a
  // line that is being drawn. Only hints go into pendingHint.
  sketch.on.dropped = [this](int n, int) { run(lineDrawn(n)); };
  // Let go away from its number: the pencil is back on the step's rest point already.
  sketch.on.released = [this](int) {
    execute(hide(circleIndicator), *this);
    pendingHint = run(sketchHint());
  };
}

void GamePlaySceneClassGame::wireColouring() {
  colour.sound = this;
  catEye.sound = this;
  colour.on.picked = [this](int c) { pickColourPencil(c); };
  colour.on.dragged = [this](int, const TouchPoint& p) { followWithTrail(p); };
  colour.on.rubbed = [this](int c) { run(partColoured(c)); };
  colour.on.released = [this](int c) {
    execute(show(handPointer), *this);
    pendingHint = run(colouringHint(c));
  };
  catEye.on.picked = [this](int) { pickEyePencil(); };
  catEye.on.dragged = [this](int, const TouchPoint& p) { followWithTrail(p); };
  catEye.on.rubbed = [this](int) { run(eyeColoured()); };
  catEye.on.released = [this](int) {
    execute(show(handPointer), *this);
    // The eyes are rubbed with pencil 1, so it is pencil 1's animation that calls again.
    pendingHint = run(colouringHint(1));
  };
}

// ---------------------------------------------------------------------------------------------
// The opening: the teacher announces the games in her bubble and goes out by the door.

void GamePlaySceneClassGame::beginActivity() {
  run(opening());
}

Stage GamePlaySceneClassGame::opening() {
  return {"opening",
          {{0,
            {play(teacherFaceTimeline, m::clip::PopUpEye),
             play(teacherPopTimeline, m::clip::PopUpcome)}},
           {0.5, {loop(teacherFaceTimeline, m::clip::lipAni), sound(m::sound::teacherSpeech)}},
           {4,
            {stop(teacherFaceTimeline), play(teacherFaceTimeline, m::clip::PopEnd),
             play(teacherPopTimeline, m::clip::PopUpOut)}},
           {1, {play(rootTimeline, m::clip::TeacherOut)}},
           {1, {show(mikeHandPointer), set(doorTapReady[0])}}}};
}

// The door: each tap brings a classmate in; the next tap waits until she is in and the hand
// is back. The third starts the coin game.
Stage GamePlaySceneClassGame::doorTapped(int k) {
  Stage s{"door" + std::to_string(k + 1),
          {{0,
            {sound(m::sound::selection), hide(mikeHandPointer),
             play(rootTimeline, m::clip::girlComes[k]), clear(doorTapReady[k])}}}};
  // The 3.3333 s cover the walk in. Since tap k's flag was cleared in the first row, no door step
  // is ready during that time.
  if (k < 2) return s.then({{3.3333, {show(mikeHandPointer), set(doorTapReady[k + 1])}}});
  // Only the rows are taken over, so the joined stage keeps the name "door3". The first coin row
  // brings its own 3 s delay, which stands in for the wait used above.
  return s.then(coinGameStart().rows);
}

// The delays sum to 11 s between the third door tap and the first glass tap being accepted. The
// hand is moved to the place where the first shuffle leaves the glass before it is shown, so it
// does not appear at the door and jump.
Stage GamePlaySceneClassGame::coinGameStart() {
  Commands cheer{play(coinTimeline, m::clip::shuffles[0])};
  // The girls' faces join the same row as the shuffle, so they start together with the glasses.
  // The breathing timelines are left alone.
  for (Timeline* face : girlFaceTimelines) cheer.push_back(play(face, m::clip::MainAni));
  return {"coinGameStart",
          {{3, {restart(completionParticle)}},
           {2.5, {play(rootTimeline, m::clip::GameBgCome)}},
           {1, {sound(m::sound::coinStart), play(coinTimeline, m::clip::CoinSee1)}},
           {2, cheer},
           {2.5,
            {loop(mikeHandPointerTimeline, m::clip::MikeHandPointer1), call([this] {
               if (mikeHandPointer) mikeHandPointer->setPosition(m::place::glassAfterFirstShuffle);
             }),
             show(mikeHandPointer), set(coinTapReady[0])}}}};
}

// A coin turn: the first glass lifts over the coin, a score board comes and goes, and the
// next shuffle begins (or, after the third, the piano comes).
Stage GamePlaySceneClassGame::coinTurnEnd(int r) {
  // Place for the hand after this turn: turns 0 and 1 use the glass position after a later
  // shuffle, turn 2 the position for what follows the game. It is applied just after the hand is
  // hidden, so the move is not seen.
  const Vec2 handNext = r < 2 ? m::place::glassAfterLaterShuffles : m::place::handAfterLastTurn;
  Stage s{"coinTurn" + std::to_string(r + 1),
          {{0,
            {sound(m::sound::selection), call([this] { placeAt(shineStarParticle, coinNode); }),
             hide(mikeHandPointer), call([this, handNext] {
               if (mikeHandPointer) mikeHandPointer->setPosition(handNext);
             }),
             sound(m::sound::coinFound), play(coinTimeline, m::clip::coinShows[r]),
             clear(coinTapReady[r])}},
           {0.5, {restart(shineStarParticle)}},
           {1, {play(rootTimeline, m::clip::boardComes[r])}},
           {1,
            {call([this, r] { placeAt(shineStarParticle, boardNodes[r]); }),
             restart(shineStarParticle), sound(m::sound::boardStars[r])}}}};
  // The board leaves while the coin is covered again. The coin sound is added only if another turn
  // follows, so the last turn goes on without it.
  Commands boardGoes{play(rootTimeline, m::clip::boardOuts[r])};
  if (r < 2) boardGoes.push_back(sound(m::sound::coinStart));
  boardGoes.push_back(play(coinTimeline, m::clip::coinHides[r]));
  if (r < 2) {
    Commands shuffle{play(coinTimeline, m::clip::shuffles[r + 1])};
    for (Timeline* face : girlFaceTimelines) shuffle.push_back(play(face, m::clip::MainAni));
    // The next tap is accepted 9 s after this one: 2.5 s of coin and board, then 2, 2 and 2.5 s.
    // The flag comes last so that a glass cannot be tapped while it is moving.
    return s.then(
        {{2, boardGoes}, {2, shuffle}, {2.5, {show(mikeHandPointer), set(coinTapReady[r + 1])}}});
  }
  // After the third turn the keys and the done button become usable in the same row, 11.5 s after
  // the tap, once the coin panel has been sent out.
  return s.then(
      {{2, boardGoes},
       {2, {restart(completionParticle)}},
       {2.5, {play(rootTimeline, m::clip::GameBgOut)}},
       {2.5, {sound(m::sound::pianoStart), show(handPointer), arm(piano), set(pianoDoneReady)}}});
}

// ---------------------------------------------------------------------------------------------
// The piano: free play until the done button.

std::string GamePlaySceneClassGame::keyClip(const char* stem, int key) const {
  return numbered(stem, key);
}

// The sound file and the clip are named with the index from 0, whereas the key's node is named
// from 1: key 0 is node 1 but plays the file 0.mp3.
void GamePlaySceneClassGame::pressKey(int key) {
  execute({sound(numbered(m::sound::pianoKeyFolder, key) + ".mp3"),
           play(pianoTimeline, keyClip(m::clip::pressStem, key))},
          *this);
  // Remembered for activityTouchEnded, which lets up this key alone. If one touch hits several
  // keys, the last call wins.
  currentKey = key;
  pianoKeyDown[key] = true;
}

void GamePlaySceneClassGame::activityTouchEnded(const TouchPoint&) {
  // Runs for any lifted touch, so the trail ends even when nothing was being dragged. currentKey
  // starts at 0 with its flag false, so a touch before the first key press plays no clip.
  if (applyParticle) applyParticle->stopSystem();
  // Only the last key pressed is let up: of two keys under one finger, the higher.
  if (pianoKeyDown[currentKey]) {
    pianoKeyDown[currentKey] = false;
    execute(play(pianoTimeline, keyClip(m::clip::unPressStem, currentKey)), *this);
  }
}

// Disarms the keys and clears the button's flag in the first row, so neither reacts while the
// piano leaves. The first sketch step becomes ready 6 s later (1 + 0.5 + 1.5 + 1 + 2), together
// with the pencil's bounce.
Stage GamePlaySceneClassGame::pianoEnd() {
  return {
      "pianoEnd",
      {{0,
        {sound(m::sound::selection), hide(handPointer), disarm(piano),
         play(rootTimeline, m::clip::PainoBgOut), clear(pianoDoneReady)}},
       {1, {play(rootTimeline, m::clip::BoardComeAgain)}},
       {0.5,
        {call([this] { placeAt(shineStarParticle, boardNodes[2]); }), restart(shineStarParticle)}},
       {1.5, {play(rootTimeline, m::clip::BoardOutAgain)}},
       {1, {restart(endSceneParticle)}},
       {2,
        {sound(m::sound::sketchStart), call([this] {
           if (sketchPencil) scaleUpDown(sketchPencil, 0.3f, 1.1f, 1.0f);
         }),
         set(dotReady[0])}}}};
}

// ---------------------------------------------------------------------------------------------
// The sketch: the pencil is taken to each number in turn; each step draws its line.

void GamePlaySceneClassGame::followWithTrail(const TouchPoint& p) {
  // Uses the touch in layer coordinates, the same space that layerPositionOf gives when a pencil
  // is picked up, so the trail does not jump between pick and drag.
  if (applyParticle) applyParticle->setPosition(p.layer);
}

// Stops a hint that is still waiting and forgets it. Each pick method calls this first; otherwise
// a hint started up to 0.3 s earlier would animate the pencil under the finger.
void GamePlaySceneClassGame::cancelPendingHint() {
  if (pendingHint) stopAction(pendingHint.get());
  pendingHint = nullptr;
}

void GamePlaySceneClassGame::pickSketchPencil(int step) {
  cancelPendingHint();
  playEffect(m::sound::selection, false);
  if (sketchPencil) reSetNode(sketchPencil);  // its bounce stops, its scale back at 1
  // The trail is moved onto the pencil before it restarts, so no sparkles come out where the last
  // drag ended.
  if (applyParticle && sketchPencil) {
    applyParticle->setPosition(layerPositionOf(sketchPencil));
    applyParticle->resetSystem();
  }
  currentDot = step;
  execute(show(circleIndicator), *this);
}

Stage GamePlaySceneClassGame::lineDrawn(int n) {
  Stage s{
      "line" + std::to_string(n),
      {{0,
        {halt(applyParticle), hide(circleIndicator),
         play(puzzleTimeline, numbered(m::clip::drawLineStem, n)), sound(m::sound::dragPencil)}}}};
  // For n = 0 the line to number 1 is drawn, then the circle moves to dotNumbers[1], the node
  // numbered 2, and step 1 becomes ready. The last index has no next number and falls through to
  // the finished fish.
  if (n + 1 < kDots) {
    return s.then({{0.6666,
                    {call([this, n] {
                       // Copied without conversion, which counts on the circle and the numbers
                       // having the same parent.
                       if (circleIndicator && dotNumbers[n + 1])
                         circleIndicator->setPosition(dotNumbers[n + 1]->getPosition());
                       if (sketchPencil) scaleUpDown(sketchPencil, 0.3f, 1.1f, 1.0f);
                     }),
                     set(dotReady[n + 1])}}});
  }
  // The fish is complete: it sparkles, the colouring page comes and pencil 0 calls.
  return s.then({{0.6666, {restart(puzzleShineParticle)}},
                 {2, {restart(endSceneParticle), play(rootTimeline, m::clip::SktchBgout)}},
                 {2,
                  {loop(handPointerTimeline, m::clip::colourHints[0]), show(handPointer),
                   loop(colouringTimeline, numbered(m::clip::pencilAniStem, 0)),
                   set(colourPencilReady[0])}}});
}

// Clears pendingHint as it fires, so that a later pick does not try to stop a hint that is already
// over.
Stage GamePlaySceneClassGame::sketchHint() {
  return {"sketchHint", {{0.3, {call([this] {
                            pendingHint = nullptr;
                            if (sketchPencil) scaleUpDown(sketchPencil, 0.3f, 1.1f, 1.0f);
                          })}}}};
}

// ---------------------------------------------------------------------------------------------
// The colouring: each pencil rubbed over its grey part until the colour shows.

void GamePlaySceneClassGame::pickColourPencil(int pencil) {
  cancelPendingHint();
  // The calling animation loops on this same timeline, so the timeline is set to the pencil's own
  // pause frame before the drag goes on.
  execute({pose(colouringTimeline, m::frame::pencilPause[pencil]), hide(handPointer)}, *this);
  currentColourPencil = pencil;
  if (applyParticle && colourPencils[pencil]) {
    applyParticle->setPosition(layerPositionOf(colourPencils[pencil]));
    applyParticle->resetSystem();
  }
}

// Has its own pause frame, because pencil 1 is also used for its ordinary part and the frame in
// pencilPause belongs to that.
void GamePlaySceneClassGame::pickEyePencil() {
  cancelPendingHint();
  execute({pose(colouringTimeline, m::frame::catEyePause), hide(handPointer)}, *this);
}

Stage GamePlaySceneClassGame::colouringHint(int pencil) {
  return {"colouringHint" + std::to_string(pencil),
          {{0.3,
            {call([this] { pendingHint = nullptr; }),
             loop(colouringTimeline, numbered(m::clip::pencilAniStem, pencil))}}}};
}

// Part c is coloured (its opacity is 0 and every effect stopped already): the pencil goes
// home and a second later the next one calls.
Stage GamePlaySceneClassGame::partColoured(int c) {
  // Rubbing ends during a drag, with the finger possibly still down. The ready and dragging flags
  // are therefore cleared before the pencil is sent home, so the finger no longer holds it.
  Stage s{"partColoured" + std::to_string(c),
          {{0,
            {halt(applyParticle), clear(colourPencilReady[c]), clear(colourPencilDragging[c]),
             call([this, c] { colour.sendHome(c); })}}}};
  // After part 0 the eyes come in between, so catEyeReady is set instead of colourPencilReady[1];
  // eyeColoured sets that one later.
  if (c == 0) {
    return s.then({{1,
                    {loop(handPointerTimeline, m::clip::colourHints[1]), show(handPointer),
                     loop(colouringTimeline, numbered(m::clip::pencilAniStem, 1)), set(catEyeReady),
                     call([this] { partRubs[0].resetCount(); })}}});
  }
  // The hint index runs one ahead of the pencil because the eyes used colourHints[1]. For c = 1,
  // pencil 2 goes with hint 3; for c = 2, pencil 3 with hint 4.
  if (c < 3) {
    return s.then({{1,
                    {loop(handPointerTimeline, m::clip::colourHints[c + 2]), show(handPointer),
                     loop(colouringTimeline, numbered(m::clip::pencilAniStem, c + 1)),
                     set(colourPencilReady[c + 1])}}});
  }
  // The empty row only adds a one second pause, since the first row of the ending has no delay of
  // its own.
  return s.then({{1, {}}}).then(ending().rows);
}

// Gives pencil 1 back to the colour group: two seconds after the eyes are done it calls again,
// this time for its own part.
Stage GamePlaySceneClassGame::eyeColoured() {
  return {"eyeColoured",
          {{0, {halt(applyParticle), clear(catEyeReady), clear(catEyeDragging), call([this] {
                  catEye.sendHome(0);
                })}},
           {1, {restart(endSceneParticle)}},
           {1,
            {loop(handPointerTimeline, m::clip::colourHints[2]), show(handPointer),
             loop(colouringTimeline, numbered(m::clip::pencilAniStem, 1)),
             set(colourPencilReady[1])}}}};
}

// The ending: the coloured page is shown to the class and pinned on the blackboard.
Stage GamePlaySceneClassGame::ending() {
  // Runs 9 s from the first sparkle to handOver, which has to stay in the last row because it ends
  // the activity's own sequence.
  return {
      "ending",
      {{0,
        {call([this] { placeAt(shineStarParticle, colourAreas[0]); }), restart(shineStarParticle)}},
       {2, {play(rootTimeline, m::clip::sktchBgOut)}},
       {2, {restart(endSceneParticle), sound(m::sound::win)}},
       {2, {play(rootTimeline, m::clip::BoardOut)}},
       {1, completionSparkle()},
       {2, {handOver()}}}};
}

// Lists the stages with each index they are played with. coinGameStart has no entry of its own
// because doorTapped(2) contains its rows. Building a stage here plays nothing: direct actions are
// wrapped in call, to run when their row is reached.
std::vector<Stage> GamePlaySceneClassGame::stages() {
  std::vector<Stage> all = {opening(), pianoEnd(), sketchHint(), eyeColoured(), ending()};
  for (int k = 0; k < 3; ++k) all.push_back(doorTapped(k));
  for (int r = 0; r < 3; ++r) all.push_back(coinTurnEnd(r));
  for (int n = 0; n < kDots; ++n) all.push_back(lineDrawn(n));
  for (int c = 0; c < kParts; ++c) {
    all.push_back(colouringHint(c));
    all.push_back(partColoured(c));
  }
  return all;
}

// ---------------------------------------------------------------------------------------------

void GamePlaySceneClassGame::placeAt(Node* node, const Node* target) {
  // A position is relative to the parent, so it goes through world space. With parent origins at
  // (100, 0) and (40, 0), unscaled, a target at (10, 5) is at (110, 5) in the world and the node
  // is put at (70, 5). If anything is missing the node stays where it is.
  if (!node || !target || !node->getParent() || !target->getParent()) return;
  const Vec2 world = target->getParent()->convertToWorldSpace(target->getPosition());
  node->setPosition(node->getParent()->convertToNodeSpace(world));
}

// Turns the node's position into this layer's space, where the trail is placed. The node itself
// must not be null; callers check that. Without a parent its position is returned unchanged.
Vec2 GamePlaySceneClassGame::layerPositionOf(const Node* node) const {
  if (!node->getParent()) return node->getPosition();
  return convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

}  // namespace tumbleberry
