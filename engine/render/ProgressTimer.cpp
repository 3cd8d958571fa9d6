/*
 * Draws a rectangle of a sprite's picture whose size follows a percentage, and animates that
 * percentage with actions. The setters clamp their input, visibleRect turns percentage, midpoint
 * and rate into a rectangle, and draw cuts the matching part out of the texture and queues one
 * quad. The sprite is not visited as a child: it lends its texture, colour, flips, shader state
 * and blend. ProgressFromTo writes through setPercentage at each update, and ProgressTo differs in
 * where it starts.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Quad.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
  setAnchorPoint({0.5f, 0.5f});
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  // The size is copied at this moment and scales the visible rectangle; without a sprite it is
  // zero, and draw then shows nothing.
  setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setMidpoint(Vec2 m) {
  midpoint_ = {std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 r) {
  rate_ = {std::clamp(r.x, 0.0f, 1.0f), std::clamp(r.y, 0.0f, 1.0f)};
}

void ProgressTimer::setPercentage(float p) {
  percentage_ = std::clamp(p, 0.0f, 100.0f);
}

Rect ProgressTimer::visibleRect() const {
  const Size s = getContentSize();
  const float alpha = percentage_ / 100.0f;
  // Per axis, the shown fraction is `alpha` for a fully changing axis and 1 for a fixed one;
  // it spreads around the midpoint in proportion to the room on each side.
  auto span = [alpha](float mid, float rate) {
    // With rate 1, midpoint 0.5 and 40 percent, shown is 0.4 and the span runs from 0.3 to 0.7.
    // With rate 0.5, shown is 0.7, so the axis never shrinks below half.
    const float shown = rate * alpha + (1 - rate);
    return std::pair{mid * (1 - shown), mid + (1 - mid) * shown};
  };
  const auto [x0, x1] = span(midpoint_.x, rate_.x);
  const auto [y0, y1] = span(midpoint_.y, rate_.y);
  return {x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height};
}

void ProgressTimer::draw(DrawList& list, const VisitState& state) {
  if (!sprite_ || !sprite_->getTexture()) return;
  const Rect shown = visibleRect();
  const Size s = getContentSize();
  // An empty bar has nothing to draw, and the size checks also keep the divisions below from
  // dividing by zero.
  if (shown.size.width <= 0 || shown.size.height <= 0 || s.width <= 0 || s.height <= 0) return;
  // The same part of the sprite's texture rectangle; picture rows run top down.
  const Rect tr = sprite_->getTextureRect();
  const float fx0 = shown.minX() / s.width, fx1 = shown.maxX() / s.width;
  const float fy0 = shown.minY() / s.height, fy1 = shown.maxY() / s.height;
  // Heights are measured from the bottom but picture rows from the top, so the upper edge gives
  // the first row: the lowest quarter of a picture 100 high starts at row 75 and is 25 high.
  const Rect part{tr.minX() + fx0 * tr.size.width, tr.minY() + (1 - fy1) * tr.size.height,
                  (fx1 - fx0) * tr.size.width, (fy1 - fy0) * tr.size.height};
  const Color3B sc = sprite_->getColor();
  const Color3B c{static_cast<uint8_t>(state.color.r * sc.r / 255),
                  static_cast<uint8_t>(state.color.g * sc.g / 255),
                  static_cast<uint8_t>(state.color.b * sc.b / 255)};
  const auto o = static_cast<uint8_t>(state.opacity * sprite_->getOpacity() / 255);
  Rect local;
  TexCoords uv;
  // False means that this part holds no stored pixels; otherwise local may come back smaller than
  // the shown rectangle.
  if (!mapTexture(sprite_->getTexture(), part, shown, sprite_->isFlippedX(), sprite_->isFlippedY(),
                  local, uv)) {
    return;
  }
  Vertex quad[4];
  makeQuad(quad, state.world, local, uv, premultipliedColor(c, o));
  list.addQuad(getGlobalZOrder(), sprite_->getTexture(), sprite_->getShaderState(),
               sprite_->getBlendFunc(), quad);
}

// ---- actions

ProgressFromTo* ProgressFromTo::create(double duration, float from, float to) {
  return createAutoreleased<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(double duration, float from, float to) {
  from_ = from;
  to_ = to;
  return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!dynamic_cast<ProgressTimer*>(target)) {
    log::warning("progress action run on a node that is not a progress timer");
  }
}

void ProgressFromTo::update(double t) {
  if (auto* p = dynamic_cast<ProgressTimer*>(target_)) {
    p->setPercentage(static_cast<float>(from_ + (to_ - from_) * t));
  }
}

ProgressTo* ProgressTo::create(double duration, float to) {
  return createAutoreleased<ProgressTo>(duration, to);
}

bool ProgressTo::init(double duration, float to) {
  // The 0 is a placeholder that startWithTarget replaces with the timer's percentage at that time:
  // from 30 to 80, the halfway update sets 55.
  return ProgressFromTo::init(duration, 0, to);
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  if (auto* p = dynamic_cast<ProgressTimer*>(target)) from_ = p->getPercentage();
}

}  // namespace engine
