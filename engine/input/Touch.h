#pragma once
// One finger on the screen. Locations are design points; getLocation() has y up from the
// bottom (world space), getLocationInView() y down from the top.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Touch : public Ref {
 public:
  Touch(int id, Vec2 worldLocation, float designHeight)
      : id_(id),
        location_(worldLocation),
        start_(worldLocation),
        previous_(worldLocation),
        height_(designHeight) {}

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  Vec2 getLocationInView() const { return {location_.x, height_ - location_.y}; }

  void moveTo(Vec2 worldLocation) {
    previous_ = location_;
    location_ = worldLocation;
  }

 private:
  int id_;
  Vec2 location_;
  Vec2 start_;
  Vec2 previous_;
  float height_;
};

// The device's tilt, in g. The desktop has no sensor and delivers none.
struct Acceleration {
  double x = 0, y = 0, z = 0;
  double timestamp = 0;
};

enum class KeyCode {
  Unknown,
  Back,  // Android's back key; Escape on the desktop
  Backspace,
  Enter,
  Space,
  F11,
  F12,
};

const char* keyName(KeyCode key);

}  // namespace engine
