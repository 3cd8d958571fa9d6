#include "engine/render/Capture.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

struct Request {
  CaptureCallback callback;
  std::string fileName;
  uint64_t framesDrawnBefore = 0;
};

std::vector<Request> g_pending;
// Alive as long as the hook sits in a director: expired means the director that had it is
// gone and the current one needs the hook.
std::weak_ptr<int> g_hookToken;

bool staysInFolder(const std::string& name) {
  if (name.empty() || name.back() == '/') return false;
  const std::filesystem::path p(name);
  if (p.is_absolute()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

void finish(const Request& r, bool ok, const std::string& path) {
  trace::emit("capture", {{"file", r.fileName}, {"result", ok}});
  if (r.callback) r.callback(ok, path);
}

void serve() {
  if (g_pending.empty()) return;
  std::vector<Request> requests;
  requests.swap(g_pending);  // a call-back may ask for the next capture
  Renderer* renderer = Renderer::current();
  std::vector<uint8_t> pixels;
  int w = 0, h = 0;
  if (renderer) {
    bool stale = false;
    for (const Request& r : requests)
      stale = stale || renderer->getFramesDrawn() == r.framesDrawnBefore;
    // The overlay stands in for the platform's own views (ads), which a photo of the game's
    // surface never shows: the captured frame is drawn without it, then again with it for
    // the window.
    Director& director = Director::instance();
    const bool overlay = director.getOverlay() != nullptr;
    if (stale || overlay) director.drawNow(/*withOverlay=*/false);
    bool drawn = true;
    for (const Request& r : requests)
      drawn = drawn && renderer->getFramesDrawn() > r.framesDrawnBefore;
    if (drawn) {
      pixels = renderer->readWindowPixels();
      w = renderer->windowTarget().widthPx;
      h = renderer->windowTarget().heightPx;
      if (overlay) director.drawNow();
    }
  }
  const std::string folder = FileUtils::instance().getWritablePath();
  for (const Request& r : requests) {
    const std::string path = folder + r.fileName;
    if (pixels.empty()) {
      log::error("screen capture: nothing drawn to capture (no window?): " + path);
      finish(r, false, path);
      continue;
    }
    std::string error;
    const bool ok = writePng(path, w, h, pixels.data(), error);
    if (!ok) log::error("screen capture: cannot write " + path + ": " + error);
    finish(r, ok, path);
  }
}

void ensureHook(Director& director) {
  if (!g_hookToken.expired()) return;
  auto token = std::make_shared<int>(0);
  g_hookToken = token;
  director.addFrameEndHook([token] { serve(); });
}

}  // namespace

void captureScreen(CaptureCallback callback, const std::string& fileName) {
  Director* director = Director::tryInstance();
  const std::string path = FileUtils::instance().getWritablePath() + fileName;
  if (!staysInFolder(fileName) || !director) {
    log::error("screen capture: refused file name \"" + fileName + "\"" +
               (director ? "" : " (no director)"));
    finish({std::move(callback), fileName, 0}, false, path);
    return;
  }
  ensureHook(*director);
  Renderer* renderer = Renderer::current();
  g_pending.push_back({std::move(callback), fileName, renderer ? renderer->getFramesDrawn() : 0});
}

size_t pendingCaptures() {
  return g_pending.size();
}

}  // namespace engine
