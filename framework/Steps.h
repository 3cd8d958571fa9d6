#pragma once
// Timed scripts of call-backs, the shape of every stage of an activity: "after 1.5 s do
// this, after a further 0.6666 s do that". Each step waits its own delay after the previous
// one, so a table of the design reads one to one as code.

#include <functional>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Node;
class Sequence;
class Timeline;
}  // namespace engine

namespace tumbleberry {

struct Step {
  double after;  // seconds after the previous step
  std::function<void()> run;
};

// The sequence delay, call-back, delay, call-back ... (a zero delay adds no action).
engine::Sequence* stepsSequence(const std::vector<Step>& steps);
// Runs the steps on `node` (usually the scene's layer, so stopping its actions ends them).
engine::Sequence* runSteps(engine::Node* node, const std::vector<Step>& steps);

// Timeline replay: stop the timeline, pose it paused at `frame`, then play `clip` once.
void replay(engine::Timeline* timeline, int frame, const char* clip);

}  // namespace tumbleberry
