/*
 * Drives a running game with weighted random inputs and watches it for dead ends. run() plays
 * inputs one by one; each gesture advances the director through frame(), which calls check() after
 * the main loop. check() keeps the timers and the report, and sets homeward_, which input() reads
 * to change its choices. Once report_.ok is false or the game has ended, stopped() cuts short both
 * the gesture in progress and the run.
 */
#include "engine/harness/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"

namespace engine::harness {

namespace {

constexpr int kFinger = 0;
constexpr double kFrame = 1.0 / 60.0;

std::string seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f s", s);
  return buf;
}

// Scene, layer, then the layer's children: where scenes put their buttons.
constexpr int kShallowDepth = 2;

// Counts the steps up to the scene: its children give 1, their children 2. The walk stops at 3,
// which already means too deep, so deeper nodes also give 3.
int depthBelow(const Node* scene, const Node* n) {
  int depth = 0;
  for (; n && n != scene && depth <= kShallowDepth; n = n->getParent()) ++depth;
  return depth;
}

// An invisible ancestor hides everything below it, so the whole parent chain must be visible.
// Position isn't tested here.
bool shownOnScreen(const Node* n) {
  for (; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

// The centre of the node's box in world space, if it is on screen.
bool onScreenCentre(const Node* n, Size screen, Vec2& out) {
  const Size s = n->getContentSize();
  if (s.width <= 0 || s.height <= 0 || !shownOnScreen(n)) return false;
  out = n->convertToWorldSpace({s.width / 2, s.height / 2});
  return out.x >= 0 && out.y >= 0 && out.x <= screen.width && out.y <= screen.height;
}

}  // namespace

std::string MonkeyReport::summary() const {
  std::string s = "monkey: " + std::to_string(inputs) + " inputs, " + seconds(gameSeconds) +
                  " of game time" + (gameEnded ? " (the game ended itself)" : "") + "\n";
  s += "  scenes reached (times entered):";
  for (const auto& [name, count] : scenesReached) s += " " + name + " " + std::to_string(count);
  s += "\n  longest stay in one scene: " + seconds(longestStay) + " (" + longestStayScene + ")\n";
  // The scene name stays empty if touches were never off, and the brackets are then left out.
  s += "  longest with touches off: " + seconds(longestTouchesOff) +
       (longestTouchesOffScene.empty() ? "" : " (" + longestTouchesOffScene + ")") + "\n";
  if (!ok) s += "  VIOLATION: " + violation + "\n";
  return s;
}

Monkey::Monkey(Director& director, uint64_t randomSeed, MonkeyChecks checks)
    : director_(director),
      // Any starting number, zero included, gives a non-zero state.
      state_(randomSeed * 0x9e3779b97f4a7c15ull + 0x2545f4914f6cdd1dull),
      checks_(std::move(checks)) {
  // check() calls sceneName without testing it, so a missing one is replaced here; every scene
  // then shares one name.
  if (!checks_.sceneName) checks_.sceneName = [](const Scene*) { return std::string("Scene"); };
}

// Zero would be a fixed point of these shifts, so the state must not be zero. The final
// multiplication mixes the result only and isn't stored back.
uint64_t Monkey::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545f4914f6cdd1dull;
}

// The top 53 bits fill a double's precision exactly, so the factor lies in [0, 1).
double Monkey::uniform(double lo, double hi) {
  return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
}

// Gives 0 to n - 1; n must be positive, since the remainder by zero is undefined.
int Monkey::below(int n) {
  return static_cast<int>(next() % static_cast<uint64_t>(n));
}

bool Monkey::stopped() const {
  return !report_.ok || director_.isEnded();
}

MonkeyReport Monkey::run(long inputs) {
  // Time away from home counts from here; the check that follows records the starting scene before
  // any input is played.
  homeSeen_ = director_.getTotalTime();
  check();
  for (long i = 0; i < inputs && !stopped(); ++i) {
    input();
    // Counted after the input is played, which is why check() adds 1 when it names the input in a
    // violation.
    ++report_.inputs;
  }
  // A touch still down when the run ends would hold a listener forever.
  if (director_.eventDispatcher().activeTouch(kFinger)) {
    director_.eventDispatcher().touchCancelled(kFinger, {});
  }
  report_.gameEnded = director_.isEnded();
  report_.gameSeconds = director_.getTotalTime();
  return report_;
}

void Monkey::input() {
  // Stuck far from home, a child taps everything and tries back more often.
  const int roll = below(100);
  const int backShare = homeward_ ? 10 : 3;
  if (roll < 30) {
    // Stuck: the buttons on top first (a home button has no name), then anything at all.
    tap(homeward_ ? somewhereOn(true, below(2) == 0) : somewhereOn(false, false));
  } else if (roll < 45) {
    tap(somewhere());
  } else if (roll < 60) {
    // One draw after another: argument order is up to the compiler, the sequence is not.
    const Vec2 from = below(2) ? somewhereOn(false, false) : somewhere();
    const Vec2 to = below(2) ? somewhereOn(false, false) : somewhere();
    drag(from, to, uniform(0.1, 1.5));
  } else if (roll < 70) {
    // Drawn in separate statements, as for the drag, to keep the random sequence fixed.
    const Vec2 at = somewhereOn(false, false);
    const float reach = static_cast<float>(uniform(20, 80));
    const int strokes = 2 + below(5);
    rub(at, reach, strokes, uniform(0.5, 2));
  } else if (roll < 70 + backShare) {
    director_.eventDispatcher().keyPressed(KeyCode::Back);
    director_.eventDispatcher().keyReleased(KeyCode::Back);
    frame();
  } else {
    wait(uniform(0, 2));
  }
}

Vec2 Monkey::somewhere() {
  const Size s = director_.getWinSize();
  return {static_cast<float>(uniform(0, s.width)), static_cast<float>(uniform(0, s.height))};
}

// A point on a random visible node: named ones only, unless `anyNode`; `shallow` keeps to
// the nodes a scene puts right on top (its layer's own children: the buttons, mostly).
Vec2 Monkey::somewhereOn(bool anyNode, bool shallow) {
  Scene* scene = director_.getCurrentGameScene();
  if (!scene) return somewhere();
  std::vector<Vec2> centres;
  const Size screen = director_.getWinSize();
  scene->walkInDrawOrder([&](Node* n) {
    if (n == scene || (!anyNode && n->getName().empty())) return;
    if (shallow && depthBelow(scene, n) > kShallowDepth) return;
    Vec2 c;
    if (onScreenCentre(n, screen, c)) centres.push_back(c);
  });
  // With no candidate on screen, such as a scene without named nodes, the input still happens at a
  // random point. This also keeps below() from being called with 0.
  if (centres.empty()) return somewhere();
  return centres[static_cast<size_t>(below(static_cast<int>(centres.size())))];
}

// Tested only where a finger goes down; a drag may still pass over or end on such a point.
bool Monkey::mayPress(Vec2 at) const {
  return !checks_.endsGameAt || !checks_.endsGameAt(at);
}

void Monkey::tap(Vec2 at) {
  if (!mayPress(at)) return frame();
  director_.eventDispatcher().touchBegan(kFinger, at);
  // The finger stays down for one frame, so the game updates between press and release.
  frame();
  director_.eventDispatcher().touchEnded(kFinger, at);
}

void Monkey::drag(Vec2 from, Vec2 to, double s) {
  EventDispatcher& events = director_.eventDispatcher();
  if (!mayPress(from)) return frame();
  // A drag of 0.5 s takes 30 frames, each moving 1/30 of the way. At least one step is made, which
  // also keeps the division below valid.
  const long n = std::max(1L, std::lround(s / kFrame));
  events.touchBegan(kFinger, from);
  Vec2 at = from;
  for (long i = 1; i <= n && !stopped(); ++i) {
    at = from + (to - from) * static_cast<float>(static_cast<double>(i) / n);
    events.touchMoved(kFinger, at);
    frame();
  }
  // Runs even if the loop stopped early, lifting the finger at the last point reached.
  events.touchEnded(kFinger, at);
}

void Monkey::rub(Vec2 at, float reach, int strokes, double s) {
  EventDispatcher& events = director_.eventDispatcher();
  if (!mayPress(at)) return frame();
  const long n = std::max(1L, std::lround(s / kFrame));
  events.touchBegan(kFinger, at);
  for (long i = 1; i <= n && !stopped(); ++i) {
    // Each stroke is a triangle wave, out and back. With 2 strokes over 60 frames, frame 15 has
    // phase 0.5 and u = 1, the full reach; frame 30 has phase 1 and u = 0, back at the start. The
    // vertical offset is half the horizontal one.
    const double phase = strokes * static_cast<double>(i) / n;
    const double f = phase - std::floor(phase);
    const float u = static_cast<float>(f <= 0.5 ? 2 * f : 2 * (1 - f));
    events.touchMoved(kFinger, at + Vec2{reach * u, reach * u / 2});
    frame();
  }
  events.touchEnded(kFinger, at);
}

void Monkey::wait(double s) {
  const long n = std::lround(s / kFrame);
  for (long i = 0; i < n && !stopped(); ++i) frame();
}

void Monkey::frame() {
  if (director_.isEnded()) return;
  director_.mainLoop();
  check();
}

void Monkey::check() {
  const double now = director_.getTotalTime();
  const Scene* scene = director_.getCurrentGameScene();
  if (scene != scene_) {
    scene_ = scene;
    sceneName_ = scene ? checks_.sceneName(scene) : std::string("(none)");
    ++report_.scenesReached[sceneName_];
    enteredAt_ = now;
    // Time with touches off is measured per scene, so a change of scene restarts it.
    offSince_ = -1;
  }
  if (now - enteredAt_ > report_.longestStay) {
    report_.longestStay = now - enteredAt_;
    report_.longestStayScene = sceneName_;
  }
  const bool on = !checks_.touchesOn || checks_.touchesOn();
  if (on) {
    offSince_ = -1;
  } else {
    if (offSince_ < 0) offSince_ = now;
    // The record is updated before the limit is tested, so the report includes the stay that broke
    // the rule.
    if (now - offSince_ > report_.longestTouchesOff) {
      report_.longestTouchesOff = now - offSince_;
      report_.longestTouchesOffScene = sceneName_;
    }
    if (now - offSince_ > checks_.maxTouchesOffSeconds) {
      report_.ok = false;
      report_.violation = "input " + std::to_string(report_.inputs + 1) + ", t=" + seconds(now) +
                          ": touches off in " + sceneName_ + " for " + seconds(now - offSince_) +
                          " (a dead end)";
      // Leaves before the home check, so that check can't overwrite this violation.
      return;
    }
  }
  // Without a home scene homeward_ stays false, and the monkey never changes its habits.
  if (checks_.homeScene.empty()) return;
  if (sceneName_ == checks_.homeScene) {
    homeSeen_ = now;
    homeward_ = false;
    return;
  }
  // With the default limits and home last seen at t=100, homeward play begins after t=340 and the
  // violation comes after t=700. Reaching home resets both.
  homeward_ = now - homeSeen_ > checks_.homewardAfterSeconds;
  if (now - homeSeen_ > checks_.maxAwayFromHomeSeconds) {
    report_.ok = false;
    report_.violation = "input " + std::to_string(report_.inputs + 1) + ", t=" + seconds(now) +
                        ": not back to " + checks_.homeScene + " for " + seconds(now - homeSeen_) +
                        " (stuck in " + sceneName_ + ")";
  }
}

}  // namespace engine::harness
