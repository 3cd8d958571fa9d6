#pragma once
// Progress made by rubbing: each patch's progress is the opacity of a sprite, moved one step
// per qualifying touch-moved event (one in which the tool overlaps the patch's area) until a
// threshold, where the patch settles and is done. A rubbing sound plays on every Nth step
// counted; the count is the area's own, and the activity decides when it starts again (on
// release, on a finished patch, or never).
//
//   RubArea soap{"soap", {.step = +1, .doneAt = 240, .settleTo = 255,
//                         .sound = "sounds/rubbing-sound.mp3"}};
//   soap.patches = {{bubbles[0], bubbles[0]}, {bubbles[1], bubbles[1]}};

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace tumbleberry {

class Music;

struct RubRules {
  int step = 1;         // opacity change per step: > 0 grows (foam), < 0 fades (water)
  int doneAt = 240;     // done at an opacity >= doneAt when growing, < doneAt when fading
  int settleTo = 255;   // the opacity a finished patch is set to
  int soundEvery = 40;  // the sound on every Nth counted step; 0: no sound
  std::string sound;
  bool stopSoundsWhenDone = true;  // a finished patch stops every playing effect
  bool countResetsWhenDone = true;
};

struct RubPatch {
  engine::Node* area = nullptr;      // what the tool must overlap
  engine::Node* progress = nullptr;  // whose opacity is the progress (often the area itself)
  bool done = false;
};

class RubArea {
 public:
  RubArea(std::string name, RubRules rules) : name_(std::move(name)), rules_(std::move(rules)) {}

  // One move of a tool whose box in world space is `tool`: every unfinished patch it overlaps
  // takes a step. Returns true when this move finished the last open patch.
  bool rub(const engine::Rect& tool, Music& sound);
  bool allDone() const;
  // Starts the sound count again.
  void resetCount() { counter = 0; }
  // Every patch open again, the count at 0 (a replayed stage).
  void reopen();

  std::vector<RubPatch> patches;
  int counter = 0;  // steps counted since the last reset
  // After every step a patch takes, before its finish is checked: for what else a step moves
  // (the paste used up on a brush while the foam grows).
  std::function<void(int patch)> stepped;
  const RubRules& rules() const { return rules_; }

 private:
  bool finished(int opacity) const;
  void step(int index, Music& sound);

  std::string name_;
  RubRules rules_;
};

}  // namespace tumbleberry
