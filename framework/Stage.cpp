/*
 * Turns a stage's rows into one action sequence on a layer, each row's delay counted from the row
 * before.
 */
#include "framework/Stage.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Node.h"

namespace tumbleberry {

Stage& Stage::then(const std::vector<CueRow>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return *this;
}

engine::Action* runStage(const Stage& stage, engine::Node& layer, Music& sound) {
  size_t first = 0;
  // Leading rows without a delay run before this function returns. A repeating stage keeps them in
  // the sequence, or they would be missing from later rounds.
  if (!stage.repeats) {
    for (; first < stage.rows.size() && stage.rows[first].after <= 0; ++first) {
      execute(stage.rows[first].commands, sound);
    }
  }
  std::vector<engine::FiniteTimeAction*> actions;
  for (size_t i = first; i < stage.rows.size(); ++i) {
    const CueRow& row = stage.rows[i];
    if (row.after > 0) actions.push_back(engine::DelayTime::create(row.after));
    if (row.commands.empty()) continue;
    // The commands are copied, but `sound` is held by reference and must outlive the action.
    actions.push_back(
        engine::CallFunc::create([commands = row.commands, &sound] { execute(commands, sound); }));
  }
  // Null means that nothing is left to wait for, not a failure.
  if (actions.empty()) return nullptr;
  engine::Sequence* sequence = engine::Sequence::create(actions);
  if (stage.repeats) return layer.runAction(engine::RepeatForever::create(sequence));
  return layer.runAction(sequence);
}

std::vector<double> rowTimes(const Stage& stage) {
  std::vector<double> times;
  double t = 0;
  for (const CueRow& row : stage.rows) {
    // Delays of 0, 0.5 and 2 give the times 0, 0.5 and 2.5.
    t += row.after;
    times.push_back(t);
  }
  return times;
}

}  // namespace tumbleberry
