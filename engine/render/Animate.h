#pragma once
// Frame animation: a sprite shows a list of pictures one after another.
//
// Frame i of n (over all loops) is shown from i * delay to (i + 1) * delay after the start.
// With restoreOriginalFrame the sprite gets back the picture it had before, when the
// animation ends or is stopped. Pictures load through the texture cache as they are needed;
// a missing one is an asset error and the sprite keeps what it showed.

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class Animation : public Ref {
 public:
  static Animation* create();
  static Animation* create(std::vector<std::string> files, double delayPerUnit, unsigned loops = 1);
  bool init() { return true; }
  bool init(std::vector<std::string> files, double delayPerUnit, unsigned loops);

  void addSpriteFrameWithFile(const std::string& file) { files_.push_back(file); }
  const std::vector<std::string>& getFiles() const { return files_; }
  void setDelayPerUnit(double seconds) { delay_ = seconds < 0 ? 0 : seconds; }
  double getDelayPerUnit() const { return delay_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  void setRestoreOriginalFrame(bool on) { restore_ = on; }
  bool getRestoreOriginalFrame() const { return restore_; }
  // Frames times delay times loops.
  double getDuration() const;

 private:
  std::vector<std::string> files_;
  double delay_ = 0;
  unsigned loops_ = 1;
  bool restore_ = false;
};

class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  bool init(Animation* animation);
  Animation* getAnimation() const { return animation_.get(); }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;
  // The frame shown now (over all loops), -1 before the first.
  long long currentFrame() const { return current_; }

 private:
  void restore();
  RefPtr<Animation> animation_;
  RefPtr<Texture> originalTexture_;
  Rect originalRect_;
  long long current_ = -1;
  bool restored_ = false;
};

}  // namespace engine
