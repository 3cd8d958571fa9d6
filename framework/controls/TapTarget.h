#pragma once
// A thing the player taps: while armed, a touch inside its box (in its parent's space)
// reacts. The reaction does not end the touch's tests: later controls still hear the touch.

#include <functional>

#include "framework/controls/Control.h"

namespace tumbleberry {

class TapTarget : public Control {
 public:
  TapTarget(std::string name, std::function<void()> onTap)
      : Control(std::move(name)), onTap_(std::move(onTap)) {}

  Began began(const TouchPoint& p) override;
  void setArmed(bool on) override { armed = on; }

  engine::Node* node = nullptr;
  bool armed = false;
  bool needsVisible = false;  // a hidden node does not react

 private:
  std::function<void()> onTap_;
};

}  // namespace tumbleberry
