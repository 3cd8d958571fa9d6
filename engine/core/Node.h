#pragma once
// The scene-graph node: a transform, a look (visibility, opacity, tint), children, and the
// actions and schedules that run on it.
//
// A node's transform maps its own space (origin at the bottom left of its content box) into
// its parent's: scale, then rotate (degrees, clockwise), then translate so that the anchor
// point lands on `position`. Opacity and colour cascade: a child shows its own value
// multiplied by its parent's displayed value.
//
// Children are retained by their parent and kept sorted by local z-order, ties by the order
// they were added. Actions and schedules of a node run only while the node is in the running
// scene (between onEnter and onExit).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Scene;
class Touch;

// What a parent hands down while visiting: the accumulated transform and look.
struct VisitState {
  Affine world;
  Color3B color = Color3B::white();
  uint8_t opacity = 255;
};

class Node : public Ref {
 public:
  Node();
  static Node* create() { return createAutoreleased<Node>(); }
  virtual bool init() { return true; }

  // --- identity
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // --- transform
  Vec2 getPosition() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  Vec2 getAnchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 getAnchorPointInPoints() const;
  // Layers and scenes ignore their anchor for positioning: position is their bottom-left
  // corner; they still scale and rotate about the anchor.
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size s) { contentSize_ = s; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // The uniform scale; when x and y differ this is x's.
  float getScale() const { return scaleX_; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  float getRotation() const { return rotation_; }
  void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }

  Affine nodeToParentTransform() const;
  Affine parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  // Relative to the anchor point instead of the bottom-left corner.
  Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
  Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
  Vec2 convertTouchToNodeSpace(const Touch& touch) const;
  // The content box in the parent's space (axis-aligned bounds when rotated).
  Rect getBoundingBox() const;

  // --- look
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool v) { visible_ = v; }
  uint8_t getOpacity() const { return opacity_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  Color3B getColor() const { return color_; }
  virtual void setColor(Color3B c) { color_ = c; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
  // What the node shows after its ancestors' opacity and colour are applied.
  uint8_t getDisplayedOpacity() const;
  Color3B getDisplayedColor() const;

  // --- order
  int getLocalZOrder() const { return localZ_; }
  void setLocalZOrder(int z);
  float getGlobalZOrder() const { return globalZ_; }
  void setGlobalZOrder(float z) { globalZ_ = z; }

  // --- tree
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, std::string name);
  void addChild(Node* child, int localZOrder, int tag);
  // cleanup stops the child's actions and schedules (recursively).
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  void removeAllChildrenWithCleanup(bool cleanup);
  Node* getParent() const { return parent_; }
  const std::vector<Node*>& getChildren() const;
  size_t getChildrenCount() const { return children_.size(); }
  // Direct child with this name, or null.
  Node* getChildByName(std::string_view name) const;
  Node* getChildByTag(int tag) const;
  // Walks "a/b/c" one name per level from this node; null when a step is missing.
  Node* getChildByPath(std::string_view path) const;
  // First node of that name anywhere below (depth first, children in order), or null.
  Node* findDescendant(std::string_view name) const;
  // The running scene this node is part of, or null.
  Scene* getScene() const;

  // --- life cycle, called by the director as the node enters and leaves the running scene
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and schedules of this node and its subtree.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // --- actions
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;
  void pause();  // actions and schedules of this node only
  void resume();

  // --- schedules (keys are per node)
  using ScheduleCallback = std::function<void(float dt)>;
  // interval 0: every frame. repeat: extra runs after the first (kRepeatForever for endless).
  void schedule(ScheduleCallback cb, float interval, std::string key);
  void schedule(ScheduleCallback cb, float interval, unsigned repeat, float delay, std::string key);
  void scheduleOnce(ScheduleCallback cb, float delay, std::string key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  // Calls update(dt) every frame while running.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) {}

  // --- drawing
  // Visits the subtree in drawing order: children below zero, this node, the others.
  virtual void visit(DrawList& list, const VisitState& parent);
  // Appends this node's own commands; `state` holds its world transform and displayed look.
  virtual void draw(DrawList& list, const VisitState& state) {}

  // Depth-first in drawing order (the order visit() would draw), including invisible nodes.
  void walkInDrawOrder(const std::function<void(Node*)>& fn);

 protected:
  ~Node() override;

 private:
  void insertChild(Node* child, int localZOrder);
  void sortChildren() const;
  void detachChild(Node* child, size_t index, bool cleanup);

  std::string name_;
  int tag_ = -1;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = true;
  bool running_ = false;
  uint8_t opacity_ = 255;
  Color3B color_;
  int localZ_ = 0;
  float globalZ_ = 0;
  uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;
  mutable bool childrenDirty_ = false;
};

inline constexpr unsigned kRepeatForever = 0xffffffffu - 1;

}  // namespace engine
