#pragma once
// Things the player drags: one item (DragItem), or several of which each has its own armed
// flag, so they can be offered one at a time (the chalk's three turns, pieces in order) or
// together. While armed, a touch on an item picks it up; it follows the finger in its
// parent's space; it drops onto one of its targets at the first move that hits one (or only
// on release, as the rules say); let go elsewhere, it goes home, at once or in a short move.
// An item may rub a RubArea instead of (or besides) having targets.
//
//   DragGroup<3> chalk{"chalk"};
//   std::array<bool, 3>& chalkPhaseActive = chalk.armed;
//   chalk.on.dropped = [this](int turn, int) { chalkTurnDone(turn); };

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "framework/controls/Control.h"

namespace tumbleberry {

class RubArea;
class Music;

struct DragStep {
  engine::Node* item = nullptr;
  engine::Vec2 home;                   // where it goes back to, in its parent's space
  std::vector<engine::Node*> targets;  // where it may be dropped; none: it only rubs
  RubArea* rubs = nullptr;             // rubbed by every move while dragged
};

enum class DropTest {
  BoxesOverlap,  // the item's box overlaps the target's
  ItemInTarget,  // the target's box holds the item's position
  TouchInTarget  // the target's box holds the finger
};
enum class DropWhen { FirstHittingMove, Release };

struct DragRules {
  DropTest test = DropTest::BoxesOverlap;
  DropWhen when = DropWhen::FirstHittingMove;
  double homeSeconds = 0;  // going home: 0 at once, else a move of that many seconds
  bool claims = true;      // picking an item up ends the tests of that touch
};

class DragGroupBase : public Control {
 public:
  struct Handlers {
    std::function<void(int step)> picked;
    std::function<void(int step, const TouchPoint& p)> dragged;  // after the item followed
    std::function<void(int step, int target)> dropped;
    std::function<void(int step)> rubbed;    // its rub area is done: the drag ends, disarmed
    std::function<void(int step)> released;  // let go away from a target, on its way home
  };

  Began began(const TouchPoint& p) override;
  void moved(const TouchPoint& p) override;
  void ended(const TouchPoint& p) override;
  // Arms or disarms every step.
  void setArmed(bool on) override;
  // Arms or disarms one step, traced as "armed" / "disarmed" with its index: for steps that
  // open a few at a time (one girl's requests among nine).
  void armStep(int step, bool on);

  // Sends the step's item home as the rules say.
  void sendHome(int step);
  bool anyDragging();

  DragRules rules;
  Handlers on;
  Music* sound = nullptr;  // needed only by items that rub

 protected:
  explicit DragGroupBase(std::string name) : Control(std::move(name)) {}
  virtual std::span<DragStep> stepList() = 0;
  virtual std::span<bool> armedFlags() = 0;
  virtual std::span<bool> draggingFlags() = 0;

 private:
  int hitTarget(const DragStep& step, const TouchPoint& p) const;
  void drop(int step, int target);
};

template <size_t N>
class DragGroup : public DragGroupBase {
 public:
  explicit DragGroup(std::string name) : DragGroupBase(std::move(name)) {}

  std::array<DragStep, N> steps{};
  std::array<bool, N> armed{};
  std::array<bool, N> dragging{};

 protected:
  std::span<DragStep> stepList() override { return steps; }
  std::span<bool> armedFlags() override { return armed; }
  std::span<bool> draggingFlags() override { return dragging; }
};

using DragItem = DragGroup<1>;

}  // namespace tumbleberry
