#pragma once
// The commands of an activity's stages, as plain values: "play this clip", "this sound",
// "show that node", "arm that control". A stage (framework/Stage.h) is a table of rows "after S
// seconds: these commands"; keeping the commands as data lets a test read every stage of an
// activity (which clip runs how long before the next row) without playing it.
//
// Null targets are allowed and do nothing: a node missing from a layout is already an asset
// error, and the rest of the stage goes on.

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Node;
class ParticleSystem;
class Timeline;
}  // namespace engine

namespace tumbleberry {

class Control;
class Music;

namespace cue {

struct Play {
  engine::Timeline* timeline;
  std::string clip;
  bool loop;
};
// Timeline replay: stop, pose at `frame`, then play `clip` once.
struct Replay {
  engine::Timeline* timeline;
  int frame;
  std::string clip;
};
struct Stop {
  engine::Timeline* timeline;
};
// Stop and pose at `frame`, paused.
struct Pose {
  engine::Timeline* timeline;
  int frame;
};
struct Sound {
  std::string path;
  bool loop;
};
struct StopSounds {};
struct Visible {
  engine::Node* node;
  bool visible;
};
// Restart (true) or stop (false) a particle system.
struct Particles {
  engine::ParticleSystem* system;
  bool running;
};
struct Arm {
  Control* control;
  bool armed;
};
struct Flag {
  bool* flag;
  bool value;
};
// The escape hatch, for what no other command says.
struct Call {
  std::function<void()> run;
};

}  // namespace cue

using Command =
    std::variant<cue::Play, cue::Replay, cue::Stop, cue::Pose, cue::Sound, cue::StopSounds,
                 cue::Visible, cue::Particles, cue::Arm, cue::Flag, cue::Call>;

// --- the commands, spelt as a stage table reads them
Command play(engine::Timeline* timeline, std::string clip);
Command loop(engine::Timeline* timeline, std::string clip);
Command replay(engine::Timeline* timeline, int frame, std::string clip);
Command stop(engine::Timeline* timeline);
Command pose(engine::Timeline* timeline, int frame);
Command sound(std::string path);
Command loopSound(std::string path);
Command stopSounds();
Command show(engine::Node* node);
Command hide(engine::Node* node);
Command restart(engine::ParticleSystem* system);
Command halt(engine::ParticleSystem* system);
Command arm(Control& control);
Command disarm(Control& control);
Command set(bool& flag, bool value = true);
Command clear(bool& flag);
Command call(std::function<void()> run);

// Carries out one command; sounds go through `sound`.
void execute(const Command& command, Music& sound);
void execute(const std::vector<Command>& commands, Music& sound);

}  // namespace tumbleberry
