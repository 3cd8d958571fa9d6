/*
 * Plays a list of picture files on a sprite, with Animation holding the list and its timing and
 * Animate running it as an interval action. Animate takes its duration once, in init, but reads
 * the files, loops and restore flag again as it runs, so later changes to the Animation alter the
 * frames shown and not the length. The texture and rectangle saved at the start are put back at
 * most once a run.
 */
#include "engine/render/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

Animation* Animation::create() {
  return createAutoreleased<Animation>();
}

Animation* Animation::create(std::vector<std::string> files, double delayPerUnit, unsigned loops) {
  return createAutoreleased<Animation>(std::move(files), delayPerUnit, loops);
}

bool Animation::init(std::vector<std::string> files, double delayPerUnit, unsigned loops) {
  files_ = std::move(files);
  setDelayPerUnit(delayPerUnit);
  loops_ = loops;
  return true;
}

double Animation::getDuration() const {
  return static_cast<double>(files_.size()) * delay_ * loops_;
}

Animate* Animate::create(Animation* animation) {
  return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
  if (!animation) return false;
  animation_ = animation;
  return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = -1;
  restored_ = false;
  auto* sprite = dynamic_cast<Sprite*>(target);
  if (!sprite) {
    log::warning("frame animation run on a node that is not a sprite");
    originalTexture_.reset();
    return;
  }
  originalTexture_ = sprite->getTexture();
  originalRect_ = sprite->getTextureRect();
}

void Animate::update(double t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  const auto& files = animation_->getFiles();
  if (!sprite || files.empty()) return;
  const auto total = static_cast<long long>(files.size()) * animation_->getLoops();
  if (total <= 0) return;
  if (t >= 1.0 && animation_->getRestoreOriginalFrame()) {
    restore();
    return;
  }
  // A hair under the frame boundary counts as the next frame (time is summed in steps).
  const auto frame = std::clamp(
      static_cast<long long>(std::floor(t * static_cast<double>(total) + 1e-6)), 0LL, total - 1);
  if (frame == current_) return;
  current_ = frame;
  // `frame` counts over all loops and the remainder picks the file: 3 files in 2 loops at t = 0.7
  // give floor(4.2) = 4, so files[1].
  sprite->setTexture(files[static_cast<size_t>(frame % static_cast<long long>(files.size()))]);
}

void Animate::restore() {
  if (restored_) return;
  restored_ = true;
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite) return;
  sprite->setTexture(originalTexture_.get());
  sprite->setTextureRect(originalRect_);
}

// Does the restoring for a run cut short; after update has restored at t = 1, restored_ makes it
// do nothing. The saved texture is released only afterwards.
void Animate::stop() {
  if (animation_->getRestoreOriginalFrame()) restore();
  originalTexture_.reset();
  ActionInterval::stop();
}

}  // namespace engine
