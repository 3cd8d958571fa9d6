#pragma once
// What distinguishes one activity's skeleton from another's: its files, sounds, button
// places and the hint hands and particle nodes its layout carries.

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace tumbleberry {

// A hint hand: a node of the main layout with its own timeline, hidden and looping its
// animation until the activity shows it.
struct HandPointerSpec {
  const char* node;
  const char* parent;  // a direct child of the layout root holding the hand, or null
  const char* timelineFile;
  const char* clip;  // null: paused at frame 0, shown, nothing played
};

// A particle node of the main layout that the skeleton fetches (and maybe stops).
struct ParticleNodeSpec {
  const char* node;
  const char* parent;  // or null for a child of the root
  bool stop;
};

// What the tap sparkle does while the finger moves.
enum class SparkleOnMove { Stays, Follows, Stops };

struct ActivityConfig {
  int number;  // 1 to 10
  const char* mainLayout;
  const char* startSound;
  double openingDelay;  // seconds from the end of the entry transition to the first stage
  engine::Vec2 home;
  std::optional<engine::Vec2> next;  // none in the last activity
  engine::Vec2 soundButton;
  std::optional<engine::Vec2> camera;
  int homeHandPointer;  // stored under "HandPointerPosition" when home is touched
  const char* applyParticleFile;
  const char* endSceneFile;
  std::vector<HandPointerSpec> hands;
  std::vector<ParticleNodeSpec> particles;
  SparkleOnMove sparkleOnMove = SparkleOnMove::Stays;
};

}  // namespace tumbleberry
