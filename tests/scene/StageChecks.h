#pragma once
// Checks every activity's tests run on its stage tables, read as data: each clip a stage plays
// exists on the timeline it is played on, and each clip played once ends within the wait that
// follows it: before the stage next touches that timeline (else it would be cut off), or, if
// it does not, before the stage's last row (so no stage hands over while its clip still runs).

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/layout/Timeline.h"
#include "framework/Stage.h"

namespace tumbleberry::testing {

namespace stagecheck {

struct ClipUse {
  engine::Timeline* timeline = nullptr;
  std::string clip;
  bool once = false;
};

inline ClipUse clipOf(const Command& c) {
  if (const auto* p = std::get_if<cue::Play>(&c)) return {p->timeline, p->clip, !p->loop};
  if (const auto* r = std::get_if<cue::Replay>(&c)) return {r->timeline, r->clip, true};
  return {};
}

inline engine::Timeline* timelineOf(const Command& c) {
  if (const auto* p = std::get_if<cue::Play>(&c)) return p->timeline;
  if (const auto* r = std::get_if<cue::Replay>(&c)) return r->timeline;
  if (const auto* s = std::get_if<cue::Stop>(&c)) return s->timeline;
  if (const auto* p = std::get_if<cue::Pose>(&c)) return p->timeline;
  return nullptr;
}

// Seconds from row `from` (command `index` in it) to the next command on `timeline`, or to the
// stage's last row when there is none; negative when nothing follows at all.
inline double waitAfter(const Stage& stage, size_t from, size_t index,
                        const engine::Timeline* timeline) {
  const std::vector<double> times = rowTimes(stage);
  for (size_t r = from; r < stage.rows.size(); ++r) {
    const auto& commands = stage.rows[r].commands;
    for (size_t i = (r == from ? index + 1 : 0); i < commands.size(); ++i) {
      if (timelineOf(commands[i]) == timeline) return times[r] - times[from];
    }
  }
  return times.back() - times[from];
}

}  // namespace stagecheck

inline void expectClipsFitTheirWaits(const std::vector<Stage>& stages) {
  using namespace stagecheck;
  ASSERT_FALSE(stages.empty()) << "the activity lists no stages";
  for (const Stage& stage : stages) {
    for (size_t r = 0; r < stage.rows.size(); ++r) {
      const auto& commands = stage.rows[r].commands;
      for (size_t i = 0; i < commands.size(); ++i) {
        const ClipUse use = clipOf(commands[i]);
        if (use.clip.empty()) continue;
        ASSERT_NE(use.timeline, nullptr) << stage.name << ": " << use.clip << " on no timeline";
        const engine::TimelineClip* c = use.timeline->findClip(use.clip);
        const std::string where =
            stage.name + ": " + use.timeline->getLayoutName() + " " + use.clip;
        ASSERT_NE(c, nullptr) << where << " does not exist";
        if (!use.once) continue;
        const double wait = waitAfter(stage, r, i, use.timeline);
        if (wait <= 0 && r + 1 == stage.rows.size()) continue;  // the stage's last word
        EXPECT_LE((c->last - c->first) / 60.0, wait + 1e-9) << where << " outlasts its wait";
      }
    }
  }
}

}  // namespace tumbleberry::testing
