#pragma once
// The simulation of one particle system, without any node: emission, motion, ageing. The
// ParticleSystem node feeds it the emitter's position and draws what it holds.
//
// Random draws come from the emitter's own generator (xorshift, fixed salt), never from
// lrand48: particles must not shift the game's random sequence, and a run replays exactly.

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/particles/ParticleConfig.h"

namespace engine {

struct Particle {
  Vec2 origin;            // where it was emitted, in the space its position type keeps it
  Vec2 pos;               // offset from origin, points
  Vec2 velocity;          // gravity mode
  float radialAccel = 0;  // gravity mode
  float tangentialAccel = 0;
  float angle = 0;  // radius mode: radians, and radians per second
  float angularSpeed = 0;
  float radius = 0;
  float radiusSpeed = 0;
  Color4F color;
  Color4F colorSpeed;  // per second
  float size = 0;
  float sizeSpeed = 0;
  float rotation = 0;  // degrees clockwise
  float rotationSpeed = 0;
  float timeToLive = 0;
};

class ParticleEmitter {
 public:
  static constexpr uint32_t kDefaultSalt = 0x2545f491u;

  explicit ParticleEmitter(ParticleConfig config = {}, uint32_t salt = kDefaultSalt);

  // Clears every particle and starts emitting again from the beginning of its duration.
  void reset();
  // No new particles; the living ones finish their lives.
  void stop() { active_ = false; }
  bool isActive() const { return active_; }
  size_t count() const { return particles_.size(); }
  int totalParticles() const { return total_; }
  // The pool size, clamped to 0..kMaxParticles; particles beyond it are dropped.
  void setTotalParticles(int n);

  // Advances by dt seconds; new particles start at `origin`.
  void update(float dt, Vec2 origin);

  const std::vector<Particle>& particles() const { return particles_; }
  const ParticleConfig& config() const { return config_; }

 private:
  float random11();  // uniform in [-1, 1]
  float vary(const Varied& v) { return v.base + v.variance * random11(); }
  void emit(Vec2 origin);
  void move(Particle& p, float dt) const;

  ParticleConfig config_;
  std::vector<Particle> particles_;
  int total_ = 0;
  float emitCounter_ = 0;
  float elapsed_ = 0;
  bool active_ = true;
  uint32_t rng_;
};

}  // namespace engine
