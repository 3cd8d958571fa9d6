/*
 * Runs six classroom tasks one after another: placing a microphone, making announcements, hanging
 * pictures, threading a band, colouring desks and filling a timetable. Loading binds nodes,
 * remembers home positions and wires the controls; after that each finished drag or tap runs a
 * timed stage, whose rows wait for the delay since the previous row. A late row sets the ready
 * flag of the next step, which keeps the tasks in order. The last step of a task often takes over
 * the rows of a follow-up stage. The stages share the root timeline, and one delayed hint at most
 * is kept, to be cancelled by the next pick.
 */
#include "activities/GamePlaySceneClassRoom.h"

#include <cstdlib>
#include <string>

#include "assets/manifest/ClassRoom.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/ActivityTable.h"

namespace tumbleberry {

using namespace engine;
namespace m = assets::manifest::classroom;

Scene* GamePlaySceneClassRoom::createScene() {
  return createSceneFor<GamePlaySceneClassRoom>();
}

GamePlaySceneClassRoom* GamePlaySceneClassRoom::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneClassRoom>(world);
}

const ActivityConfig& GamePlaySceneClassRoom::config() const {
  return activityConfig(5);
}

bool GamePlaySceneClassRoom::init(PhysicsWorld* world) {
  if (!ActivityScene::init(world)) return false;
  // The skeleton fetched these after the activity's own loading.
  if (hands.size() > 1) {
    // Here the microphone's hand is the second in the list. The pointer stays as it was if the
    // list is shorter.
    mikeHandPointer = hands[1].node;
    mikeHandPointerTimeline = hands[1].timeline;
  }
  if (!layoutParticles.empty()) shineStarParticle = layoutParticles[0];
  return true;
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneClassRoom::loadActivity() {
  // The order matters: wireControls copies the nodes and home positions that the bind methods
  // store, so it has to come last.
  bindRoom();
  bindPeople();
  bindPanels();
  wireControls();
  return true;
}

void GamePlaySceneClassRoom::bindRoom() {
  for (int b = 0; b < 5; ++b) {
    taskButtons[b] = child(m::node::taskButtons[b]);
    // Needed twice later: as the place a dragged button returns to, and by pictureHung, which
    // reuses button 1 for the next picture.
    if (taskButtons[b]) taskButtonHomePositions[b] = taskButtons[b]->getPosition();
  }
  micSpot = child(m::node::mike);
  for (int k = 0; k < 3; ++k) pictureSpots[k] = child(m::node::pictureSpots[k]);
  // The cast gives null if the node is missing or is not a sprite.
  table1Sprite = dynamic_cast<Sprite*>(child(m::node::tables[0]));
  table2Sprite = dynamic_cast<Sprite*>(child(m::node::tables[1]));
  bandNode = child(m::node::band);
  wallTimetable = child(m::node::wallTimetable);
}

void GamePlaySceneClassRoom::bindPeople() {
  teacherNode = child(m::node::teacher);
  teacherTimeline = attachTimeline(teacherNode, m::file::teacher);
  // Body and face have separate timelines on the same node, so announcement can stop and change
  // the face clip while the breathing loop goes on.
  teacherFaceTimeline = attachTimeline(teacherNode, m::file::teacher);
  execute({loop(teacherTimeline, m::clip::Breath), loop(teacherFaceTimeline, m::clip::MainAni)},
          *this);
  teacherPopNode = child(m::node::teacherPop);
  teacherPopTimeline = attachTimeline(teacherPopNode, m::file::teacherPop);
  for (int g = 0; g < 3; ++g) {
    girlNodes[g] = child(m::node::girls[g]);
    girlTimelines[g] = attachTimeline(girlNodes[g], m::file::girls[g]);
    execute(loop(girlTimelines[g], m::clip::Breath), *this);
  }
  girlPopUpNode = child(m::node::girlPopUp);
  girlPopUpTimeline = attachTimeline(girlPopUpNode, m::file::girlPop);
}

void GamePlaySceneClassRoom::bindPanels() {
  bandBgNode = child(m::node::bandBg);
  bandTimeline = attachTimeline(bandBgNode, m::file::band);
  for (int s = 0; s < 4; ++s) {
    // Children are looked up only if the panel exists; otherwise shade and stone are null and the
    // home position keeps its initial value.
    stoneShades[s] = bandBgNode ? child(m::node::stoneShades[s], bandBgNode) : nullptr;
    Node* stone = bandBgNode ? child(m::node::stones[s], bandBgNode) : nullptr;
    if (stone) stoneHomePositions[s] = stone->getPosition();
    // Stone s has one target, the shade with the same index. Its home is where the layout put it,
    // read just above before anything can move it.
    stones.steps[s] = {stone, stoneHomePositions[s], {stoneShades[s]}};
    stonePauseFrames[s] = m::frame::stonePause[s];
  }
  tableGrid.bind(child(m::node::tableGrid), m::node::swatch, this);
  tableGrid.itemSound = false;  // a swatch plays its own colour sound
  timetableNode = child(m::node::timetable);
  timetableTimeline = attachTimeline(timetableNode, m::file::timetable);
  for (int t = 0; t < 3; ++t) {
    textShadows[t] = timetableNode ? child(m::node::textShadows[t], timetableNode) : nullptr;
    Node* card = timetableNode ? child(m::node::texts[t], timetableNode) : nullptr;
    if (card) textHomePositions[t] = card->getPosition();
    // Same pattern as the stones: card t belongs on shadow t only.
    cards.steps[t] = {card, textHomePositions[t], {textShadows[t]}};
    textPauseFrames[t] = m::frame::textPause[t];
  }
}

void GamePlaySceneClassRoom::wireControls() {
  // Index i of this group is button i + 2, an offset that laterTask uses again in its stage name.
  // Buttons 0 and 1 are dragged instead of tapped.
  laterTasks.nodes = {taskButtons[2], taskButtons[3], taskButtons[4]};
  // The same spot for all three taps; the ready flags decide which announcement a tap starts.
  micTaps.nodes = {micSpot, micSpot, micSpot};
  microphone.steps[0] = {taskButtons[0], taskButtonHomePositions[0], {micSpot}};
  for (int k = 0; k < 3; ++k) {
    // All three steps drag the same button and differ only in their target. pictureHung changes
    // the button's texture between steps, so it looks like a new picture.
    pictures.steps[k] = {taskButtons[1], taskButtonHomePositions[1], {pictureSpots[k]}};
  }
  wireDrags();
  tableGrid.onItem = [this](int d) { chooseSwatch(d); };
  tableGrid.onClose = [this] { run(tableGridClosed()); };
  // Handed over last, when each control has its nodes and callbacks.
  setControls({&microphone, &laterTasks, &pictures, &micTaps, &stones, &tableGrid, &cards});
}

void GamePlaySceneClassRoom::wireDrags() {
  // While a thing is dragged, the sparkle trail follows the finger.
  for (DragGroupBase* drag :
       std::initializer_list<DragGroupBase*>{&microphone, &pictures, &stones, &cards}) {
    drag->on.dragged = [this](int, const TouchPoint& p) {
      if (applyParticle) applyParticle->setPosition(p.layer);
    };
  }
  // The button's calling clip loops on rootTimeline, so picking it up sets that timeline to a
  // fixed frame. Letting go away from the target shows the hand again and brings the loop back
  // after a short delay.
  microphone.on.picked = [this](int) {
    pickUp(taskButtons[0]);
    execute({pose(rootTimeline, m::frame::micPicked), hide(handPointer)}, *this);
  };
  microphone.on.dropped = [this](int, int) { run(micPlaced()); };
  microphone.on.released = [this](int) {
    execute(show(handPointer), *this);
    keepHint(hintAgain(rootTimeline, m::clip::btnAni[0]));
  };

  // The picture's spot is shown while the button is held and hidden again if it is let go
  // elsewhere. After a proper drop pictureHung keeps it visible, so the spot is both the marker
  // and the hung picture.
  pictures.on.picked = [this](int k) {
    pickUp(taskButtons[1]);
    currentPicture = k;
    execute({pose(rootTimeline, m::frame::picturePicked), hide(handPointer), show(pictureSpots[k])},
            *this);
  };
  pictures.on.dropped = [this](int k, int) { run(pictureHung(k)); };
  pictures.on.released = [this](int k) {
    execute({show(handPointer), hide(pictureSpots[k])}, *this);
    keepHint(hintAgain(rootTimeline, m::clip::btnAni[1]));
  };

  // Stones work like the buttons above, but on bandTimeline and with the shade as marker. Each
  // stone has its own pause frame, since each has its own calling clip.
  stones.on.picked = [this](int s) {
    pickUp(stones.steps[s].item);
    currentStone = s;
    execute({pose(bandTimeline, stonePauseFrames[s]), show(stoneShades[s])}, *this);
  };
  stones.on.dropped = [this](int s, int) { run(stonePlaced(s)); };
  stones.on.released = [this](int s) {
    execute(hide(stoneShades[s]), *this);
    keepHint(hintAgain(bandTimeline, m::clip::stoneAni[s]));
  };

  // The cards repeat the stones' pattern on timetableTimeline.
  cards.on.picked = [this](int t) {
    pickUp(cards.steps[t].item);
    currentText = t;
    execute({pose(timetableTimeline, textPauseFrames[t]), show(textShadows[t])}, *this);
  };
  cards.on.dropped = [this](int t, int) { run(cardPlaced(t)); };
  cards.on.released = [this](int t) {
    execute(hide(textShadows[t]), *this);
    keepHint(hintAgain(timetableTimeline, m::clip::TextAni[t]));
  };
}

// Picking something up: the selection sound, the trail starting on it, and no hint left to
// come back over it.
void GamePlaySceneClassRoom::pickUp(Node* item) {
  // A hint may still be waiting from a drag let go less than 0.3 s ago. If it fired now, its loop
  // would restart the clip that the pick is about to pause.
  if (pendingHint) stopAction(pendingHint.get());
  pendingHint = nullptr;
  playEffect(m::sound::selection, false);
  // The trail is moved before it restarts, so no sparkles appear at its old place. Without an item
  // there is nothing to start from and the trail is left alone.
  if (applyParticle && item) {
    placeOn(applyParticle, item);
    applyParticle->resetSystem();
  }
}

// Starts a hint and remembers its action for pickUp. An older one is stopped first, because
// overwriting the pointer would leave it running with no way to cancel it.
void GamePlaySceneClassRoom::keepHint(const Stage& hint) {
  if (pendingHint) stopAction(pendingHint.get());
  pendingHint = run(hint);
}

// Waits 0.3 s and loops the given clip. It forgets pendingHint as it fires, so later code does not
// try to stop a hint that is already done.
Stage GamePlaySceneClassRoom::hintAgain(Timeline* timeline, const char* clip) {
  return {"hintAgain", {{0.3, {call([this] { pendingHint = nullptr; }), loop(timeline, clip)}}}};
}

// Any lifted finger ends the trail, whether the drag hit its target or not.
void GamePlaySceneClassRoom::activityTouchEnded(const TouchPoint&) {
  if (applyParticle) applyParticle->stopSystem();
}

// Puts mover at target's place on screen by going through world space, as the two may have
// different parents. If either is null, nothing happens.
void GamePlaySceneClassRoom::placeOn(Node* mover, const Node* target) {
  if (!mover || !target) return;
  // A node without a parent is taken to be in world space already, so its position is used as it
  // stands.
  const Vec2 world = target->getParent()
                         ? target->getParent()->convertToWorldSpace(target->getPosition())
                         : target->getPosition();
  mover->setPosition(mover->getParent() ? mover->getParent()->convertToNodeSpace(world) : world);
}

// ---------------------------------------------------------------------------------------------
// The opening: a moment after the start line, the microphone button asks to be dragged.

void GamePlaySceneClassRoom::beginActivity() {
  run(opening());
}

// One row without delay: the microphone button can be dragged as soon as its animation starts.
Stage GamePlaySceneClassRoom::opening() {
  return {"opening",
          {{0, {show(handPointer), loop(rootTimeline, m::clip::btnAni[0]), set(micButtonReady)}}}};
}

// Task 1: the microphone is on the desk; it sparkles, and the hand points at it.
Stage GamePlaySceneClassRoom::micPlaced() {
  // The first microphone tap is accepted 1.5 s after the drop, when the sparkle has begun and the
  // second hand is shown.
  return {"micPlaced",
          {{0,
            {halt(applyParticle), hide(taskButtons[0]), play(rootTimeline, m::clip::MicPlace),
             sound(m::sound::mikeMove)}},
           {0.5, {restart(shineStarParticle)}},
           {1, {show(mikeHandPointer), set(micTapReady[0])}}}};
}

// Task 2: each tap on the microphone, the teacher speaks in her bubble and a classmate walks
// in. The first announcement has two lines, the bubble changing between them.
Stage GamePlaySceneClassRoom::announcement(int k) {
  // Four recordings serve three taps: the first tap plays recordings 0 and 1, the second plays 2
  // and the third plays 3. This table holds the opening line of each, so it skips index 1.
  const Command lines[3] = {sound(m::sound::announcements[0]), sound(m::sound::announcements[2]),
                            sound(m::sound::announcements[3])};
  Stage s{"announcement" + std::to_string(k + 1),
          {{0, {sound(m::sound::selection), hide(mikeHandPointer), clear(micTapReady[k])}},
           {0.5,
            {stop(teacherFaceTimeline), play(teacherFaceTimeline, m::clip::PopUpEye),
             play(teacherPopTimeline, m::clip::bubbleComes[k])}},
           {0.5, {loop(teacherFaceTimeline, m::clip::lipAni), lines[k]}}}};
  // Only the first announcement gets this extra row, one second after its opening line.
  if (k == 0) {
    s.then(
        {{1, {play(teacherPopTimeline, m::clip::ChangeText), sound(m::sound::announcements[1])}}});
  }
  // The shorter wait makes up for the extra row: 1 + 1 s for the first tap, 2 s for the others. In
  // each case the bubble closes 3 s after the tap, the classmate comes at 4 s and the sparkles at
  // 7 s.
  s.then(
      {{k == 0 ? 1.0 : 2.0,
        {stop(teacherFaceTimeline), play(teacherFaceTimeline, m::clip::PopEnd),
         play(teacherPopTimeline, m::clip::bubbleGoes[k])}},
       {1, {loop(teacherFaceTimeline, m::clip::MainAni), play(rootTimeline, m::clip::GirlCome[k])}},
       {3, {restart(k < 2 ? completionParticle : endSceneParticle)}}});
  // The next tap is accepted 8 s after this one. Since flag k was cleared in the first row, the
  // microphone ignores taps while the teacher speaks.
  if (k < 2) {
    s.then({{1, {show(mikeHandPointer), set(micTapReady[k + 1])}}});
  } else {
    s.then({{2,
             {loop(handPointerTimeline, m::clip::pictureHints[0]), show(handPointer),
              loop(rootTimeline, m::clip::btnAni[1]), set(pictureReady[0])}}});
  }
  return s;
}

// Task 3: picture k is hung on its place; the next one comes into the hand, and after the
// last the classmates sit down.
Stage GamePlaySceneClassRoom::pictureHung(int k) {
  // Both pointers are read when the stage is built and captured by value in the lambda, so the
  // stage stays tied to picture k and its star.
  Node* spot = pictureSpots[k];
  ParticleSystem* star = completionStars[k];
  Stage s{"pictureHung" + std::to_string(k + 1),
          {{0,
            {halt(applyParticle), hide(taskButtons[1]), call([this, spot, star] {
               // The drop left the button on the spot. It goes home while it is hidden, so the
               // player sees it come back in its usual place.
               if (taskButtons[1]) taskButtons[1]->setPosition(taskButtonHomePositions[1]);
               if (spot) spot->setOpacity(255);
               placeOn(star, spot);
             }),
             show(spot), restart(star), sound(m::sound::placePictures)}}}};
  // The next picture is offered half a second later, and its flag is set in the same row that
  // shows the button again.
  if (k < 2) {
    s.then({{0.5,
             {loop(handPointerTimeline, m::clip::pictureHints[k + 1]), show(handPointer),
              call([this, k] {
                // Texture names count from 1, so after picture k = 0 the button shows tag 2. The
                // texture is changed before the button is shown, which keeps the old picture from
                // flashing up.
                changeTexture(dynamic_cast<Sprite*>(taskButtons[1]),
                              m::texture::pictureTags + std::to_string(k + 2) + ".png");
              }),
              show(taskButtons[1]), set(pictureReady[k + 1]),
              loop(rootTimeline, m::clip::btnAni[1])}}});
    return s;
  }
  // The follow-up stage starts with no delay when run alone. Joined on here, its first row gets
  // 0.5 s so that the star of the last picture is seen first. The band button then becomes ready
  // 12 s after the drop.
  Stage sit = classmatesSitDown();
  sit.rows.front().after = 0.5;
  return s.then(sit.rows);
}

// The classmates sit down one by one, 2.5 s apart. The band button is set ready only in the last
// row, after the third is seated and the explosion has played.
Stage GamePlaySceneClassRoom::classmatesSitDown() {
  return {"classmatesSitDown",
          {{0, {restart(endSceneParticle)}},
           {2, {play(rootTimeline, m::clip::SittingGirl[0])}},
           {2.5, {play(rootTimeline, m::clip::SittingGirl[1])}},
           {2.5, {play(rootTimeline, m::clip::SittingGirl[2])}},
           {2.5, {call([this] { ExplosionParticalPlay(); })}},
           {2,
            {sound(m::sound::bandStart), loop(rootTimeline, m::clip::btnAni[2]),
             set(bandButtonReady)}}}};
}

// Tasks 4 to 6 start from their buttons: the band panel, the colour panel, the timetable.
void GamePlaySceneClassRoom::laterTaskPressed(int i) {
  run(laterTask(i));
}

// Opens the panel for later task i: 0 is the band, 1 the desk colours, 2 the timetable. The frame,
// clip, wait and ready tables are parallel and must keep this order.
Stage GamePlaySceneClassRoom::laterTask(int i) {
  static constexpr int kFrames[3] = {m::frame::bandShow, m::frame::tableGridCome,
                                     m::frame::timetableShow};
  static constexpr const char* kClips[3] = {m::clip::BandBgShow, m::clip::TableGridCome,
                                            m::clip::TimeTableBgShow};
  static constexpr double kWaits[3] = {1, 2, 1};
  // What becomes usable once the panel has arrived. The band and the timetable start with their
  // first piece; the colour panel is armed as a whole, because its swatches can be chosen in any
  // order.
  const Commands ready[3] = {{loop(bandTimeline, m::clip::stoneAni[0]), set(stoneReady[0])},
                             {arm(tableGrid)},
                             {loop(timetableTimeline, m::clip::TextAni[0]), set(textReady[0])}};
  // Clearing the flag in the first row keeps a second tap from replaying the panel's entrance. The
  // panel gets 1 or 2 s to come in before its controls react.
  return {"taskButton" + std::to_string(i + 2),
          {{0,
            {sound(m::sound::selection), replay(rootTimeline, kFrames[i], kClips[i]),
             clear(laterTasks.armed[i])}},
           {kWaits[i], ready[i]}}};
}

// Task 4: a stone on its place becomes a bead of the band; the next stone asks to be taken.
// The fourth finishes the band (its star is placed, the ending sparkles take over).
Stage GamePlaySceneClassRoom::stonePlaced(int s) {
  // Shade and star are fetched as the stage is built. The shade is hidden before the star is
  // placed on it, which does no harm, as hiding does not change its position.
  Node* shade = stoneShades[s];
  ParticleSystem* star = completionStars[s];
  Stage st{"stonePlaced" + std::to_string(s + 1),
           {{0,
             {halt(applyParticle), hide(stones.steps[s].item), hide(shade),
              call([star, shade] { placeOn(star, shade); }),
              play(bandTimeline, m::clip::stoneDrop[s]), sound(m::sound::moveStones)}}}};
  // Stones 0 to 2 ready the next one after half a second, so the stones can only be placed in
  // order.
  if (s < 3) {
    return st.then(
        {{0.5,
          {restart(star), set(stoneReady[s + 1]), loop(bandTimeline, m::clip::stoneAni[s + 1])}}});
  }
  // As with the last picture, the delay of the first joined row is raised from 0 to 0.5 s, to
  // leave time for the drop clip to begin.
  Stage done = bandHandedOver();
  done.rows.front().after = 0.5;
  return st.then(done.rows);
}

Stage GamePlaySceneClassRoom::bandHandedOver() {
  // Used in two rows below. The lambda reads the band's position each time it runs, so the second
  // use finds the band wherever it is by then. The z-order of 1 draws the star above siblings left
  // at 0.
  auto shineOnBand = call([this] {
    placeOn(shineStarParticle, bandNode);
    if (shineStarParticle) shineStarParticle->setLocalZOrder(1);
  });
  // Takes 9 s when run alone: the band node is shown at 3 s, the girl's bubble opens at 4 s and
  // closes at 7 s, the band moves at 8 s and the desk button is ready at 9 s.
  return {"bandHandedOver",
          {{0, {restart(completionParticle), shineOnBand}},
           {2, {play(bandTimeline, m::clip::BandDroponTable)}},
           {1, {show(bandNode), restart(shineStarParticle)}},
           {1, {play(girlPopUpTimeline, m::clip::PopUpcome), sound(m::sound::classPopup)}},
           {3, {play(girlPopUpTimeline, m::clip::PopUpOut)}},
           {1, {sound(m::sound::bandClicked), play(rootTimeline, m::clip::BandMoveTogirl)}},
           {1,
            {sound(m::sound::bandReached), shineOnBand, restart(shineStarParticle),
             loop(rootTimeline, m::clip::btnAni[3]), set(deskButtonReady)}}}};
}

// Task 5: a swatch recolours both desks, with one of three sounds; no swatch reacts for a
// moment after. Only the close button moves on.
void GamePlaySceneClassRoom::chooseSwatch(int d) {
  // Stored from 1, to match the number in the desk texture's file name.
  deskColour = d + 1;
  run(swatchChosen(d));
}

Stage GamePlaySceneClassRoom::swatchChosen(int d) {
  // Swatch 0 gives "1.png". Both desks add the same ending to their own stem, so they always get
  // matching colours.
  const std::string colour = std::to_string(d + 1) + ".png";
  return {"swatchChosen",
          {{0,
            {call([this] {
               // The remainder is 0, 1 or 2, as lrand48 never returns a negative number. The draw
               // is inside the lambda, so it happens when the row plays and not when the stage is
               // built.
               playEffect(m::sound::deskColour + std::to_string(lrand48() % 3) + ".mp3", false);
             }),
             call([this, colour] {
               changeTexture(table1Sprite, m::texture::tables[0] + colour);
               changeTexture(table2Sprite, m::texture::tables[1] + colour);
             })}},
           // The swatches react again, unless the panel was closed meanwhile.
           {1.5, {call([this] {
              if (closeButtonReady) tableGrid.setItemsActive(true);
            })}}}};
}

// The timetable button becomes ready 3 s after closing, once the panel's exit clip and the
// sparkles have started.
Stage GamePlaySceneClassRoom::tableGridClosed() {
  return {"tableGridClosed",
          {{0, {play(rootTimeline, m::clip::TableGridRemove)}},
           {1, {restart(endSceneParticle)}},
           {2,
            {sound(m::sound::scheduleStart), loop(rootTimeline, m::clip::btnAni[4]),
             set(timetableButtonReady)}}}};
}

// Task 6: a card on its place fills a row of the timetable; the third fills it, and the
// timetable goes up on the wall (the card's star is placed, the ending sparkles take over).
Stage GamePlaySceneClassRoom::cardPlaced(int t) {
  // Same scheme as stonePlaced: the card and its shadow disappear, the star goes to the shadow's
  // place and the drop clip fills the row.
  Node* shadow = textShadows[t];
  ParticleSystem* star = completionStars[t];
  Stage st{"cardPlaced" + std::to_string(t + 1),
           {{0,
             {halt(applyParticle), hide(cards.steps[t].item), hide(shadow),
              call([star, shadow] { placeOn(star, shadow); }),
              play(timetableTimeline, m::clip::textDrop[t]), sound(m::sound::schedulePlacement)}}}};
  // Cards 0 and 1 each ready the next one, so the rows fill from first to last; card 2 goes on to
  // the wall stage.
  if (t < 2) {
    return st.then({{0.5,
                     {restart(star), set(textReady[t + 1]),
                      loop(timetableTimeline, m::clip::TextAni[t + 1])}}});
  }
  // Again the first joined row is delayed by 0.5 s. The last card is followed by handOver after
  // 4.5 s in all.
  Stage done = timetableOnTheWall();
  done.rows.front().after = 0.5;
  return st.then(done.rows);
}

// The star is placed on the wall timetable ahead of time, while the large one drops back; it is
// restarted only when the wall copy is shown. The sparkle commands are added to that same row, and
// handOver comes last.
Stage GamePlaySceneClassRoom::timetableOnTheWall() {
  return {"timetableOnTheWall",
          {{0, {call([this] {
              placeOn(shineStarParticle, wallTimetable);
              if (shineStarParticle) shineStarParticle->setLocalZOrder(1);
            })}},
           {1, {play(timetableTimeline, m::clip::DroptoBack)}},
           {1, Commands{sound(m::sound::deskColours[2]), show(wallTimetable),
                        restart(shineStarParticle)} +
                   completionSparkle()},
           {2, {handOver()}}}};
}

std::vector<Stage> GamePlaySceneClassRoom::stages() {
  // hintAgain and swatchChosen are listed with a single argument each, though play also runs them
  // with others. Each hint has the same shape and differs only in timeline and clip; each swatch
  // differs only in its texture number.
  std::vector<Stage> all = {opening(),
                            micPlaced(),
                            classmatesSitDown(),
                            bandHandedOver(),
                            swatchChosen(0),
                            tableGridClosed(),
                            timetableOnTheWall(),
                            hintAgain(rootTimeline, m::clip::btnAni[0])};
  // These loops must match the number of steps in each control: three taps, pictures, later tasks
  // and cards, but four stones.
  for (int k = 0; k < 3; ++k) all.push_back(announcement(k));
  for (int k = 0; k < 3; ++k) all.push_back(pictureHung(k));
  for (int i = 0; i < 3; ++i) all.push_back(laterTask(i));
  for (int s = 0; s < 4; ++s) all.push_back(stonePlaced(s));
  for (int t = 0; t < 3; ++t) all.push_back(cardPlaced(t));
  return all;
}

}  // namespace tumbleberry
