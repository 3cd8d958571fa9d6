#pragma once
// What a particle file says, as plain values with the defaults used when a key is missing.
// Angles in degrees (0 = right, counter-clockwise), speeds in points per second,
// accelerations in points per second squared, times in seconds, colours 0-1.

#include <cstdint>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

namespace engine {

class PlistDict;

enum class EmitterMode : uint8_t { Gravity = 0, Radius = 1 };

// Where living particles are drawn when the system moves.
enum class PositionType : uint8_t {
  Free = 0,      // stay in the world where they were emitted (the editors' default)
  Relative = 1,  // stay where emitted in the parent's space: move with the parent
  Grouped = 2,   // move with the system itself
};

// A value and its variance: each particle takes base + variance * r, r uniform in [-1, 1].
struct Varied {
  float base = 0;
  float variance = 0;
};

struct ParticleConfig {
  EmitterMode mode = EmitterMode::Gravity;
  int maxParticles = 0;    // the pool; at most kMaxParticles
  float duration = -1;     // emitting time, -1 for endless
  float emissionRate = 0;  // particles per second; files without it get max / life
  Varied life{1, 0};       // seconds
  Varied angle{90, 0};     // direction of emission
  Vec2 positionVariance;   // emission point within +- this box, points
  Vec2 sourcePosition;     // the editor's emitter position; becomes the initial position

  Varied startSize{16, 0};  // points across
  Varied endSize{-1, 0};    // -1: same as the start size
  Varied startSpin{0, 0};   // rotation in degrees, clockwise
  Varied endSpin{0, 0};
  Color4F startColor{1, 1, 1, 1};
  Color4F startColorVariance{0, 0, 0, 0};
  Color4F endColor{1, 1, 1, 0};
  Color4F endColorVariance{0, 0, 0, 0};

  // Gravity mode.
  Vec2 gravity;
  Varied speed{0, 0};
  Varied radialAccel{0, 0};
  Varied tangentialAccel{0, 0};

  // Radius mode: particles circle the emitter from maxRadius towards minRadius.
  Varied maxRadius{0, 0};
  Varied minRadius{0, 0};
  Varied rotatePerSecond{0, 0};  // degrees per second

  BlendFunc blend = BlendFunc::premultiplied();  // as the file names it (GL enums)
  PositionType positionType = PositionType::Free;
  std::string textureFile;  // as written in the file; resolved next to the file first
};

inline constexpr int kMaxParticles = 10000;
inline constexpr float kEndSizeSameAsStart = -1;

// Reads the editor keys from a parsed file; unknown keys are ignored, missing ones keep the
// defaults above, out-of-range values are clamped (a negative life to 0, the pool to
// kMaxParticles, an unknown blend factor to the default).
ParticleConfig particleConfigFromPlist(const PlistDict& dict);

}  // namespace engine
