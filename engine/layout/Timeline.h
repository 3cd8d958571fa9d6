#pragma once
// A layout's timeline as an action on the layout's root node. Frames run at 60 per second of
// game time, whatever the frame interval.
//
//   Timeline* t = loadTimeline("Girl.csb");
//   root->runAction(t);
//   t->gotoFrameAndPause(0);   // every track posed at frame 0, paused
//   t->play("Breath", true);   // drives only the tracks keyed inside "Breath", looping
//
// A clip played once rests on its last frame; a looped clip wraps to its first. A paused or
// stopped timeline leaves its nodes alone, so other actions may move them meanwhile. The
// timeline never finishes by itself: it runs until its node's actions are stopped, and
// stop() only pauses it.
//
// Track paths are resolved once, when the timeline starts on its node; nodes added later are
// not seen. A path that names no node is logged and its track skipped.

#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

class Node;

class Timeline : public Action {
 public:
  static constexpr int kFramesPerSecond = 60;

  // `layoutName` names the file in logs and trace events. A null document gives an empty
  // timeline: no tracks, no clips, every call harmless.
  static Timeline* create(std::shared_ptr<const LayoutDocument> doc, std::string layoutName);
  bool init(std::shared_ptr<const LayoutDocument> doc, std::string layoutName);

  // Poses every track at `frame` (clamped to the timeline, with a log line) and pauses.
  void gotoFrameAndPause(int frame);
  // Plays a clip from its first frame. An unknown name is an asset error and changes nothing.
  void play(const std::string& clip, bool loop);
  void pause() { playing_ = false; }
  // Carries on from the current frame: the clip that was playing, or after
  // gotoFrameAndPause the whole timeline to its end.
  void resume();
  // Pauses where it is and stays on its node. (Removed from its node, it also lets go.)
  void stop() override;

  int getCurrentFrame() const;
  // The clip playing or last played; "" after gotoFrameAndPause.
  const std::string& getCurrentClip() const { return clipName_; }
  bool isPlaying() const { return playing_; }
  bool hasClip(const std::string& name) const { return findClip(name) != nullptr; }
  // The clip of that name, or null.
  const TimelineClip* findClip(const std::string& name) const;
  int getDuration() const { return doc_ ? doc_->timeline.duration : 0; }
  const std::string& getLayoutName() const { return layoutName_; }

  void startWithTarget(Node* target) override;
  bool isDone() const override { return false; }
  void step(double dt) override;

 private:
  void bind(Node* target);
  void driveAllTracks();
  void driveTracksOf(const TimelineClip& clip);
  void apply(bool force);
  void applyTrack(size_t index, bool force);
  std::string targetName() const;

  std::shared_ptr<const LayoutDocument> doc_;
  std::string layoutName_;
  std::vector<RefPtr<Node>> bound_;  // per track; null when its path found no node
  std::vector<int> appliedKey_;      // per track: the key a held property last showed
  std::vector<size_t> driven_;       // tracks the current range drives
  std::string clipName_;
  double frame_ = 0;
  int first_ = 0;
  int last_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  bool posed_ = false;  // asked for a pose before it had a node: applied on start
};

}  // namespace engine
