#pragma once
// A bar that shows part of a sprite: percentage 0..100 of it, growing from the midpoint.
//
// Midpoint (0..1 on each axis, in the sprite's own box) is where the bar starts; the bar
// change rate says how much each axis takes part: (1, 0) with midpoint (0, y) is a horizontal
// bar that fills from left to right, (1, 0) with midpoint (1, y) fills from right to left,
// (0.5 on x) grows from the centre. An axis with rate 0 is always shown whole.

#include "engine/action/Action.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
 public:
  enum class Type { Bar };

  static ProgressTimer* create(Sprite* sprite);
  bool init(Sprite* sprite);
  using Node::init;

  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  void setMidpoint(Vec2 midpoint);
  Vec2 getMidpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 rate);
  Vec2 getBarChangeRate() const { return rate_; }
  // Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }

  // The part of the sprite's box shown now, in the node's space.
  Rect visibleRect() const;

  void draw(DrawList& list, const VisitState& state) override;

 private:
  RefPtr<Sprite> sprite_;
  Type type_ = Type::Bar;
  Vec2 midpoint_{0, 0};
  Vec2 rate_{1, 0};
  float percentage_ = 0;
};

// Moves a progress timer's percentage to `to` (from where it is, or from `from`).
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(double duration, float from, float to);
  bool init(double duration, float from, float to);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  float from_ = 0;
  float to_ = 100;
};

class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(double duration, float to);
  bool init(double duration, float to);
  void startWithTarget(Node* target) override;
};

}  // namespace engine
