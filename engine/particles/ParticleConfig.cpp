/*
 * Turns the key/value pairs of a parsed particle file into a ParticleConfig. The conversion starts
 * from a default-constructed config and hands its defaults to small helpers as fallbacks, so a
 * missing key changes nothing. Limits are applied as the values are read, and the emission rate is
 * worked out last because it may depend on the final pool size and life.
 */
#include "engine/particles/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/Plist.h"

namespace engine {
namespace {

float num(const PlistDict& d, const char* key, float fallback) {
  return static_cast<float>(d.number(key, fallback));
}

Varied varied(const PlistDict& d, const char* key, const char* variance, Varied fallback) {
  return {num(d, key, fallback.base), num(d, variance, fallback.variance)};
}

// The stem is joined with a channel name, so "startColor" reads startColorRed, startColorGreen and
// so on. A missing channel falls back alone, without affecting the other three.
Color4F color(const PlistDict& d, const char* stem, Color4F fallback) {
  const std::string s(stem);
  return {num(d, (s + "Red").c_str(), fallback.r), num(d, (s + "Green").c_str(), fallback.g),
          num(d, (s + "Blue").c_str(), fallback.b), num(d, (s + "Alpha").c_str(), fallback.a)};
}

// The GL blend factors a file may name: ZERO, ONE, and 0x300-0x308 (SRC_COLOR ..
// SRC_ALPHA_SATURATE).
bool knownBlendFactor(double v) {
  // The floor test rejects fractions: 770 (0x302) passes, 770.5 does not.
  return v == 0 || v == 1 || (v >= 0x300 && v <= 0x308 && v == std::floor(v));
}

BlendFunc blendOf(const PlistDict& d, BlendFunc fallback) {
  const double src = d.number("blendFuncSource", fallback.src);
  const double dst = d.number("blendFuncDestination", fallback.dst);
  // One unknown factor discards both, so a factor from the file is never paired with a default
  // one.
  if (!knownBlendFactor(src) || !knownBlendFactor(dst)) return fallback;
  return {static_cast<uint32_t>(src), static_cast<uint32_t>(dst)};
}

}  // namespace

ParticleConfig particleConfigFromPlist(const PlistDict& d) {
  ParticleConfig c;
  c.mode = d.number("emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
  const double maxParticles = d.number("maxParticles", 0);
  // The clamp runs on the double, before the cast, because converting a double that does not fit
  // an int is undefined. 1e12 becomes 10000 and 40.7 becomes 40.
  c.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0, double(kMaxParticles)));
  c.duration = num(d, "duration", c.duration);
  if (c.duration < 0) c.duration = -1;  // any negative duration means endless
  c.life = varied(d, "particleLifespan", "particleLifespanVariance", c.life);
  // Only the base is limited here. The variance can still push a single draw below zero, which the
  // emitter clamps for each particle.
  c.life.base = std::max(0.0f, c.life.base);
  c.angle = varied(d, "angle", "angleVariance", c.angle);
  c.positionVariance = {num(d, "sourcePositionVariancex", 0), num(d, "sourcePositionVariancey", 0)};
  c.sourcePosition = {num(d, "sourcePositionx", 0), num(d, "sourcePositiony", 0)};

  c.startSize = varied(d, "startParticleSize", "startParticleSizeVariance", c.startSize);
  c.endSize = varied(d, "finishParticleSize", "finishParticleSizeVariance", c.endSize);
  c.startSpin = varied(d, "rotationStart", "rotationStartVariance", c.startSpin);
  c.endSpin = varied(d, "rotationEnd", "rotationEndVariance", c.endSpin);
  c.startColor = color(d, "startColor", c.startColor);
  c.startColorVariance = color(d, "startColorVariance", c.startColorVariance);
  c.endColor = color(d, "finishColor", c.endColor);
  c.endColorVariance = color(d, "finishColorVariance", c.endColorVariance);

  c.gravity = {num(d, "gravityx", 0), num(d, "gravityy", 0)};
  c.speed = varied(d, "speed", "speedVariance", c.speed);
  c.radialAccel = varied(d, "radialAcceleration", "radialAccelVariance", c.radialAccel);
  c.tangentialAccel =
      varied(d, "tangentialAcceleration", "tangentialAccelVariance", c.tangentialAccel);

  c.maxRadius = varied(d, "maxRadius", "maxRadiusVariance", c.maxRadius);
  c.minRadius = varied(d, "minRadius", "minRadiusVariance", c.minRadius);
  c.rotatePerSecond = varied(d, "rotatePerSecond", "rotatePerSecondVariance", c.rotatePerSecond);

  c.blend = blendOf(d, c.blend);
  const double type = d.number("positionType", 0);
  c.positionType = type == 1   ? PositionType::Relative
                   : type == 2 ? PositionType::Grouped
                               : PositionType::Free;
  c.textureFile = d.text("textureFileName");

  // Editors leave the rate out when it follows from the pool and the life.
  const double rate = d.number("emissionRate", -1);
  // A missing key reads as -1, so a negative rate in the file counts as missing too. A rate of 0
  // is kept and means no emission.
  if (rate >= 0) {
    c.emissionRate = static_cast<float>(std::min(rate, 1e6));
  } else if (c.life.base > 0) {
    // A pool of 40 with a life of 2 seconds gives 20 particles per second, which keeps the pool
    // about full. With a life of 0 neither branch runs and the rate stays at its default of 0.
    c.emissionRate = static_cast<float>(c.maxParticles / c.life.base);
  }
  return c;
}

}  // namespace engine
