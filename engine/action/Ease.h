#pragma once
// Easing curves, as plain functions of progress t in [0, 1] (used by timelines too), and the
// action that wraps another interval action in one of them.

#include "engine/action/Action.h"

namespace engine {

enum class EaseCurve : uint8_t {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  ExponentialIn,
  ExponentialOut,
  ExponentialInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
  SineIn,
  SineOut,
  SineInOut,
};

double applyEase(EaseCurve curve, double t);

class EaseAction : public ActionInterval {
 public:
  static EaseAction* create(EaseCurve curve, ActionInterval* inner);
  bool init(EaseCurve curve, ActionInterval* inner);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  EaseCurve curve_ = EaseCurve::Linear;
  RefPtr<ActionInterval> inner_;
};

// The names the game uses.
inline EaseAction* EaseBounceInOut(ActionInterval* a) {
  return EaseAction::create(EaseCurve::BounceInOut, a);
}
inline EaseAction* EaseExponentialInOut(ActionInterval* a) {
  return EaseAction::create(EaseCurve::ExponentialInOut, a);
}
inline EaseAction* EaseCubicInOut(ActionInterval* a) {
  return EaseAction::create(EaseCurve::CubicInOut, a);
}

}  // namespace engine
