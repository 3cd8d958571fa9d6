#pragma once
// A monkey: random inputs, reproducible from a starting number, played on virtual time against
// whatever scene runs, while checking that the game never leaves the player stuck.
//
//   Monkey monkey(director, 7, checks);
//   MonkeyReport report = monkey.run(100000);   // report.ok, report.violation, the figures
//
// Each input is one of: a tap on a random visible named node, a tap at a random point, a
// drag, a rub, the back key, or a wait of 0 to 2 s. The monkey has its own generator (the
// game's lrand48 sequence is left alone), so one starting number gives one run, input for input.
//
// The checks, on game time after every frame:
//  - touches off (checks.touchesOn false) for more than maxTouchesOffSeconds in one scene:
//    a dead end (nothing will ever turn them on again);
//  - more than maxAwayFromHomeSeconds since the home scene was last on screen (from the
//    start of the run if it never was). After homewardAfterSeconds away the monkey plays
//    like a stuck child: it taps the buttons a scene puts on top and every other visible
//    thing, named or not, and presses back more often, so a long activity with a way out
//    passes and one without fails.
//
// The monkey never puts a finger down where checks.endsGameAt says the game would end (a
// quit button): that input becomes a frame of waiting, so a run plays all its inputs instead
// of stopping at the first lucky tap on "quit". Quitting is for tests of its own.
//
// The engine knows nothing of the game: the app passes the predicate, the home scene's
// name and the function that names a scene.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Director;
class Node;
class Scene;
}  // namespace engine

namespace engine::harness {

struct MonkeyChecks {
  // The game takes touches now (its scene-touch flag). Null: always.
  std::function<bool()> touchesOn;
  // The name of the scene the player always gets back to ("" switches the check off).
  std::string homeScene;
  // The name of a scene as the trace calls it.
  std::function<std::string(const Scene*)> sceneName;
  // A touch going down at this point (design points) would end the game. Null: nowhere.
  std::function<bool(Vec2)> endsGameAt;
  double maxTouchesOffSeconds = 5 * 60;
  double maxAwayFromHomeSeconds = 10 * 60;
  double homewardAfterSeconds = 4 * 60;
};

struct MonkeyReport {
  bool ok = true;
  std::string violation;  // what went wrong, where and when
  long inputs = 0;        // inputs played
  double gameSeconds = 0;
  std::map<std::string, long> scenesReached;  // scene name: times it was entered
  double longestStay = 0;
  std::string longestStayScene;
  double longestTouchesOff = 0;
  std::string longestTouchesOffScene;
  bool gameEnded = false;  // the game ended itself (its exit), before the last input

  // A few lines for a person: inputs, scenes with counts, the longest stays.
  std::string summary() const;
};

class Monkey {
 public:
  Monkey(Director& director, uint64_t randomSeed, MonkeyChecks checks);
  // Plays up to `inputs` inputs, stopping at the first violation or when the game ends.
  MonkeyReport run(long inputs);

 private:
  bool mayPress(Vec2 at) const;
  void tap(Vec2 at);
  void drag(Vec2 from, Vec2 to, double seconds);
  void rub(Vec2 at, float reach, int strokes, double seconds);
  void wait(double seconds);
  void input();
  Vec2 somewhere();
  Vec2 somewhereOn(bool anyNode, bool shallow);
  void frame();
  void check();
  bool stopped() const;

  // xorshift64*: small, fast, and ours.
  uint64_t next();
  double uniform(double lo, double hi);
  int below(int n);

  Director& director_;
  uint64_t state_;
  MonkeyChecks checks_;
  MonkeyReport report_;
  const Scene* scene_ = nullptr;
  std::string sceneName_;
  double enteredAt_ = 0;
  double offSince_ = -1;  // touches off since (game time), or -1
  double homeSeen_ = 0;
  bool homeward_ = false;
};

}  // namespace engine::harness
