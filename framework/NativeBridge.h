#pragma once
// Named messages between the game and the app's Java part, as JSON envelopes:
//   {"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}}
// ("calling_method_params" only when there are parameters; compact, non-ASCII escaped).
//
// Received messages are looked up in a registry of call-backs by name; scenes register
// theirs in a group and remove the group before registering again. A message carrying
// "bundleid" is the banner's size report and is handled here. A call-back runs as an action
// on its target, so it happens on the main thread in the target's frame, and only while the
// target is in the running scene.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/BridgeValue.h"

namespace engine {
class Node;
}

namespace tumbleberry {

class NativeBridge {
 public:
  using Callback = std::function<void(engine::Node* target, const BridgeValue& params)>;

  // `screenHeightPx` tells the screen's height, which a banner's reported height must not pass.
  explicit NativeBridge(std::function<int()> screenHeightPx)
      : screenHeightPx_(std::move(screenHeightPx)) {}

  // Builds the envelope and hands it to the Java side. An empty name sends nothing.
  void send(const std::string& name);
  void send(const std::string& name, const BridgeValue& params);
  // One envelope from the Java side (main thread).
  void receive(const std::string& text);

  void addCallback(std::string name, std::string group, Callback callback, engine::Node* target);
  void removeGroup(const std::string& group);
  size_t callbackCount() const { return entries_.size(); }
  void clear();

  // The envelope text exactly as sent.
  static std::string envelope(const std::string& name, const BridgeValue* params);

 private:
  struct Entry {
    std::string name;
    std::string group;
    Callback callback;
    // Held so a message arriving after the scene is gone never touches freed memory; such a
    // target is no longer running and gets nothing.
    engine::RefPtr<engine::Node> target;
  };
  void bannerSize(const BridgeValue& bundleid);
  void dropForgottenTargets();

  std::function<int()> screenHeightPx_;
  std::vector<Entry> entries_;
};

}  // namespace tumbleberry
