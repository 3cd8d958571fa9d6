#include "engine/view/View.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/view/FrameStats.h"
#include "engine/view/Window.h"

// What the view does the same on every platform: geometry, going to the background and back,
// statistics. The event pump and the run loop are the platform's (View.cpp for SDL2,
// web/WebView.cpp for a web page).

namespace engine {

View::View(Window& window, Size designSize) : window_(window), design_(designSize) {
  Director& d = Director::instance();
  d.setDesignSize(design_);
  d.setFrameSink(&window_.renderer());
  applyFrameSize();
}

View::~View() {
  window_.renderer().setOverlay(nullptr);
  if (Director* d = Director::tryInstance()) d->setFrameSink(nullptr);
}

// ---- geometry

void View::setDesignResolutionSize(Size designSize) {
  if (designSize.width <= 0 || designSize.height <= 0) return;
  design_ = designSize;
  Director::instance().setDesignSize(design_);
  applyFrameSize();
}

float View::getScaleX() const {
  return static_cast<float>(window_.widthPx()) / design_.width;
}
float View::getScaleY() const {
  return static_cast<float>(window_.heightPx()) / design_.height;
}

Size View::getFrameSize() const {
  return {static_cast<float>(window_.widthPx()), static_cast<float>(window_.heightPx())};
}

Vec2 View::windowToDesign(Vec2 px) const {
  return {px.x / getScaleX(), (static_cast<float>(window_.heightPx()) - px.y) / getScaleY()};
}

Vec2 View::designToWindow(Vec2 p) const {
  return {p.x * getScaleX(), static_cast<float>(window_.heightPx()) - p.y * getScaleY()};
}

void View::refreshFrameSize() {
  window_.refreshSize();
  applyFrameSize();
}

void View::applyFrameSize() {
  window_.renderer().setWindowTarget(window_.widthPx(), window_.heightPx(), design_);
}

// ---- life cycle

void View::enterBackground() {
  if (background_) return;
  background_ = true;
  // A finger (or the mouse) down when the app leaves will not come up here.
  if (mouseDown_) {
    mouseDown_ = false;
    Director::instance().eventDispatcher().touchCancelled(0, {});
  }
  for (const auto& [finger, id] : fingers_) {
    Director::instance().eventDispatcher().touchCancelled(id, {});
  }
  fingers_.clear();
  if (onBackground) onBackground();
}

void View::enterForeground() {
  if (!background_) return;
  background_ = false;
  if (onForeground) onForeground();
}

// ---- statistics

void View::setDisplayStats(bool on) {
  if (on == isDisplayStats()) return;
  Renderer& r = window_.renderer();
  if (!on) {
    r.setOverlay(nullptr);
    stats_.reset();
    return;
  }
  stats_ = std::make_unique<FrameStats>();
  r.setOverlay([this, &r](DrawList& list) { stats_->fill(list, r, lastCpuMs_); });
}

}  // namespace engine
