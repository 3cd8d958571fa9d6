#pragma once
// The frame-statistics display: frame time (wall clock between frames, and the CPU time of
// the last frame's work when the run loop measures it) and the draw calls of the frame, in
// the bottom-left corner above everything else.

#include <chrono>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Ref.h"

namespace engine {

class Label;
class Renderer;

class FrameStats {
 public:
  FrameStats();
  ~FrameStats();
  // Appends the display to `list`; `cpuMs` < 0 when unknown.
  void fill(DrawList& list, const Renderer& renderer, double cpuMs);
  // The text shown now (tests).
  const std::string& text() const { return text_; }

 private:
  RefPtr<Label> label_;
  std::string text_;
  std::chrono::steady_clock::time_point last_;
  std::chrono::steady_clock::time_point shown_;
  double frameMs_ = 0;
  bool started_ = false;
};

}  // namespace engine
