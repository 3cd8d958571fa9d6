#pragma once
// Several things to tap of which at most one reacts to a touch: the first armed one, in
// order, whose box holds the touch (or, with everyHit, every armed one under it: keys that
// touch or overlap sound together). Each has its own armed flag, so a group can wait for its
// buttons one after the other (step buttons) or all at once.
//
//   TapGroup<4> steps{"steps", [this](int i) { stepButtonPressed(i); }};
//   std::array<bool, 4>& stepButtonActive = steps.armed;

#include <array>
#include <functional>
#include <span>

#include "framework/controls/Control.h"

namespace tumbleberry {

class TapGroupBase : public Control {
 public:
  Began began(const TouchPoint& p) override;
  // Arms or disarms every member.
  void setArmed(bool on) override;

  bool needsVisible = false;  // hidden members do not react
  bool everyHit = false;      // every armed member under the touch reacts, in order

 protected:
  TapGroupBase(std::string name, std::function<void(int)> onTap)
      : Control(std::move(name)), onTap_(std::move(onTap)) {}
  virtual std::span<engine::Node* const> members() const = 0;
  virtual std::span<bool> flags() = 0;

 private:
  std::function<void(int)> onTap_;
};

template <size_t N>
class TapGroup : public TapGroupBase {
 public:
  TapGroup(std::string name, std::function<void(int)> onTap)
      : TapGroupBase(std::move(name), std::move(onTap)) {}

  std::array<engine::Node*, N> nodes{};
  std::array<bool, N> armed{};

 protected:
  std::span<engine::Node* const> members() const override { return nodes; }
  std::span<bool> flags() override { return armed; }
};

}  // namespace tumbleberry
