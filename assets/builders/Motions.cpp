/*
 * Writes small sets of keys for common moves through a TimelineBuilder. Keys at the same frame of
 * a track replace each other, so call order matters and short spans can lose keys.
 */
#include "assets/builders/Motions.h"

namespace assets {

void pulse(TimelineBuilder& tl, const std::string& node, int first, int last, float peak) {
  tl.scale(node, first, 1.0f);
  // Halved in whole frames, 22 for 0 to 45; the span must be at least two frames, or this key
  // replaces the first.
  tl.scale(node, (first + last) / 2, peak);
  tl.scale(node, last, 1.0f);
}

void popIn(TimelineBuilder& tl, const std::string& node, int at, const Pop& pop) {
  tl.scale(node, 0, 0.f);
  tl.scale(node, at, 0.f, KeyEase::QuadOut);
  tl.scale(node, at + pop.grow, pop.peak);
  tl.scale(node, at + pop.grow + pop.settle, 1.0f);
}

void slideIn(TimelineBuilder& tl, const std::string& node, const Slide& slide, int from, int to) {
  tl.position(node, 0, slide.away, KeyEase::Hold);
  tl.position(node, from, slide.away, KeyEase::QuadOut);
  // `overshoot` is relative to `in`. From 10 to 40 with a settle of 8, the panel passes its place
  // at 32.
  tl.position(node, to - slide.settle, slide.in + slide.overshoot);
  tl.position(node, to, slide.in, KeyEase::Hold);
}

void slideOut(TimelineBuilder& tl, const std::string& node, const Slide& slide, int from, int to) {
  tl.position(node, from, slide.in, KeyEase::QuadIn);
  tl.position(node, to, slide.away, KeyEase::Hold);
}

void fly(TimelineBuilder& tl, const std::string& node, int first, int last, const Flight& flight) {
  tl.shown(node, 0, false);
  tl.shown(node, first, false);
  tl.shown(node, first + 1, true);
  tl.shown(node, last, false);
  tl.position(node, 0, flight.from, KeyEase::Hold);
  tl.position(node, first + 1, flight.from, KeyEase::QuadInOut);
  // From 10 to 40, it shows at 11, lands at 38 and hides at 40.
  tl.position(node, last - 2, flight.to, KeyEase::Hold);
  tl.position(node, last, flight.from, KeyEase::Hold);
  tl.scale(node, 0, flight.fromScale, KeyEase::Hold);
  tl.scale(node, first + 1, flight.fromScale, KeyEase::QuadInOut);
  tl.scale(node, last - 2, flight.toScale, KeyEase::Hold);
  tl.scale(node, last, flight.fromScale, KeyEase::Hold);
}

}  // namespace assets
