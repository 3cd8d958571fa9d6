/*
 * Turns a table of delayed call-backs into one engine action sequence, can run it on a node, and
 * restarts a timeline from a chosen pose.
 */
#include "framework/Steps.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"

namespace tumbleberry {

engine::Sequence* stepsSequence(const std::vector<Step>& steps) {
  std::vector<engine::FiniteTimeAction*> actions;
  for (const Step& s : steps) {
    // Delays add up from step to step: steps with 1.5 and 0.5 fire at 1.5 s and 2.0 s.
    if (s.after > 0) actions.push_back(engine::DelayTime::create(s.after));
    if (s.run) actions.push_back(engine::CallFunc::create(s.run));
  }
  return engine::Sequence::create(actions);
}

engine::Sequence* runSteps(engine::Node* node, const std::vector<Step>& steps) {
  engine::Sequence* seq = stepsSequence(steps);
  node->runAction(seq);
  return seq;
}

void replay(engine::Timeline* timeline, int frame, const char* clip) {
  if (!timeline) return;
  timeline->stop();
  timeline->gotoFrameAndPause(frame);
  timeline->play(clip, false);
}

}  // namespace tumbleberry
