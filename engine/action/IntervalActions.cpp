/*
 * Moves, scales, rotates, fades and tints a node. init stores the wanted change, startWithTarget
 * reads the node's present value, and update sets the start value plus the share t of the way.
 * Values are worked out from the stored start rather than added to the last frame's, so rounding
 * errors do not build up, and changes made to the same property in between are overwritten.
 */
#include "engine/action/IntervalActions.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {
float lerp(float a, float b, double t) {
  return static_cast<float>(a + (b - a) * t);
}
uint8_t lerpByte(uint8_t a, uint8_t b, double t) {
  const double v = std::round(a + (static_cast<double>(b) - a) * t);
  // Progress beyond 1 can leave the byte range: 0 to 255 at t = 1.1 gives about 281, which is held
  // at 255 before the cast.
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}
}  // namespace

DelayTime* DelayTime::create(double d) {
  return createAutoreleased<DelayTime>(d);
}

MoveBy* MoveBy::create(double d, Vec2 delta) {
  return createAutoreleased<MoveBy>(d, delta);
}

bool MoveBy::init(double d, Vec2 delta) {
  delta_ = delta;
  return initWithDuration(d);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(double t) {
  if (target_) {
    target_->setPosition(start_.x + static_cast<float>(delta_.x * t),
                         start_.y + static_cast<float>(delta_.y * t));
  }
}

MoveTo* MoveTo::create(double d, Vec2 end) {
  return createAutoreleased<MoveTo>(d, end);
}

bool MoveTo::init(double d, Vec2 end) {
  end_ = end;
  return initWithDuration(d);
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // The base must read start_ first. From x = 10 to x = 30 the delta is 20, so t = 0.25 sets 15.
  delta_ = end_ - start_;
}

ScaleTo* ScaleTo::create(double d, float sx, float sy) {
  return createAutoreleased<ScaleTo>(d, sx, sy);
}

bool ScaleTo::init(double d, float sx, float sy) {
  endX_ = sx;
  endY_ = sy;
  return initWithDuration(d);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
  if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(double d, float sx, float sy) {
  return createAutoreleased<ScaleBy>(d, sx, sy);
}

bool ScaleBy::init(double d, float sx, float sy) {
  byX_ = sx;
  byY_ = sy;
  // The end scales set here are overwritten at each start.
  return ScaleTo::init(d, sx, sy);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // From a scale of 2, a factor of 1.5 ends at 3; a second run from there ends at 4.5.
  endX_ = startX_ * byX_;
  endY_ = startY_ * byY_;
}

RotateBy* RotateBy::create(double d, float degrees) {
  return createAutoreleased<RotateBy>(d, degrees);
}

bool RotateBy::init(double d, float degrees) {
  delta_ = degrees;
  return initWithDuration(d);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(double t) {
  // The angle is not reduced to one turn: a delta of 720 makes two full turns.
  if (target_) target_->setRotation(start_ + static_cast<float>(delta_ * t));
}

RotateTo* RotateTo::create(double d, float degrees) {
  return createAutoreleased<RotateTo>(d, degrees);
}

bool RotateTo::init(double d, float degrees) {
  end_ = degrees;
  // The delta of 0 is replaced at start, when the node's rotation is known.
  return RotateBy::init(d, 0);
}

void RotateTo::startWithTarget(Node* target) {
  RotateBy::startWithTarget(target);
  // The shorter way round.
  float diff = std::fmod(end_ - start_, 360.0f);
  // fmod leaves a value between -360 and 360, so one correction is enough: from 350 to 10 it gives
  // -340, then 20, and the rotation ends at 370.
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
  delta_ = diff;
}

FadeTo* FadeTo::create(double d, uint8_t opacity) {
  return createAutoreleased<FadeTo>(d, opacity);
}

bool FadeTo::init(double d, uint8_t opacity) {
  to_ = opacity;
  return initWithDuration(d);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(double t) {
  if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(double d) {
  // Only the end is fixed; the fade begins at the opacity the node has at start, so a node already
  // at 255 shows no change.
  return createAutoreleased<FadeIn>(d, uint8_t{255});
}

FadeOut* FadeOut::create(double d) {
  return createAutoreleased<FadeOut>(d, uint8_t{0});
}

TintTo* TintTo::create(double d, uint8_t r, uint8_t g, uint8_t b) {
  return createAutoreleased<TintTo>(d, Color3B{r, g, b});
}

bool TintTo::init(double d, Color3B to) {
  to_ = to;
  return initWithDuration(d);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(double t) {
  if (target_) {
    target_->setColor(
        {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
  }
}

}  // namespace engine
