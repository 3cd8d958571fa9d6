#pragma once
// Particle files in the particle editors' property-list format, and the small textures they
// use. Every field has the editors' meaning and unit; the defaults make a short white burst.

#include <string>
#include <string_view>

#include "tools/assetgen/kit/Canvas.h"

namespace assetgen {
class AssetTree;
}

namespace assets {

struct ParticleColor {
  double r = 1, g = 1, b = 1, a = 1;  // 0..1
};

struct ParticleSpec {
  std::string texture = "dot.png";         // file next to the .plist (see docs/assets.md)
  int maxParticles = 60;                   // alive at once
  double duration = 0.4;                   // seconds of emission; -1 emits until stopped
  int emitterType = 0;                     // 0 gravity, 1 radial
  double angle = 90, angleVariance = 180;  // degrees, 90 = up
  double speed = 160, speedVariance = 60;  // points per second (gravity emitter)
  double gravityX = 0, gravityY = 0;       // points per second squared
  double radialAccel = 0, radialAccelVariance = 0;
  double tangentialAccel = 0, tangentialAccelVariance = 0;
  double sourceVarianceX = 0, sourceVarianceY = 0;      // points around the emitter
  double life = 0.8, lifeVariance = 0.3;                // seconds
  double startSize = 24, startSizeVariance = 8;         // points
  double finishSize = 6, finishSizeVariance = 0;        // -1: same as the start size
  double rotationStart = 0, rotationStartVariance = 0;  // degrees
  double rotationEnd = 0, rotationEndVariance = 0;
  ParticleColor startColor, startColorVariance{0, 0, 0, 0};
  ParticleColor finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
  // Radial emitter (emitterType 1).
  double maxRadius = 100, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
  double rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees
  bool additive = false;  // blend ONE, ONE instead of the premultiplied default

  // Particles per second: enough to keep maxParticles alive for their life.
  double emissionRate() const;
  std::string plist() const;
};

// An activity's closing shower: stars thrown up over the whole room in one burst, spinning
// as they fall back, in the activity's colours. An activity tunes the rest to its room.
ParticleSpec closingShower(const ParticleColor& start, const ParticleColor& startVariance,
                           const ParticleColor& finish = {1, 1, 1, 0.2});

// Writes `plistPath` ("particles/tinyExp.plist").
void writeParticle(assetgen::AssetTree& out, std::string_view plistPath, const ParticleSpec& spec);

// Particle textures: white so the file's colours tint them.
assetgen::Image particleDot(int size);      // soft round glow
assetgen::Image particleStar(int size);     // five-point star with a soft edge
assetgen::Image particleSparkle(int size);  // four-point twinkle
assetgen::Image particleHeart(int size);
assetgen::Image particleCandy(int size);  // coloured sweet (not tinted)
assetgen::Image particleNote(int size);   // a music note

}  // namespace assets
