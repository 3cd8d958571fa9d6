/*
 * Listens to the input dispatcher and writes a line for each input it keeps, preceded by a wait
 * when frames have passed. place() describes a touch with the help of the node finder, and
 * formatTarget gives it the script's syntax. An open file_ means recording is on, and start() and
 * stop() keep it in step with the observer.
 */
#include "engine/harness/Recorder.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/harness/Script.h"

namespace engine::harness {

Recorder::Recorder(Director& director) : director_(director) {}

Recorder::~Recorder() {
  stop();
}

bool Recorder::start(const std::string& path) {
  // Ends an earlier recording first, so its file is closed before file_ is replaced.
  stop();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return false;
  std::fputs("# recorded session: replay with --headless --script\n", file_);
  lastFrame_ = director_.getFrameCount();
  director_.eventDispatcher().setInputObserver([this](const InputRecord& r) { observe(r); });
  return true;
}

void Recorder::stop() {
  if (!file_) return;
  // The observer holds this object's address, so it must be removed before the recorder goes away;
  // the destructor relies on this.
  director_.eventDispatcher().setInputObserver(nullptr);
  std::fclose(file_);
  file_ = nullptr;
}

void Recorder::waitUntilNow() {
  const uint64_t now = director_.getFrameCount();
  // Inputs in the same frame get no wait between them. Seven frames become "wait 0.1167", and
  // 0.1167 * 60 = 7.002 rounds back to 7.
  if (now > lastFrame_) {
    // Four decimals are enough for the replay to round back to the same frame count.
    std::fprintf(file_, "wait %.4f\n", static_cast<double>(now - lastFrame_) / 60.0);
  }
  lastFrame_ = now;
}

std::string Recorder::place(Vec2 worldPoint, bool byNode) {
  Target t;
  t.point = worldPoint;
  if (byNode) {
    Scene* scene = director_.getCurrentGameScene();
    Node* hit = scene ? namedNodeAt(scene, worldPoint) : nullptr;
    const std::string path = hit ? pathFor(scene, hit) : std::string();
    if (!path.empty()) {
      t.nodePath = path;
      // For a node centred at (100, 50), a touch at (103, 48) is stored as the offset (3, -2).
      t.point = worldPoint - worldCentre(hit);
    }
  }
  return formatTarget(t);
}

void Recorder::observe(const InputRecord& r) {
  if (!file_ || r.id != 0) return;  // one finger, as the game is played
  using K = InputRecord::Kind;
  switch (r.kind) {
    case K::TouchBegan:
      waitUntilNow();
      std::fprintf(file_, "press %s\n", place(r.location, true).c_str());
      break;
    case K::TouchMoved:
      waitUntilNow();
      std::fprintf(file_, "move %s\n", place(r.location, false).c_str());
      break;
    case K::TouchEnded:
    case K::TouchCancelled:
      waitUntilNow();
      std::fprintf(file_, "release %s\n", place(r.location, true).c_str());
      break;
    // One script line stands for the whole key stroke, so the press is ignored. Ignored inputs
    // don't call waitUntilNow, and their frames go into the next wait.
    case K::KeyReleased:
      if (r.key == KeyCode::Back || r.key == KeyCode::Backspace) {
        waitUntilNow();
        std::fprintf(file_, "key %s\n", keyName(r.key));
      }
      break;
    case K::KeyPressed:
      break;
  }
  // Flushed after each input, so the lines so far are in the file even if the program then
  // crashes.
  std::fflush(file_);
}

}  // namespace engine::harness
