#pragma once
// Timeline moves the activities share: a thing pulsing to call for a touch or popping in, a
// panel (a board, a grid, a phone) sliding in with a small overshoot and out again, and a
// picture chosen from a grid flying to where it is worn.

#include <string>

#include "assets/builders/Layouts.h"

namespace assets {

// Scale 1, up to `peak` halfway, back to 1 at `last`: a button calling for a touch.
void pulse(TimelineBuilder& tl, const std::string& node, int first, int last, float peak);

// How a thing pops in: it grows from nothing to `peak` in `grow` frames, then settles to its
// size in `settle` more.
struct Pop {
  int grow;
  float peak;
  int settle;
};
// Nothing from frame 0 on; pops in from `at`.
void popIn(TimelineBuilder& tl, const std::string& node, int at, const Pop& pop);

// Where a panel waits and rests, and how it arrives: `overshoot` past its resting place
// `settle` frames before it rests there.
struct Slide {
  Vec2 away;  // off the screen
  Vec2 in;
  Vec2 overshoot;
  int settle = 8;
};

// Away from frame 0 on; leaves at `from`, rests in at `to`.
void slideIn(TimelineBuilder& tl, const std::string& node, const Slide& slide, int from, int to);
// In at `from`, away at `to`, and stays there.
void slideOut(TimelineBuilder& tl, const std::string& node, const Slide& slide, int from, int to);

// A picture, hidden until `first`, flies from `from` (at `fromScale`) to `to` (at `toScale`,
// the size it is worn at), arrives two frames before `last` and vanishes at `last` as the
// part it stands for takes it on; then waits hidden at `from` for the next choice.
struct Flight {
  Vec2 from;
  float fromScale;
  Vec2 to;
  float toScale;
};
void fly(TimelineBuilder& tl, const std::string& node, int first, int last, const Flight& flight);

}  // namespace assets
