// NativeBridge::receive on any text, delivered for real: the call-backs hang on a node of a
// running scene, so a message that names one travels the whole path (parse, look-up, the
// action on the target, the frame that runs it, the call-back with its parameters). Checks:
// no crash; at most one call-back a message, only on its own target and only while that target
// is in the running scene; parameters nested no deeper than the parser's bound; a banner
// report never stores a height outside the screen.
//
// The bridge prints parse errors to stderr by design; the target runs with -close_fd_mask=2
// (fuzz/bridge/CMakeLists.txt), which silences them and keeps libFuzzer's statistics and any
// crash report on the real stderr.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/keys/SettingsKeys.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "framework/GameServices.h"

namespace {

using tumbleberry::bridge;
using tumbleberry::BridgeValue;
using tumbleberry::NativeBridge;

engine::Director* director = nullptr;
engine::Node* live = nullptr;      // in the running scene: gets its messages
engine::Node* offstage = nullptr;  // never added to a scene: must get nothing
int delivered = 0;

// Walks what arrived, as a call-back reading its parameters would.
size_t depthOf(const BridgeValue& v) {
  size_t deepest = 0;
  if (const auto* object = v.object()) {
    for (const auto& [key, value] : *object) deepest = std::max(deepest, depthOf(value) + 1);
  } else if (const auto* array = std::get_if<tumbleberry::BridgeArray>(&v.v)) {
    for (const BridgeValue& value : *array) deepest = std::max(deepest, depthOf(value) + 1);
  }
  return deepest;
}

void registerOn(engine::Node* target, const char* name) {
  bridge().addCallback(
      name, "fuzz",
      [name, target](engine::Node* node, const BridgeValue& params) {
        if (node != target || target != live) std::abort();
        (void)NativeBridge::envelope(name, &params);
        if (depthOf(params) > 40) std::abort();  // the parser stops at 32 levels
        ++delivered;
      },
      target);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  static tumbleberry::GameServices services;
  director = new engine::Director();
  engine::Scene* scene = engine::Scene::create();
  live = engine::Node::create();
  scene->addChild(live);
  director->runWithScene(scene);
  offstage = engine::Node::create();
  offstage->retain();
  for (const char* name : {"returnFromBanner", "returnFromAD", "onCloseReturn"}) {
    registerOn(live, name);
  }
  registerOn(offstage, "offstageCall");
  director->mainLoop();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tumbleberry::write(tumbleberry::keys::adData, 0);
  delivered = 0;
  bridge().receive(std::string(reinterpret_cast<const char*>(data), size));
  director->mainLoop();  // the call-back's action runs in this frame
  if (delivered > 1) std::abort();
  const int h = tumbleberry::read(tumbleberry::keys::adData);
  if (h < 0 || h > 640) std::abort();
  return 0;
}
