/*
 * Turns a set of emitter settings into a property-list particle file and paints the small textures
 * such files name. A caller fills a ParticleSpec, by hand or starting from closingShower, and
 * writeParticle checks it, has plist() turn it into XML and hands that to the asset tree. The
 * texture painters stand apart: they return an image and write nothing, so the caller has to store
 * it under the name in the spec's texture field. No state is shared between calls.
 */
#include "assets/builders/Particles.h"

#include <algorithm>

#include "assets/builders/Palette.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Plist.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {

using assetgen::Image;
using assetgen::Pen;
using assetgen::Rgba;

// The floor of 0.05 seconds keeps a zero or tiny life from dividing by zero or giving a huge rate.
// The defaults give 60 / 0.8 = 75 a second; a life of 0 with 60 particles gives 1200. lifeVariance
// is not counted.
double ParticleSpec::emissionRate() const {
  double lifetime = std::max(0.05, life);
  return maxParticles / lifetime;
}

ParticleSpec closingShower(const ParticleColor& start, const ParticleColor& startVariance,
                           const ParticleColor& finish) {
  ParticleSpec s;
  s.texture = "star.png";
  s.maxParticles = 180;
  s.duration = 1.4;
  s.angle = 90;
  s.angleVariance = 30;
  s.speed = 420;
  s.speedVariance = 120;
  s.gravityY = -380;
  s.sourceVarianceX = 420;
  s.sourceVarianceY = 20;
  s.life = 2.4;
  s.lifeVariance = 0.5;
  s.startSize = 30;
  s.startSizeVariance = 10;
  s.finishSize = 14;
  s.rotationEnd = 360;
  s.rotationEndVariance = 180;
  s.startColor = start;
  s.startColorVariance = startVariance;
  s.finishColor = finish;
  return s;
}

std::string ParticleSpec::plist() const {
  assetgen::PlistDict d;
  // Spreads one colour over four keys, so the stem "startColor" gives startColorRed,
  // startColorGreen, startColorBlue and startColorAlpha.
  auto color = [&d](const std::string& stem, const ParticleColor& c) {
    d.real(stem + "Red", c.r);
    d.real(stem + "Green", c.g);
    d.real(stem + "Blue", c.b);
    d.real(stem + "Alpha", c.a);
  };
  d.real("angle", angle);
  d.real("angleVariance", angleVariance);
  // GL enums: ONE = 1, ONE_MINUS_SRC_ALPHA = 771; textures are premultiplied when loaded.
  d.integer("blendFuncSource", 1);
  // With ONE as destination, overlapping particles add up and grow brighter; with 771 a particle
  // covers what is behind it by its alpha.
  d.integer("blendFuncDestination", additive ? 1 : 771);
  d.string("configName", "tumbleberry");
  d.real("duration", duration);
  d.real("emissionRate", emissionRate());
  d.integer("emitterType", emitterType);
  color("finishColor", finishColor);
  color("finishColorVariance", finishColorVariance);
  d.real("finishParticleSize", finishSize);
  d.real("finishParticleSizeVariance", finishSizeVariance);
  d.real("gravityx", gravityX);
  d.real("gravityy", gravityY);
  d.real("maxParticles", maxParticles);
  d.real("maxRadius", maxRadius);
  d.real("maxRadiusVariance", maxRadiusVariance);
  d.real("minRadius", minRadius);
  d.real("minRadiusVariance", minRadiusVariance);
  d.real("particleLifespan", life);
  d.real("particleLifespanVariance", lifeVariance);
  d.real("radialAccelVariance", radialAccelVariance);
  d.real("radialAcceleration", radialAccel);
  d.real("rotatePerSecond", rotatePerSecond);
  d.real("rotatePerSecondVariance", rotatePerSecondVariance);
  d.real("rotationEnd", rotationEnd);
  d.real("rotationEndVariance", rotationEndVariance);
  d.real("rotationStart", rotationStart);
  d.real("rotationStartVariance", rotationStartVariance);
  d.real("sourcePositionVariancex", sourceVarianceX);
  d.real("sourcePositionVariancey", sourceVarianceY);
  d.real("sourcePositionx", 0);
  d.real("sourcePositiony", 0);
  d.real("speed", speed);
  d.real("speedVariance", speedVariance);
  color("startColor", startColor);
  color("startColorVariance", startColorVariance);
  d.real("startParticleSize", startSize);
  d.real("startParticleSizeVariance", startSizeVariance);
  d.real("tangentialAccelVariance", tangentialAccelVariance);
  d.real("tangentialAcceleration", tangentialAccel);
  d.string("textureFileName", texture);
  d.integer("yCoordFlipped", 1);
  return d.xml();
}

