/*
 * Measures rubbing by sprite opacity: each tool move steps the open patches it overlaps, until a
 * patch passes the threshold and settles. One sound counter serves all patches, so a move over two
 * of them counts twice.
 */
#include "framework/controls/RubArea.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Trace.h"
#include "framework/Music.h"
#include "framework/controls/Control.h"

namespace tumbleberry {

bool RubArea::finished(int opacity) const {
  // Growing includes the threshold and fading does not: with doneAt 240 a growing patch finishes
  // at 240, while with doneAt 15 a fading one finishes at 14.
  return rules_.step > 0 ? opacity >= rules_.doneAt : opacity < rules_.doneAt;
}

void RubArea::step(int index, Music& sound) {
  RubPatch& patch = patches[static_cast<size_t>(index)];
  ++counter;
  if (rules_.soundEvery > 0 && counter % rules_.soundEvery == 0 && !rules_.sound.empty()) {
    sound.playEffect(rules_.sound, false);
  }
  // Clamping precedes the narrowing cast: 250 plus a step of 10 becomes 255 instead of wrapping to
  // 4.
  const int opacity = std::clamp(patch.progress->getOpacity() + rules_.step, 0, 255);
  patch.progress->setOpacity(static_cast<uint8_t>(opacity));
  if (stepped) stepped(index);
  if (!finished(opacity)) return;
  if (rules_.stopSoundsWhenDone) sound.stopAllEffect();
  patch.progress->setOpacity(static_cast<uint8_t>(std::clamp(rules_.settleTo, 0, 255)));
  patch.done = true;
  if (rules_.countResetsWhenDone) counter = 0;
  engine::trace::emit("control", {{"name", name_}, {"event", "rubbed"}, {"index", index}});
}

bool RubArea::rub(const engine::Rect& tool, Music& sound) {
  // Keeps the finishing move the only one that reports true; an empty patch list counts as done.
  if (allDone()) return false;
  for (size_t i = 0; i < patches.size(); ++i) {
    const RubPatch& p = patches[i];
    if (p.done || !p.area || !p.progress) continue;
    if (tool.intersectsRect(worldBox(p.area))) step(static_cast<int>(i), sound);
  }
  return allDone();
}

bool RubArea::allDone() const {
  return std::all_of(patches.begin(), patches.end(), [](const RubPatch& p) { return p.done; });
}

void RubArea::reopen() {
  for (RubPatch& p : patches) p.done = false;
  counter = 0;
}

}  // namespace tumbleberry
