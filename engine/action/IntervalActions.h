/*
 * Declares timed changes, with position, scale and rotation in pairs: the By class adds to or
 * multiplies what the node has at start, the To class heads for a given value. Within a pair one
 * class derives from the other and changes only how the end is worked out, so update is shared. A
 * restart reads the node again, so a repeated By goes further each time, while a repeated To has
 * already arrived.
 */
#pragma once
// Actions that change one property of the target over a duration (seconds).

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Overrides no update, so time passes and the node is left alone; inside a sequence its length
// puts off what follows.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(double d);
  bool init(double d) { return initWithDuration(d); }
};

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(double d, Vec2 delta);
  bool init(double d, Vec2 delta);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  Vec2 start_;
  // Fixed by init in a MoveBy; a MoveTo works it out again at each start.
  Vec2 delta_;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(double d, Vec2 end);
  bool init(double d, Vec2 end);
  void startWithTarget(Node* target) override;

 private:
  Vec2 end_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(double d, float s) { return create(d, s, s); }
  static ScaleTo* create(double d, float sx, float sy);
  bool init(double d, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  // The end pair comes from init in a ScaleTo, and from start times factor in a ScaleBy.
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(double d, float s) { return create(d, s, s); }
  static ScaleBy* create(double d, float sx, float sy);
  bool init(double d, float sx, float sy);
  void startWithTarget(Node* target) override;

 private:
  float byX_ = 1, byY_ = 1;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(double d, float degrees);
  bool init(double d, float degrees);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  float start_ = 0;
  float delta_ = 0;
};

class RotateTo : public RotateBy {
 public:
  static RotateTo* create(double d, float degrees);
  bool init(double d, float degrees);
  void startWithTarget(Node* target) override;

 private:
  // A direction rather than a final number: the rotation reached may differ from this by a
  // multiple of 360.
  float end_ = 0;
};

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(double d, uint8_t opacity);
  bool init(double d, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  uint8_t from_ = 255;
  uint8_t to_ = 255;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(double d);
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(double d);
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(double d, uint8_t r, uint8_t g, uint8_t b);
  bool init(double d, Color3B to);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  // Read from the node at each start; the three channels then change independently.
  Color3B from_;
  Color3B to_;
};

}  // namespace engine
