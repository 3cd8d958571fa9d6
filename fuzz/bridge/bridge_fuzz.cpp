// NativeBridge::receive on any text: no crash, and a banner report never stores a height
// outside the screen.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/keys/SettingsKeys.h"
#include "engine/core/Log.h"
#include "framework/GameServices.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  std::freopen("/dev/null", "w", stderr);  // parse errors are printed there by design
  static tumbleberry::GameServices services;
  for (const char* name : {"returnFromBanner", "returnFromAD", "onCloseReturn"}) {
    services.bridge.addCallback(
        name, "fuzz", [](engine::Node*, const tumbleberry::BridgeValue&) {}, nullptr);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tumbleberry::write(tumbleberry::keys::adData, 0);
  tumbleberry::bridge().receive(std::string(reinterpret_cast<const char*>(data), size));
  const int h = tumbleberry::read(tumbleberry::keys::adData);
  if (h < 0 || h > 640) std::abort();
  return 0;
}
