/*
 * Bends linear progress into curves and applies them to a wrapped interval action. EaseAction
 * keeps its own clock over the inner duration; it does not step the inner action but passes it the
 * curved progress through update. Each curve goes from 0 at t = 0 to 1 at t = 1, within rounding.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Four parabolas that meet at height 1, since 2.75 squared is 7.5625. The low points between the
// meetings are 0.75, 0.9375 and 0.984375.
double bounceOut(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

// The power is still about 0.001 at t = 0, so the start is pinned to exactly 0; exponentialOut
// pins its end to 1 likewise.
double exponentialIn(double t) {
  return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1));
}
double exponentialOut(double t) {
  return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
}

}  // namespace

double applyEase(EaseCurve curve, double t) {
  constexpr double pi = std::numbers::pi;
  switch (curve) {
    case EaseCurve::Linear:
      return t;
    case EaseCurve::QuadIn:
      return t * t;
    case EaseCurve::QuadOut:
      return t * (2 - t);
    case EaseCurve::QuadInOut:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case EaseCurve::CubicIn:
      return t * t * t;
    case EaseCurve::CubicOut: {
      const double u = t - 1;
      return u * u * u + 1;
    }
    case EaseCurve::CubicInOut: {
      if (t < 0.5) return 4 * t * t * t;
      const double u = 2 * t - 2;
      return 0.5 * u * u * u + 1;
    }
    case EaseCurve::ExponentialIn:
      return exponentialIn(t);
    case EaseCurve::ExponentialOut:
      return exponentialOut(t);
    case EaseCurve::ExponentialInOut:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return t < 0.5 ? 0.5 * std::pow(2.0, 20 * t - 10) : 1 - 0.5 * std::pow(2.0, -20 * t + 10);
    case EaseCurve::BounceIn:
      // The same bounce played backwards and upside down.
      return 1 - bounceOut(1 - t);
    case EaseCurve::BounceOut:
      return bounceOut(t);
    case EaseCurve::BounceInOut:
      // Two half-size bounces joined at 0.5: t = 0.25 gives (1 - 0.765625) / 2, about 0.117.
      return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) * 0.5 : bounceOut(2 * t - 1) * 0.5 + 0.5;
    case EaseCurve::SineIn:
      return 1 - std::cos(t * pi / 2);
    case EaseCurve::SineOut:
      return std::sin(t * pi / 2);
    case EaseCurve::SineInOut:
      return -0.5 * (std::cos(pi * t) - 1);
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

EaseAction* EaseAction::create(EaseCurve curve, ActionInterval* inner) {
  return createAutoreleased<EaseAction>(curve, inner);
}

bool EaseAction::init(EaseCurve curve, ActionInterval* inner) {
  if (!inner) return false;
  curve_ = curve;
  inner_ = inner;
  return initWithDuration(inner->getDuration());
}

void EaseAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseAction::stop() {
  if (inner_->getTarget()) inner_->stop();
  ActionInterval::stop();
}

void EaseAction::update(double t) {
  inner_->update(applyEase(curve_, t));
}

}  // namespace engine
