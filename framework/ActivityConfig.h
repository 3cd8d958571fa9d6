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
  int number = 0;                      // 1 to 10
  const char* mainLayout = nullptr;    // "FirstSchoolDay.csb"
  const char* startSound = nullptr;    // played when the entry transition has finished
  double openingDelay = 0;             // seconds from then to the first stage
  engine::Vec2 home;                   // the buttons' places in design points
  std::optional<engine::Vec2> next{};  // none in the last activity
  engine::Vec2 soundButton;
  std::optional<engine::Vec2> camera{};  // activities with a camera only
  int homeHandPointer = 0;               // stored under "HandPointerPosition" by home
  const char* applyParticleFile = nullptr;
  const char* endSceneFile = nullptr;
  std::vector<HandPointerSpec> hands{};       // the first is handPointer
  std::vector<ParticleNodeSpec> particles{};  // besides "Complation"
  SparkleOnMove sparkleOnMove = SparkleOnMove::Stays;
};

}  // namespace tumbleberry
