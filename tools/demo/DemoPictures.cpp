/*
 * Draws a small set of pictures from formulas and writes them as PNG files. paint() calls a
 * shading function at every pixel centre; the shapes work out a signed distance to their outline,
 * negative inside, and coverage() turns it into alpha. The colour is not multiplied by that alpha.
 */
#include "DemoPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Image.h"

namespace demo {

namespace {

struct Rgba {
  float r, g, b, a;
};

// Samples `shade(x, y)` at each pixel centre of a w x h picture (y down, as in the file).
bool paint(const std::string& path, int w, int h, const std::function<Rgba(float, float)>& shade) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      for (int i = 0; i < 4; ++i) {
        const float v = i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
        // Clamping first keeps shades outside 0 to 1 from wrapping in the byte; 0.5 rounds to 128.
        p[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
      }
    }
  }
  return engine::writePng(path, w, h, px.data());
}

// 1 inside, 0 outside, a one-pixel soft edge between.
float coverage(float signedDistance) {
  return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

// Signed distance to a box with corners of radius r. For the 160x72 button with r 24, the middle
// of the left edge gives 24 + 0 - 24 = 0 and the centre gives 0 - 12 - 24 = -36.
float roundedBox(float x, float y, float w, float h, float r) {
  const float qx = std::abs(x - w / 2) - (w / 2 - r);
  const float qy = std::abs(y - h / 2) - (h / 2 - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Radius 44 around (48, 48) leaves a 4 pixel margin in a 96 pixel picture. The light stays full up
// to 10.5 pixels from (34, 30) and falls to its floor of one half at 45.5.
Rgba ball(float x, float y, Rgba base) {
  const float dx = x - 48, dy = y - 48;
  const float d = std::sqrt(dx * dx + dy * dy) - 44;
  // Light from the top-left.
  const float light =
      std::clamp(1.15f - std::sqrt((x - 34) * (x - 34) + (y - 30) * (y - 30)) / 70, 0.5f, 1.0f);
  return {base.r * light, base.g * light, base.b * light, coverage(d)};
}

// The quarter turn added to the angle points one tip straight up, since y runs down: there the
// cosine is 1 and the outline 46, putting the tip at y 4.
Rgba star(float x, float y) {
  const float cx = 48, cy = 50;
  const float angle = std::atan2(y - cy, x - cx);
  const float radius = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
  // Five points: the outline radius swings between 20 and 46.
  const float outline = 33 + 13 * std::cos(5 * (angle + 1.5708f));
  return {1.0f, 0.85f, 0.2f, coverage(radius - outline)};
}

Rgba button(float x, float y, bool pressed) {
  const float d = roundedBox(x, y, 160, 72, 24);
  const float top = pressed ? 0.55f : 0.35f;
  // Green fades downwards, from about 0.59 to 0.35, or from 0.79 to 0.55 when pressed.
  return {0.2f, top + (72 - y) / 300, 0.9f, coverage(d)};
}

Rgba checkerFloor(float x, float y) {
  // Squares of 32 pixels divide 960x640 into 30 by 20; both counts are even, so copies laid side
  // by side continue the pattern.
  const bool check = (static_cast<int>(x) / 32 + static_cast<int>(y) / 32) % 2 == 0;
  return check ? Rgba{0.93f, 0.95f, 1.0f, 1} : Rgba{0.85f, 0.9f, 1.0f, 1};
}

}  // namespace

bool writePictures(const std::string& folder) {
  // `&=` does not short-circuit, so one failed write still lets the remaining pictures be tried,
  // and the result is false if any failed.
  bool ok = true;
  ok &= paint(folder + "/ball-red.png", 96, 96, [](float x, float y) {
    return ball(x, y, {0.95f, 0.3f, 0.35f, 1});
  });
  ok &= paint(folder + "/ball-green.png", 96, 96, [](float x, float y) {
    return ball(x, y, {0.3f, 0.85f, 0.4f, 1});
  });
  ok &= paint(folder + "/star.png", 96, 96, star);
  ok &=
      paint(folder + "/button.png", 160, 72, [](float x, float y) { return button(x, y, false); });
  ok &= paint(folder + "/button-pressed.png", 160, 72,
              [](float x, float y) { return button(x, y, true); });
  ok &= paint(folder + "/floor.png", 960, 640, checkerFloor);
  // Radius 12 is half the height, which makes the ends full half circles; red rises from 0.3 to
  // 0.8 along the bar.
  ok &= paint(folder + "/bar.png", 400, 24, [](float x, float y) {
    return Rgba{0.3f + x / 800, 0.75f, 0.35f, coverage(roundedBox(x, y, 400, 24, 12))};
  });
  return ok;
}

}  // namespace demo