// Both checks come before the write, so a bad spec throws without writing its plist. 1 and 2000
// are both accepted. The texture is tested as a name only; whether such a picture exists is not
// looked up here.
void writeParticle(assetgen::AssetTree& out, std::string_view plistPath, const ParticleSpec& spec) {
  if (spec.maxParticles < 1 || spec.maxParticles > 2000)
    throw assetgen::RecipeError(std::string(plistPath) + ": maxParticles out of range");
  if (spec.texture.empty() || spec.texture.find('/') != std::string::npos)
    throw assetgen::RecipeError(std::string(plistPath) +
                                ": the texture must be a file name next to the plist");
  out.write(plistPath, spec.plist());
}

Image particleDot(int size) {
  Image img(size, size);
  Pen pen(img);
  double c = size / 2.0;
  pen.circle(c, c, c);
  // The colour stays white out to the rim and just the alpha falls, so the soft edge keeps the
  // tint instead of turning grey.
  pen.fillRadial(c, c, c, Rgba{1, 1, 1, 1}, Rgba{1, 1, 1, 0});
  return img;
}

Image particleStar(int size) {
  Image img(size, size);
  Pen pen(img);
  double c = size / 2.0;
  pen.circle(c, c, c);
  pen.fillRadial(c, c, c, Rgba{1, 1, 1, 0.45}, Rgba{1, 1, 1, 0});
  // The centre sits 4% of the half size low. Even a point straight down would reach 1.04 + 0.86 =
  // 1.9 half sizes, inside the picture's 2.
  pen.star(c, c * 1.04, c * 0.86, c * 0.4, 5);
  pen.fill(palette::kWhite);
  return img;
}

Image particleSparkle(int size) {
  Image img(size, size);
  Pen pen(img);
  double c = size / 2.0;
  pen.circle(c, c, c * 0.5);
  pen.fillRadial(c, c, c * 0.5, Rgba{1, 1, 1, 0.8}, Rgba{1, 1, 1, 0});
  // The small inner radius makes the rays thin: at size 32 they reach 15.7 pixels out and narrow
  // to 2.6 between the points.
  pen.star(c, c, c * 0.98, c * 0.16, 4);
  pen.fill(palette::kWhite);
  return img;
}

Image particleHeart(int size) {
  Image img(size, size);
  Pen pen(img);
  double c = size / 2.0;
  pen.heart(c, c + size * 0.06, size * 0.95);
  pen.fill(palette::kWhite);
  pen.ellipse(c - size * 0.2, c - size * 0.12, size * 0.08, size * 0.05);
  // Tinting multiplies, so this grey spot shows as 85% of the particle's colour, where white shows
  // all of it.
  pen.fill(Rgba{0.85, 0.85, 0.85, 1});
  return img;
}

Image particleCandy(int size) {
  Image img(size, size);
  Pen pen(img);
  // The line width follows the size but stops at 1 pixel, so below size 24 the outline doesn't
  // fade away; size 48 gives 2.
  const double c = size / 2.0, r = size * 0.24, lw = std::max(1.0, size / 24.0);
  // Wrapper twists on both sides, then the round sweet with a swirl.
  pen.polygon({{c - r * 0.8, c}, {size * 0.04, c - r * 0.9}, {size * 0.04, c + r * 0.9}});
  pen.fillOutlined(palette::kYellow, palette::kOutline, lw);
  pen.polygon({{c + r * 0.8, c}, {size * 0.96, c - r * 0.9}, {size * 0.96, c + r * 0.9}});
  pen.fillOutlined(palette::kYellow, palette::kOutline, lw);
  // Drawn after the twists, because their inner corners lie inside this circle and it hides them.
  // At size 48 the left corner is at x = 14.8 and the circle begins at 12.5.
  pen.circle(c, c, r);
  pen.fillOutlined(palette::kBerry, palette::kOutline, lw);
  cairo_t* cr = pen.cr();
  // cairo_arc draws a line from the current point if there is one, so the path is cleared first.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r * 0.55, 0.3, 4.2);
  pen.stroke(palette::kWhite, lw * 1.4);
  return img;
}

Image particleNote(int size) {
  Image img(size, size);
  Pen pen(img);
  const double s = size;
  pen.ellipse(s * 0.34, s * 0.74, s * 0.18, s * 0.13);
  pen.fill(palette::kWhite);
  pen.rect(s * 0.46, s * 0.14, s * 0.08, s * 0.62);
  pen.fill(palette::kWhite);
  pen.polygon(
      {{s * 0.46, s * 0.12}, {s * 0.82, s * 0.26}, {s * 0.82, s * 0.42}, {s * 0.54, s * 0.3}});
  pen.fill(palette::kWhite);
  return img;
}

}  // namespace assets
