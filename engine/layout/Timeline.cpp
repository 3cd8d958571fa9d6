/*
 * Plays a layout's keyframe tracks on the nodes below the action's target. Starting on a node
 * resolves each track's path to a node; play, gotoFrameAndPause or resume then choose which tracks
 * are driven and over which frames. step() advances the fractional frame and wraps or stops it at
 * the end of the range, and apply() samples each driven track there and sets the node's property.
 * A pose asked for before there is a target is remembered through posed_ and applied on start.
 * Track indices tie the document's tracks, bound_ and appliedKey_ together, so these must keep the
 * same length and order.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionManager.h"
#include "engine/action/Ease.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Trace.h"
#include "engine/layout/LayoutNames.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// In frames. It absorbs the rounding error of adding up many time steps, so that 9.9999999 counts
// as frame 10.
constexpr double kFrameEpsilon = 1e-6;

// Where a frame falls in a track: the key at or before it, and the eased progress from that
// key to the next (0 before the first key and after the last).
struct Sample {
  size_t key = 0;
  double t = 0;
};

Sample sample(const std::vector<Keyframe>& keys, double frame) {
  // Finds the first key later than the frame, so the one before it is the key in force. This needs
  // keys in increasing frame order. With keys at 0, 10 and 20, frame 15 gives key 1 and a linear
  // progress of (15 - 10) / (20 - 10) = 0.5, before easing.
  auto after = std::upper_bound(keys.begin(), keys.end(), frame + kFrameEpsilon,
                                [](double f, const Keyframe& k) { return f < k.frame; });
  if (after == keys.begin()) return {0, 0};
  const auto key = static_cast<size_t>(after - keys.begin()) - 1;
  if (after == keys.end()) return {key, 0};
  const Keyframe& a = keys[key];
  const double t = (frame - a.frame) / (after->frame - a.frame);
  // The epsilon can choose a key slightly ahead of the frame, which makes t a little negative; the
  // clamp brings it back to 0.
  return {key, keyEaseProgress(a.ease, std::clamp(t, 0.0, 1.0))};
}

float mix(float a, float b, double t) {
  return static_cast<float>(a + (b - a) * t);
}
uint8_t mixByte(double a, double b, double t) {
  // Rounds to nearest, so 10 to 20 at 0.25 is 12.5 and gives 13. The clamp keeps a result outside
  // 0..255 from wrapping in the cast.
  return static_cast<uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

// These properties are not blended: the earlier key's value stands until the next key is reached.
bool holds(TrackProperty p) {
  return p == TrackProperty::Visible || p == TrackProperty::Texture || p == TrackProperty::LocalZ;
}

}  // namespace

Timeline* Timeline::create(std::shared_ptr<const LayoutDocument> doc, std::string layoutName) {
  return createAutoreleased<Timeline>(std::move(doc), std::move(layoutName));
}

bool Timeline::init(std::shared_ptr<const LayoutDocument> doc, std::string layoutName) {
  doc_ = std::move(doc);
  layoutName_ = std::move(layoutName);
  const size_t tracks = doc_ ? doc_->timeline.tracks.size() : 0;
  bound_.resize(tracks);
  // -1 matches no key index, so a held track is applied the first time even without force.
  appliedKey_.assign(tracks, -1);
  // Lets resume() run the whole timeline when neither play nor gotoFrameAndPause came first.
  last_ = getDuration();
  return true;
}

const TimelineClip* Timeline::findClip(const std::string& name) const {
  if (!doc_) return nullptr;
  for (const TimelineClip& c : doc_->timeline.clips) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

std::string Timeline::targetName() const {
  return target_ ? target_->getName() : std::string();
}

void Timeline::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  // Binding must come first, since applying a pose skips tracks whose bound node is null.
  bind(target);
  if (posed_) apply(true);
}

void Timeline::bind(Node* target) {
  if (!doc_) return;
  const auto& tracks = doc_->timeline.tracks;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const std::string& path = tracks[i].nodePath;
    const bool isRoot = path.find_first_not_of('/') == std::string::npos;  // "" or "/"
    Node* node = isRoot ? target : target->getChildByPath(path);
    bound_[i] = node;
    if (!node)
      log::warning("timeline " + layoutName_ + ": no node '" + path + "' below '" +
                   target->getName() + "'; its " +
                   std::string(trackPropertyName(tracks[i].property)) + " track is skipped");
  }
}

void Timeline::stop() {
  playing_ = false;
  Director* director = Director::tryInstance();
  // If the manager still lists this action, the call was a plain pause and the bindings stay. With
  // no director it counts as removed.
  const bool removed = !director || !director->actionManager().hasAction(this);
  if (target_ && removed) {
    // Its node's actions were stopped: let go of the node and the bound nodes.
    std::fill(bound_.begin(), bound_.end(), nullptr);
    Action::stop();
  }
}

void Timeline::gotoFrameAndPause(int frame) {
  const int duration = getDuration();
  if (frame < 0 || frame > duration) {
    log::warning("timeline " + layoutName_ + ": frame " + std::to_string(frame) + " outside 0.." +
                 std::to_string(duration) + ", clamped");
    frame = std::clamp(frame, 0, duration);
  }
  trace::emit("clip",
              {{"file", layoutName_}, {"node", targetName()}, {"gotoFrameAndPause", frame}});
  clipName_.clear();
  driveAllTracks();
  // The range becomes the whole timeline, so a later resume() runs from this frame to the end.
  first_ = 0;
  last_ = duration;
  loop_ = false;
  frame_ = frame;
  playing_ = false;
  posed_ = true;
  apply(true);
}

void Timeline::play(const std::string& clip, bool loop) {
  const TimelineClip* c = findClip(clip);
  if (!c) {
    log::assetError(layoutName_, "timeline has no clip '" + clip + "'");
    return;
  }
  trace::emit("clip",
              {{"file", layoutName_}, {"node", targetName()}, {"clip", clip}, {"loop", loop}});
  clipName_ = c->name;
  driveTracksOf(*c);
  first_ = c->first;
  last_ = c->last;
  loop_ = loop;
  frame_ = c->first;
  // A one-frame clip played once has nothing to advance, so it is posed and left paused.
  playing_ = loop || c->last > c->first;
  posed_ = true;
  // Forced because appliedKey_ only records what this timeline last set; the node may have been
  // changed by others since.
  apply(true);
}

void Timeline::resume() {
  // With no pose yet, driven_ is empty and the frame would advance without moving any node.
  if (!posed_) driveAllTracks();
  posed_ = true;
  // At the end of an unlooped range this leaves the timeline paused.
  playing_ = loop_ || frame_ + kFrameEpsilon < last_;
}

int Timeline::getCurrentFrame() const {
  return static_cast<int>(std::floor(frame_ + kFrameEpsilon));
}

void Timeline::driveAllTracks() {
  driven_.resize(bound_.size());
  for (size_t i = 0; i < driven_.size(); ++i) driven_[i] = i;
}

void Timeline::driveTracksOf(const TimelineClip& clip) {
  driven_.clear();
  const auto& tracks = doc_->timeline.tracks;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const auto& keys = tracks[i].keys;
    // Both ends count. A track keyed only at 0 and 100 is not driven by a clip over 10..40,
    // although it has blended values there.
    const bool keyedInside = std::any_of(keys.begin(), keys.end(), [&](const Keyframe& k) {
      return k.frame >= clip.first && k.frame <= clip.last;
    });
    if (keyedInside) driven_.push_back(i);
  }
}

void Timeline::step(double dt) {
  if (!playing_ || !target_) return;
  frame_ += dt * kFramesPerSecond;
  if (frame_ + kFrameEpsilon >= last_) {
    if (!loop_) {
      frame_ = last_;
      playing_ = false;
    } else if (last_ > first_) {
      // Carries the overshoot into the next round instead of losing it. In a clip over 10..40,
      // frame 42.5 becomes 10 + fmod(32.5, 30) = 12.5.
      frame_ = first_ + std::fmod(frame_ - first_, double(last_ - first_));
      // The remainder can land a hair below the clip's length, which would show the last frame
      // again, so it goes to the first.
      if (frame_ + kFrameEpsilon >= last_) frame_ = first_;
    } else {
      // A looped one-frame clip has length 0, which fmod cannot divide by.
      frame_ = first_;
    }
  }
  // Whole frames stay whole after many small steps.
  if (std::abs(frame_ - std::round(frame_)) < kFrameEpsilon) frame_ = std::round(frame_);
  apply(false);
}

void Timeline::apply(bool force) {
  if (!target_) return;
  for (size_t index : driven_) applyTrack(index, force);
}

void Timeline::applyTrack(size_t index, bool force) {
  Node* node = bound_[index].get();
  if (!node) return;
  const TimelineTrack& track = doc_->timeline.tracks[index];
  const Sample s = sample(track.keys, frame_);
  const Keyframe& a = track.keys[s.key];
  // At the last key b is the same key as a, which keeps the index in range; the progress is 0
  // there anyway.
  const Keyframe& b = track.keys[std::min(s.key + 1, track.keys.size() - 1)];
  if (holds(track.property)) {
    // Held values change only at keys: skip the work on the frames between.
    if (!force && appliedKey_[index] == static_cast<int>(s.key)) return;
    appliedKey_[index] = static_cast<int>(s.key);
  }
  const double t = s.t;
  switch (track.property) {
    case TrackProperty::Position:
      node->setPosition(mix(a.position.x, b.position.x, t), mix(a.position.y, b.position.y, t));
      break;
    case TrackProperty::ScaleX:
      node->setScaleX(mix(a.value, b.value, t));
      break;
    case TrackProperty::ScaleY:
      node->setScaleY(mix(a.value, b.value, t));
      break;
    case TrackProperty::Rotation:
      node->setRotation(mix(a.value, b.value, t));
      break;
    case TrackProperty::Opacity:
      node->setOpacity(mixByte(a.value, b.value, t));
      break;
    case TrackProperty::Visible:
      node->setVisible(a.visible);
      break;
    case TrackProperty::Color:
      node->setColor({mixByte(a.color.r, b.color.r, t), mixByte(a.color.g, b.color.g, t),
                      mixByte(a.color.b, b.color.b, t)});
      break;
    case TrackProperty::Texture:
      if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTexture(a.texture);
      break;
    case TrackProperty::LocalZ: {
      const int z = static_cast<int>(std::lround(a.value));
      if (node->getLocalZOrder() != z) node->setLocalZOrder(z);
      break;
    }
  }
}

}  // namespace engine
