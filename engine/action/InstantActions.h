#pragma once
// Actions that take no time: they act once when reached.

#include <functional>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  bool init(std::function<void()> fn);
  void update(double t) override;

 private:
  std::function<void()> fn_;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  void update(double t) override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  void update(double t) override;
};

class Place : public ActionInstant {
 public:
  static Place* create(Vec2 position);
  bool init(Vec2 position);
  void update(double t) override;

 private:
  Vec2 position_;
};

// Removes the target from its parent (with cleanup).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create();
  bool init() { return true; }
  void update(double t) override;
};

}  // namespace engine
