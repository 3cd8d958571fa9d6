/*
 * Draws a small box with the frame time, the draw count and, when given, the CPU time. Each fill()
 * measures the time since the previous one, renews the text once kRefresh has passed, and adds box
 * and label to the list. The box goes in first so that the text is drawn over it.
 */
#include "engine/view/FrameStats.h"

#include <cstdio>

#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Changing the text makes a texture: a few times a second is readable and cheap.
constexpr auto kRefresh = std::chrono::milliseconds(250);
}  // namespace

FrameStats::FrameStats() : label_(Label::create("", 18)) {
  label_->setAnchorPoint({0, 0});
  label_->setPosition(6, 6);
}

FrameStats::~FrameStats() = default;

void FrameStats::fill(DrawList& list, const Renderer& renderer, double cpuMs) {
  const auto now = std::chrono::steady_clock::now();
  if (started_) {
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    // The first interval is taken whole, later ones count a tenth: 16 ms followed by 26 ms gives
    // 14.4 + 2.6 = 17 ms.
    frameMs_ = frameMs_ == 0 ? ms : frameMs_ * 0.9 + ms * 0.1;
  }
  last_ = now;
  if (!started_ || now - shown_ >= kRefresh) {
    char buf[96];
    // A negative cpuMs means there is no CPU time to show.
    if (cpuMs >= 0) {
      std::snprintf(buf, sizeof buf, "%.1f ms (cpu %.2f ms)  %u draws", frameMs_, cpuMs,
                    renderer.getDrawCalls());
    } else {
      std::snprintf(buf, sizeof buf, "%.1f ms  %u draws", frameMs_, renderer.getDrawCalls());
    }
    text_ = buf;
    label_->setString(text_);
    shown_ = now;
  }
  started_ = true;
  // A dark box under the text so it reads on any scene.
  const Size s = label_->getContentSize();
  const Color4B shade{0, 0, 0, 160};
  // The label starts at 6, so the box leaves a margin of 4 on each side.
  const float x0 = 2, y0 = 2, x1 = 10 + s.width, y1 = 10 + s.height;
  const Vertex box[4] = {
      {x0, y0, shade, 0, 0}, {x1, y0, shade, 0, 0}, {x0, y1, shade, 0, 0}, {x1, y1, shade, 0, 0}};
  list.addQuad(0, nullptr, nullptr, BlendFunc::premultiplied(), box);
  label_->visit(list, VisitState{});
}

}  // namespace engine
