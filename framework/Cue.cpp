/*
 * Builds stage commands as plain values and later carries them out. The builder functions only
 * pack their arguments into a Command; nothing plays, moves or changes until execute visits the
 * variant with an Executor, whose overload for the held type makes the engine calls. Targets
 * travel as raw pointers, so a timeline, node, control or flag has to outlive the commands that
 * name it.
 */
#include "framework/Cue.h"

#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/Music.h"
#include "framework/controls/Control.h"

namespace tumbleberry {

Command play(engine::Timeline* timeline, std::string clip) {
  return cue::Play{timeline, std::move(clip), false};
}
Command loop(engine::Timeline* timeline, std::string clip) {
  return cue::Play{timeline, std::move(clip), true};
}
Command replay(engine::Timeline* timeline, int frame, std::string clip) {
  return cue::Replay{timeline, frame, std::move(clip)};
}
Command stop(engine::Timeline* timeline) {
  return cue::Stop{timeline};
}
Command pose(engine::Timeline* timeline, int frame) {
  return cue::Pose{timeline, frame};
}
Command sound(std::string path) {
  return cue::Sound{std::move(path), false};
}
Command loopSound(std::string path) {
  return cue::Sound{std::move(path), true};
}
Command stopSounds() {
  return cue::StopSounds{};
}
Command show(engine::Node* node) {
  return cue::Visible{node, true};
}
Command hide(engine::Node* node) {
  return cue::Visible{node, false};
}
Command restart(engine::ParticleSystem* system) {
  return cue::Particles{system, true};
}
Command halt(engine::ParticleSystem* system) {
  return cue::Particles{system, false};
}
Command arm(Control& control) {
  return cue::Arm{&control, true};
}
Command disarm(Control& control) {
  return cue::Arm{&control, false};
}
// Keeps the address of the flag, so the write happens when the command is executed, not here. A
// local bool that has gone out of scope by then would be written through a dangling pointer.
Command set(bool& flag, bool value) {
  return cue::Flag{&flag, value};
}
Command clear(bool& flag) {
  return cue::Flag{&flag, false};
}
Command call(std::function<void()> run) {
  return cue::Call{std::move(run)};
}

namespace {

// std::visit needs an overload for each alternative of Command, so a command type added to the
// variant does not compile until it is handled here.
struct Executor {
  Music& music;

  void operator()(const cue::Play& c) const {
    if (c.timeline) c.timeline->play(c.clip, c.loop);
  }
  void operator()(const cue::Replay& c) const {
    if (!c.timeline) return;
    c.timeline->stop();
    c.timeline->gotoFrameAndPause(c.frame);
    c.timeline->play(c.clip, false);
  }
  void operator()(const cue::Stop& c) const {
    if (c.timeline) c.timeline->stop();
  }
  void operator()(const cue::Pose& c) const {
    if (!c.timeline) return;
    c.timeline->stop();
    c.timeline->gotoFrameAndPause(c.frame);
  }
  void operator()(const cue::Sound& c) const { music.playEffect(c.path, c.loop); }
  void operator()(const cue::StopSounds&) const { music.stopAllEffect(); }
  void operator()(const cue::Visible& c) const {
    if (c.node) c.node->setVisible(c.visible);
  }
  void operator()(const cue::Particles& c) const {
    if (!c.system) return;
    if (c.running) {
      c.system->resetSystem();
    } else {
      c.system->stopSystem();
    }
  }
  void operator()(const cue::Arm& c) const {
    if (c.control) c.control->arm(c.armed);
  }
  // No null test as for the other targets: set and clear take a reference, so the pointer they
  // store is never null.
  void operator()(const cue::Flag& c) const { *c.flag = c.value; }
  void operator()(const cue::Call& c) const {
    // Calling an empty std::function would throw, so an empty one is skipped.
    if (c.run) c.run();
  }
};

}  // namespace

void execute(const Command& command, Music& sound) {
  std::visit(Executor{sound}, command);
}

void execute(const std::vector<Command>& commands, Music& sound) {
  // Runs in list order, so later commands see the effects of earlier ones: set(f) followed by
  // clear(f) leaves f false.
  for (const Command& c : commands) execute(c, sound);
}

}  // namespace tumbleberry
