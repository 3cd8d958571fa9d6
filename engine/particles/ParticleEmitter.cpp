/*
 * Simulates the particles of one system in a flat vector. Each update first emits what the elapsed
 * time allows, then checks the duration, then ages and moves every particle, dropping the dead
 * ones. Emission draws a particle's start and end values once and stores the difference as a speed
 * per second, so moving it needs no further random numbers.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// A salt of 0 is replaced because xorshift started from zero yields only zeros. Emission is on
// from construction, with no reset needed.
ParticleEmitter::ParticleEmitter(ParticleConfig config, uint32_t salt)
    : config_(std::move(config)), rng_(salt ? salt : kDefaultSalt) {
  setTotalParticles(config_.maxParticles);
}

void ParticleEmitter::setTotalParticles(int n) {
  total_ = std::clamp(n, 0, kMaxParticles);
  if (particles_.size() > static_cast<size_t>(total_))
    particles_.resize(static_cast<size_t>(total_));
  // Reserving the whole pool keeps emission from reallocating the vector during an update.
  particles_.reserve(static_cast<size_t>(total_));
}

// The generator state is kept, so a restarted effect draws new values instead of repeating its
// first run.
void ParticleEmitter::reset() {
  particles_.clear();
  emitCounter_ = 0;
  elapsed_ = 0;
  active_ = true;
}

// Advances the 32-bit xorshift state and scales it to the range: a state of 2147483648 gives 0.
float ParticleEmitter::random11() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ * (2.0 / 4294967296.0) - 1.0);
}

// The caller must have checked for room in the pool. The order of the random draws is part of the
// result: moving, adding or removing one changes every later particle of a replay. Braced lists
// evaluate left to right, so the draws inside them are ordered too.
void ParticleEmitter::emit(Vec2 origin) {
  const ParticleConfig& c = config_;
  Particle& p = particles_.emplace_back();
  p.timeToLive = std::max(0.0f, vary(c.life));
  p.origin = origin;
  p.pos = {c.positionVariance.x * random11(), c.positionVariance.y * random11()};
  const float life = p.timeToLive;
  // A size going from 16 to 0 over 2 seconds gives -8 per second. A zero life gives 0 instead of a
  // division by zero.
  auto perSecond = [life](float from, float to) { return life > 0 ? (to - from) / life : 0.0f; };

  auto pick = [&](const Color4F& base, const Color4F& var) {
    return Color4F{clamp01(base.r + var.r * random11()), clamp01(base.g + var.g * random11()),
                   clamp01(base.b + var.b * random11()), clamp01(base.a + var.a * random11())};
  };
  const Color4F start = pick(c.startColor, c.startColorVariance);
  const Color4F end = pick(c.endColor, c.endColorVariance);
  p.color = start;
  p.colorSpeed = {perSecond(start.r, end.r), perSecond(start.g, end.g), perSecond(start.b, end.b),
                  perSecond(start.a, end.a)};

  p.size = std::max(0.0f, vary(c.startSize));
  const float endSize =
      c.endSize.base == kEndSizeSameAsStart ? p.size : std::max(0.0f, vary(c.endSize));
  p.sizeSpeed = perSecond(p.size, endSize);
  p.rotation = vary(c.startSpin);
  p.rotationSpeed = perSecond(p.rotation, vary(c.endSpin));

  const float angle = vary(c.angle) * kRadiansPerDegree;
  if (c.mode == EmitterMode::Gravity) {
    const float speed = vary(c.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = vary(c.radialAccel);
    p.tangentialAccel = vary(c.tangentialAccel);
  } else {
    p.radius = vary(c.maxRadius);
    p.radiusSpeed = perSecond(p.radius, vary(c.minRadius));
    p.angle = angle;
    p.angularSpeed = vary(c.rotatePerSecond) * kRadiansPerDegree;
  }
}

void ParticleEmitter::move(Particle& p, float dt) const {
  if (config_.mode == EmitterMode::Gravity) {
    Vec2 radial;
    const float length = p.pos.length();
    // At the origin there is no direction, so radial stays zero and only gravity acts.
    if (length > 0) radial = p.pos / length;
    // This is the radial direction turned a quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    const Vec2 tangential{-radial.y, radial.x};
    const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
    // Velocity changes before position, so this step's acceleration already affects this step's
    // movement. Swapping the lines would alter every path.
    p.velocity += accel * dt;
    p.pos += p.velocity * dt;
  } else {
    p.angle += p.angularSpeed * dt;
    p.radius += p.radiusSpeed * dt;
    // The minus signs place the particle opposite its angle: angle 0 with radius 10 gives (-10,
    // 0).
    p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
  }
  p.color.r += p.colorSpeed.r * dt;
  p.color.g += p.colorSpeed.g * dt;
  p.color.b += p.colorSpeed.b * dt;
  p.color.a += p.colorSpeed.a * dt;
  p.size = std::max(0.0f, p.size + p.sizeSpeed * dt);
  p.rotation += p.rotationSpeed * dt;
}

void ParticleEmitter::update(float dt, Vec2 origin) {
  // Written as a negation so that NaN is refused along with zero and negative steps.
  if (!(dt > 0)) return;
  if (active_ && config_.emissionRate > 0) {
    const float interval = 1.0f / config_.emissionRate;
    const auto room = static_cast<size_t>(total_);
    // At 20 per second the interval is 0.05. A step of 0.12 emits two particles and carries 0.02
    // over to the next update.
    if (particles_.size() < room) emitCounter_ += dt;
    while (particles_.size() < room && emitCounter_ > interval) {
      emit(origin);
      emitCounter_ -= interval;
    }
    // A full pool does not bank emissions for later.
    if (particles_.size() >= room) emitCounter_ = std::min(emitCounter_, interval);
  }
  if (active_) {
    // This follows emission, so the update that passes the duration still emits. A duration of 0
    // therefore allows one emitting update.
    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ > config_.duration) active_ = false;
  }
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive > 0) {
      move(p, dt);
      ++i;
    } else {
      // The last particle fills the gap, which avoids shifting the rest but does not keep their
      // order. The index stays put so that the moved particle is also aged in this pass.
      p = particles_.back();
      particles_.pop_back();
    }
  }
}

}  // namespace engine
