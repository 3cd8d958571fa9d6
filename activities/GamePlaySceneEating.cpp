/*
 * Runs a lunch scene as a chain of stages, each a list of rows that pair a wait, counted from the
 * row before, with the commands to carry out. Loading collects nodes and timelines and hands two
 * control groups to the base class; after that a stage ends by arming controls, and a control's
 * callback runs the next stage. Serving keeps two flags per request: wanted (not served yet) and
 * ready (armed now). The portion that clears a girl's last wanted flag carries the change of scene
 * in its own stage. Entrances, exits and eating clips share the root timeline, so their stages
 * must follow one another.
 */
#include "activities/GamePlaySceneEating.h"

#include <cstdlib>
#include <string>

#include "assets/manifest/Eating.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ActivityTable.h"

namespace tumbleberry {

using namespace engine;
namespace m = assets::manifest::eating;

Scene* GamePlaySceneEating::createScene() {
  return createSceneFor<GamePlaySceneEating>();
}

GamePlaySceneEating* GamePlaySceneEating::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneEating>(world);
}

const ActivityConfig& GamePlaySceneEating::config() const {
  return activityConfig(7);
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneEating::loadActivity() {
  bindCharacters();
  bindCounter();
  bindTable();
  // Comes after bindCounter because the steps copy the spoon nodes, their home positions and the
  // trays by value.
  wireControls();
  // Must be set before the opening ends: openRequestsOf arms only wanted requests, so with the
  // flags false no spoon could ever be picked.
  requestWanted.fill(true);
  currentBite = 0;
  return true;
}

void GamePlaySceneEating::bindCharacters() {
  teacherNode = child(m::node::teacher);
  teacherTimeline = attachTimeline(teacherNode, m::file::teacher);
  // A second timeline of the same file on the same node, so that face clips can be played and
  // stopped while the breathing loop goes on undisturbed.
  teacherFaceTimeline = attachTimeline(teacherNode, m::file::teacher);
  execute(loop(teacherTimeline, m::clip::Breath), *this);
  teacherPopNode = child(m::node::teacherPop);
  teacherPopTimeline = attachTimeline(teacherPopNode, m::file::teacherPop);
  for (int g = 0; g < kGirls; ++g) {
    girlNodes[g] = child(m::node::girls[g]);
    girlTimelines[g] = attachTimeline(girlNodes[g], m::file::girls[g]);
    girlFaceTimelines[g] = attachTimeline(girlNodes[g], m::file::girls[g]);
    execute(loop(girlTimelines[g], m::clip::Breath), *this);
    girlPopNodes[g] = child(m::node::girlPops[g]);
    girlPopTimelines[g] = attachTimeline(girlPopNodes[g], m::file::girlPops[g]);
  }
}

void GamePlaySceneEating::bindCounter() {
  for (int g = 0; g < kGirls; ++g) {
    fallenItemNodes[g] = child(m::node::fallenItems[g]);
    fallenItemTimelines[g] = attachTimeline(fallenItemNodes[g], m::file::fallenItems[g]);
    trayNodes[g] = child(m::node::trays[g]);
    for (int slot = 0; slot < 3; ++slot) {
      // Slots are looked up inside their own tray; without the tray all three become null.
      traySlots[g][slot] = trayNodes[g] ? child(m::node::traySlots[slot], trayNodes[g]) : nullptr;
    }
  }
  for (int s = 0; s < kSpoons; ++s) {
    servingSpoons[s] = child(m::node::spoons[s]);
    if (!servingSpoons[s]) continue;
    spoonFoods[s] = child(m::node::spoonFood, servingSpoons[s]);
    // Read once, before any drag can move the spoon. Both the drag steps and serve use it as the
    // place to return to.
    spoonHomePositions[s] = servingSpoons[s]->getPosition();
  }
  // Markers belong to requests, not spoons: nine requests share five spoons, so one spoon can have
  // several markers.
  for (int r = 0; r < kRequests; ++r) foodMarkers[r] = child(m::node::markers[r]);
  // The skeleton stops it with the layout's other particle nodes.
  shineStarParticle = particleChild(m::node::shineStar);
}

void GamePlaySceneEating::bindTable() {
  for (int i = 0; i < kBites; ++i) tableFoods[i] = child(m::node::tableFoods[i]);
}

void GamePlaySceneEating::wireControls() {
  // Only the requesting girl's tray is a target: a spoon dropped on another tray does nothing.
  for (int r = 0; r < kRequests; ++r) {
    const m::Request& q = m::kRequests[r];
    // Steps that use the same spoon hold the same node. Which of them a touch picks depends on the
    // armed flags, which is why only the girl at the counter may have hers set.
    requests.steps[r] = {servingSpoons[q.spoon], spoonHomePositions[q.spoon], {trayNodes[q.girl]}};
  }
  // The drop counts on the first move that brings the boxes together, so serve can run while the
  // finger is still down.
  requests.rules = {.test = DropTest::BoxesOverlap, .when = DropWhen::FirstHittingMove};
  requests.on.picked = [this](int r) { pickSpoon(r); };
  requests.on.dragged = [this](int, const TouchPoint& p) { carrySpoon(p); };
  requests.on.dropped = [this](int r, int) { serve(r); };
  requests.on.released = [this](int r) { putSpoonBack(r); };
  // The bites need no wiring here: tableFoods refers to the group's own nodes, which bindTable has
  // filled.
  setControls({&requests, &bites});
}

// ---------------------------------------------------------------------------------------------
// The opening: the teacher announces lunch and goes; the first girl comes to the counter.

void GamePlaySceneEating::beginActivity() {
  run(opening());
}

Stage GamePlaySceneEating::opening() {
  Timeline* face = girlFaceTimelines[0];
  // The waits add up to 13 seconds, and no request is armed before the last row. The looping lip
  // clip has no end of its own, so it is stopped before the closing face clip plays.
  return {"opening",
          {{0,
            {play(teacherPopTimeline, m::clip::PopUpcome),
             play(teacherFaceTimeline, m::clip::PopUpEye)}},
           {0.5, {loop(teacherFaceTimeline, m::clip::lipAni), sound(m::sound::teacherSpeech)}},
           {4,
            {stop(teacherFaceTimeline), play(teacherFaceTimeline, m::clip::PopEnd),
             play(teacherPopTimeline, m::clip::PopUpOut)}},
           {1, {play(rootTimeline, m::clip::TeacherOut)}},
           {1, {play(rootTimeline, m::clip::GirlCome[0])}},
           {1, {play(face, m::clip::popUpEye), play(girlPopTimelines[0], m::clip::PopUpcome)}},
           {0.5, {loop(face, m::clip::lipAni), sound(m::sound::girlSpeech[0])}},
           {2, {stop(face), play(face, m::clip::PopUpRemove)}},
           {1, {loop(handPointerTimeline, m::clip::HandPointerAni[0])}},
           {2, {call([this] { openRequestsOf(0); })}}}};
}

// Arms what the girl still wants and skips what is served or already armed. With three requests
// each, girl 1 owns 3, 4 and 5; once 4 has landed, this call arms 3 and 5 again.
void GamePlaySceneEating::openRequestsOf(int girl) {
  for (int k = 0; k < m::kRequestsPerGirl; ++k) {
    const int r = girl * m::kRequestsPerGirl + k;
    if (requestWanted[r] && !requestReady[r]) requests.armStep(r, true);
  }
}

bool GamePlaySceneEating::girlIsServed(int girl) const {
  for (int k = 0; k < m::kRequestsPerGirl; ++k) {
    if (requestWanted[girl * m::kRequestsPerGirl + k]) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Serving: a spoon is picked up, carried with its portion and a trail, and dropped on the tray.

void GamePlaySceneEating::pickSpoon(int request) {
  const int spoon = m::kRequests[request].spoon;
  Node* s = servingSpoons[spoon];
  // The trail is moved to the spoon before it restarts, so it doesn't begin where the last drag
  // ended. The spoon's position is in its parent's space and has to pass through world space into
  // this layer's.
  execute({sound(m::sound::picked), show(spoonFoods[spoon]), call([this, s] {
             if (applyParticle && s && s->getParent()) {
               applyParticle->setPosition(
                   convertToNodeSpace(s->getParent()->convertToWorldSpace(s->getPosition())));
             }
           }),
           restart(applyParticle), hide(foodMarkers[request]), hide(handPointer)},
          *this);
}

void GamePlaySceneEating::carrySpoon(const TouchPoint& p) {
  if (applyParticle) applyParticle->setPosition(p.layer);
}

// The spoon reached the girl's tray: nothing of hers can be picked while the portion lands.
void GamePlaySceneEating::serve(int request) {
  const m::Request& q = m::kRequests[request];
  // Cleared first, because both girlIsServed below and openRequestsOf after the landing must
  // already count this request as served.
  requestWanted[request] = false;
  for (int k = 0; k < m::kRequestsPerGirl; ++k) {
    const int r = q.girl * m::kRequestsPerGirl + k;
    if (requestReady[r]) requests.armStep(r, false);
  }
  Node* spoon = servingSpoons[q.spoon];
  // Hidden before it jumps home, so the jump isn't seen; landing shows it again on the counter.
  // The lambda holds its own copy of the request.
  execute({halt(applyParticle), hide(spoon), call([this, spoon, q] {
             if (spoon) spoon->setPosition(spoonHomePositions[q.spoon]);
           })},
          *this);
  // If 3 and 5 were served earlier and this is 4, none of girl 1's flags is left and the landing
  // gets her departure appended.
  run(landing(request, girlIsServed(q.girl)));
}

// Let go away from the tray: the spoon is home already; its marker and the hand come back.
void GamePlaySceneEating::putSpoonBack(int request) {
  // Undoes what pickSpoon showed and hid. The wanted flag was never touched, so the request is
  // still open; the trail is left to activityTouchEnded.
  execute({hide(spoonFoods[m::kRequests[request].spoon]), show(foodMarkers[request]),
           show(handPointer)},
          *this);
}

void GamePlaySceneEating::activityTouchEnded(const TouchPoint&) {
  if (applyParticle) applyParticle->stopSystem();
}

// The caller says whether this is the girl's last portion, instead of the flags being read here,
// so stages can build both forms without a game in progress.
Stage GamePlaySceneEating::landing(int request, bool lastOfHers) {
  const m::Request& q = m::kRequests[request];
  Stage s{
      "landing" + std::to_string(request),
      {{0, {play(fallenItemTimelines[q.girl], m::clip::fallen[q.slot])}},
       {kLandingSeconds,
        {sound(m::sound::onPlate), show(traySlots[q.girl][q.slot]), show(servingSpoons[q.spoon]),
         hide(spoonFoods[q.spoon]), call([this, girl = q.girl] { openRequestsOf(girl); })}}}};
  if (!lastOfHers) return s;
  s.rows.back().commands.push_back(restart(shineStarParticle));
  // Girls 0 and 1 are followed by another girl; for girl 2 the test 3 < 3 fails and the table
  // follows.
  s.then(q.girl + 1 < kGirls ? departure(q.girl).rows : toTheTable().rows);
  return s;
}

// Girl 1 or 2 is served: she leaves with her tray and the next girl comes to the counter.
Stage GamePlaySceneEating::departure(int girl) {
  // Valid for girls 0 and 1 only, since next indexes the girls' arrays. The hand has to be shown
  // again because picking a spoon hid it.
  const int next = girl + 1;
  Timeline* face = girlFaceTimelines[next];
  return {"departure" + std::to_string(girl + 1),
          {{2,
            {play(girlPopTimelines[girl], m::clip::PopUpOut), restart(endSceneParticle),
             play(rootTimeline, m::clip::GirlOut[girl])}},
           {2, {play(rootTimeline, m::clip::GirlCome[next])}},
           {1.5, {play(face, m::clip::popUpEye), play(girlPopTimelines[next], m::clip::PopUpcome)}},
           {0.5, {loop(face, m::clip::lipAni), sound(m::sound::girlSpeech[next])}},
           {2, {stop(face), play(face, m::clip::PopUpRemove)}},
           {1, {show(handPointer), loop(handPointerTimeline, m::clip::HandPointerAni[next])}},
           {1, {call([this, next] { openRequestsOf(next); })}}}};
}

// Girl 3 is served: she leaves, and the three sit down at the table with their trays.
Stage GamePlaySceneEating::toTheTable() {
  // Gathers nine hide commands, three slots for each of three girls, to be carried out together in
  // one row.
  Commands hideSlots;
  for (const auto& slots : traySlots) {
    for (Node* slot : slots) hideSlots.push_back(hide(slot));
  }
  return {"toTheTable",
          {{2,
            {play(girlPopTimelines[2], m::clip::PopUpOut), restart(endSceneParticle),
             play(rootTimeline, m::clip::GirlOut[2])}},
           {2, {play(rootTimeline, m::clip::GirlComeAgain)}},
           {2, {restart(completionParticle)}},
           {1, hideSlots},
           {2, {loop(rootTimeline, m::clip::EatAni[0]), set(biteReady[0])}}}};
}

// ---------------------------------------------------------------------------------------------
// The table: nine bites in order, each eaten by one of the girls; after the ninth, the overlay.

void GamePlaySceneEating::eatBite(int bite) {
  // The order is kept by the armed flags alone: each bite arms the one after it, and currentBite
  // only records the progress.
  run(biteEaten(bite));
}

void GamePlaySceneEating::playBiteSound() {
  // lrand48 never returns a negative number, so the remainder is a valid index from 0 to 2.
  playEffect(m::sound::bites[lrand48() % 3], false);
}

Stage GamePlaySceneEating::biteEaten(int bite) {
  // The eating loop is stopped before the bite's clip takes over the root timeline, and the flag
  // is cleared in the same row so that a second tap can't start the bite again.
  Stage s{
      "bite" + std::to_string(bite),
      {{0,
        {sound(m::sound::selection), stop(rootTimeline), call([this, bite] { currentBite = bite; }),
         play(rootTimeline, m::clip::Eat[bite]), clear(biteReady[bite])}},
       {0.3333,
        {call([this] { playBiteSound(); }),
         play(girlFaceTimelines[m::eaterOf(bite)], m::clip::MainAni)}}}};
  // Bite 3 arms bite 4 after 1.3333 seconds; bite 8 has no successor and leads to the sparkle and
  // the overlay.
  if (bite + 1 < kBites) {
    s.then({{1,
             {stopSounds(), loop(rootTimeline, m::clip::EatAni[bite + 1]),
              set(biteReady[bite + 1])}}});
  } else {
    s.then({{1, {stopSounds(), restart(endSceneParticle)}},
            {2, completionSparkle()},
            {2, {handOver()}}});
  }
  return s;
}

std::vector<Stage> GamePlaySceneEating::stages() {
  std::vector<Stage> all = {opening(), departure(0), departure(1), toTheTable()};
  for (int r = 0; r < kRequests; ++r) all.push_back(landing(r, false));
  // The longer form is listed once per girl, with her third request: 2, 5 and 8.
  for (int g = 0; g < kGirls; ++g) all.push_back(landing(g * m::kRequestsPerGirl + 2, true));
  for (int i = 0; i < kBites; ++i) all.push_back(biteEaten(i));
  return all;
}

}  // namespace tumbleberry
