#pragma once
// A stage of an activity as a table: rows of "after S seconds: these commands", each row
// waiting its own delay after the row before, so the design's tables read one to one:
//
//   Stage penWriting{"penWriting", {
//       {0, {sound(kSelection), replay(cardTimeline, 60, "PenWorking"), disarm(pen)}},
//       {0.3333, {loopSound(kPencil)}},
//       {2, {stopSounds()}},
//   }};
//
// Rows with no delay at the head of the table run at once, in the touch or call-back that
// starts the stage; the rest run as one action sequence on the scene's layer, so stopping the
// layer's actions (the home button) cancels every row still pending. A repeating stage starts
// over after its last row (a trailing row with no commands is a pure wait) until stopped.

#include <string>
#include <vector>

#include "framework/Cue.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace tumbleberry {

class Music;

struct CueRow {
  double after = 0;  // seconds after the row before (the first: after the stage starts)
  std::vector<Command> commands;
};

struct Stage {
  std::string name;
  std::vector<CueRow> rows;
  bool repeats = false;

  // Rows of `more` appended (a shared cue maker's rows, say); returns *this.
  Stage& then(const std::vector<CueRow>& more);
};

// Starts `stage` on `layer`: the leading rows without delay now, the others in an action on
// the layer. Returns that action (null when every row ran at once), to be stopped early if
// the stage may be cut short; it belongs to the layer.
engine::Action* runStage(const Stage& stage, engine::Node& layer, Music& sound);

// Seconds from the stage's start to each row, in order.
std::vector<double> rowTimes(const Stage& stage);

}  // namespace tumbleberry
