/*
 * Implements the scene-graph node: a tree that holds its children by reference count, places them
 * by affine transforms, and passes life-cycle calls and drawing from parent to child. Actions,
 * timers and input listeners live in the Director's services, keyed by node, so those methods
 * forward there, and running_ decides whether new actions and timers start paused. A child added
 * to a running parent is entered at once; a removed one is exited, optionally cleaned up, unlinked
 * and released. Child order is settled lazily: changes set childrenDirty_, and getChildren sorts
 * before it returns.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
// One counter serves all nodes, so a larger number means a later arrival whichever parent is
// involved.
uint64_t nextArrival() {
  static uint64_t counter = 0;
  return ++counter;
}
const std::string kUpdateKey = "\x01update";
}  // namespace

Node::Node() : arrival_(nextArrival()) {}

// Children are unlinked before their release, since one that is still held elsewhere lives on and
// must not point to a dead parent. tryInstance is used because a node may be destroyed when no
// Director exists, where instance() would assert.
Node::~Node() {
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  if (Director* d = Director::tryInstance()) {
    d->actionManager().removeAllActionsFromTarget(this);
    d->scheduler().unscheduleAllForTarget(this);
    d->eventDispatcher().removeEventListenersForTarget(this, false);
  }
}

// ---- transform

Vec2 Node::getAnchorPointInPoints() const {
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

// Positive rotation turns clockwise with y up: at 90 degrees and scale 1 the direction (1, 0)
// becomes (0, -1).
Affine Node::nodeToParentTransform() const {
  const double radians = rotation_ * std::numbers::pi / 180.0;
  const auto c = static_cast<float>(std::cos(radians));
  const auto s = static_cast<float>(std::sin(radians));
  Affine t;
  t.a = scaleX_ * c;
  t.b = -scaleX_ * s;
  t.c = scaleY_ * s;
  t.d = scaleY_ * c;
  // Scale and rotation pivot on the anchor; the anchor lands on `position`, or, for nodes
  // that ignore it for positioning, the corner does.
  const Vec2 ap = getAnchorPointInPoints();
  const Vec2 at = ignoreAnchor_ ? position_ + ap : position_;
  // Picks the translation that sends the anchor to `at`. A 100 by 50 node with anchor (0.5, 0.5),
  // scale 2, no rotation and position (200, 100) has ap = (50, 25), so its corner lands at (200 -
  // 100, 100 - 50) = (100, 50).
  t.tx = at.x - (t.a * ap.x + t.c * ap.y);
  t.ty = at.y - (t.b * ap.x + t.d * ap.y);
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each ancestor goes on the left, so the node's own transform applies first and the root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return worldToNodeTransform().apply(worldPoint);
}

// The point is measured from the anchor, not the corner, so the anchor offset is added before
// converting; convertToNodeSpaceAR subtracts it after.
Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
  return convertToNodeSpace(touch.getLocation());
}

// The result is in the parent's space and covers this node's own content size, not its children.
Rect Node::getBoundingBox() const {
  return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// ---- look

uint8_t Node::getDisplayedOpacity() const {
  unsigned o = opacity_;
  // The climb stops at the first parent that does not cascade, so nothing above it counts.
  // Division rounds down at each step: 128 under a parent of 128 gives 16384 / 255 = 64.
  for (const Node* n = this; n->parent_ && n->parent_->cascadeOpacity_; n = n->parent_) {
    o = o * n->parent_->opacity_ / 255;
  }
  return static_cast<uint8_t>(o);
}

Color3B Node::getDisplayedColor() const {
  unsigned r = color_.r, g = color_.g, b = color_.b;
  for (const Node* n = this; n->parent_ && n->parent_->cascadeColor_; n = n->parent_) {
    const Color3B pc = n->parent_->color_;
    r = r * pc.r / 255;
    g = g * pc.g / 255;
    b = b * pc.b / 255;
  }
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// ---- tree

void Node::setLocalZOrder(int z) {
  if (z == localZ_) return;
  localZ_ = z;
  // arrival_ is left alone, so among siblings of equal z the node still ranks by when it was
  // added.
  if (parent_) parent_->childrenDirty_ = true;
}

void Node::addChild(Node* child) {
  addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, std::string name) {
  if (!child) return;
  child->name_ = std::move(name);
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  child->tag_ = tag;
  insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
  assert(child && "addChild(nullptr)");
  assert(!child->parent_ && "child already has a parent");
  // Repeats the asserted conditions for builds where assert is compiled out: a null child or one
  // that has a parent is then ignored.
  if (!child || child->parent_) return;
  child->retain();
  child->parent_ = this;
  child->localZ_ = localZOrder;
  // A fresh number puts a child that is added again behind siblings of the same z.
  child->arrival_ = nextArrival();
  children_.push_back(child);
  childrenDirty_ = true;
  // Done after linking, so that the child's onEnter already sees its parent and can reach the
  // scene.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

// `index` must still be the child's place in children_ when the erase runs. The release comes last
// because it may destroy the child.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup the child keeps its actions and timers, paused by onExit, and they go on if it
  // is added to a running parent again.
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// Works from the back, so that erasing does not shift the remaining children.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::sortChildren() const {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    // Equal z falls back to arrival, so the order does not depend on how the list was arranged
    // before.
    return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
  });
  childrenDirty_ = false;
}

// This is the live list: adding or removing a child while looping over it breaks the loop, which
// is why the life-cycle passes copy it.
const std::vector<Node*>& Node::getChildren() const {
  sortChildren();
  return children_;
}

// Searches direct children only, in stored order without sorting first; among duplicate names the
// first match wins.
Node* Node::getChildByName(std::string_view name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

// Empty steps are skipped, so "/a//b/" finds the same node as "a/b". A path with no real step,
// such as "/", gives null and not this node.
Node* Node::getChildByPath(std::string_view path) const {
  const Node* node = this;
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    node = node->getChildByName(step);
  }
  return const_cast<Node*>(node == this ? nullptr : node);
}

// Depth first: a child's whole subtree is searched before its next sibling. The node itself is not
// tested.
Node* Node::findDescendant(std::string_view name) const {
  for (Node* child : getChildren()) {
    if (child->name_ == name) return child;
    if (Node* found = child->findDescendant(name)) return found;
  }
  return nullptr;
}

// Null while the node is not running, and also when the topmost ancestor is not a Scene.
Scene* Node::getScene() const {
  if (!running_) return nullptr;
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- life cycle

void Node::onEnter() {
  // Set before the children are entered: a child added during the pass is then entered by
  // insertChild, and as the copy below lacks it, it is not entered twice.
  running_ = true;
  // Children may be added or removed by a child's onEnter: iterate over a copy.
  const std::vector<Node*> kids = getChildren();
  for (Node* child : kids) {
    if (child->parent_ == this) child->onEnter();
  }
  // Starts whatever was added while the node was not running and so was held paused.
  resume();
}

void Node::onEnterTransitionDidFinish() {
  const std::vector<Node*> kids = getChildren();
  for (Node* child : kids) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  const std::vector<Node*> kids = getChildren();
  for (Node* child : kids) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  pause();
  // Cleared before the children exit, so a child added during the pass is not entered.
  running_ = false;
  const std::vector<Node*> kids = getChildren();
  for (Node* child : kids) {
    if (child->parent_ == this) child->onExit();
  }
}

// Drops actions and timers throughout the subtree. Input listeners are not touched here; they go
// in the destructor.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  for (Node* child : getChildren()) child->cleanup();
}

// ---- actions

Action* Node::runAction(Action* action) {
  Director::instance().actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  Director::instance().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  Director::instance().actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  Director::instance().actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::instance().actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
  return Director::instance().actionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::pause() {
  Director& d = Director::instance();
  d.actionManager().pauseTarget(this);
  d.scheduler().pauseTarget(this);
  d.eventDispatcher().pauseEventListenersForTarget(this, false);
}

void Node::resume() {
  Director& d = Director::instance();
  d.actionManager().resumeTarget(this);
  d.scheduler().resumeTarget(this);
  d.eventDispatcher().resumeEventListenersForTarget(this, false);
}

// ---- schedules

void Node::schedule(ScheduleCallback cb, float interval, std::string key) {
  schedule(std::move(cb), interval, kRepeatForever, 0, std::move(key));
}

void Node::schedule(ScheduleCallback cb, float interval, unsigned repeat, float delay,
                    std::string key) {
  Director::instance().scheduler().schedule(std::move(cb), this, interval, repeat, delay, !running_,
                                            std::move(key));
}

void Node::scheduleOnce(ScheduleCallback cb, float delay, std::string key) {
  schedule(std::move(cb), 0, 0, delay, std::move(key));
}

void Node::unschedule(const std::string& key) {
  Director::instance().scheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
  Director::instance().scheduler().unscheduleAllForTarget(this);
  // Keeps a node that is not running marked as paused, so the scheduler agrees with running_.
  if (!running_) Director::instance().scheduler().pauseTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
  return Director::instance().scheduler().isScheduled(key, this);
}

void Node::scheduleUpdate() {
  // The callback captures a bare `this`, so it must be gone before the node is; the destructor
  // unschedules it. Priority 0 places it after the Director's action update.
  Director::instance().scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0,
                                                  !running_);
}

void Node::unscheduleUpdate() {
  Director::instance().scheduler().unscheduleUpdate(this);
}

// ---- drawing

void Node::visit(DrawList& list, const VisitState& parent) {
  // Children are drawn only through this method, so hiding a node hides its whole subtree.
  if (!visible_) return;
  VisitState state;
  state.world = parent.world * nodeToParentTransform();
  state.opacity = static_cast<uint8_t>(opacity_ * parent.opacity / 255);
  state.color = {static_cast<uint8_t>(color_.r * parent.color.r / 255),
                 static_cast<uint8_t>(color_.g * parent.color.g / 255),
                 static_cast<uint8_t>(color_.b * parent.color.b / 255)};
  // The node draws with the inherited look either way; the switches affect only its children. With
  // opacity 128 here, a child of 200 is drawn at 200 * 128 / 255 = 100 when cascading and at 200
  // when not.
  VisitState forChildren = state;
  if (!cascadeOpacity_) forChildren.opacity = 255;
  if (!cascadeColor_) forChildren.color = Color3B::white();

  // Loops over the live list without a copy, so drawing must not add, remove or reorder this
  // node's children.
  const std::vector<Node*>& kids = getChildren();
  size_t i = 0;
  // The list is sorted by z, so negative children form its front: with z of -1, 0 and 5, the first
  // is drawn behind this node and the others over it.
  for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visit(list, forChildren);
  draw(list, state);
  for (; i < kids.size(); ++i) kids[i]->visit(list, forChildren);
}

// Follows the same order as visit, but does not skip invisible nodes.
void Node::walkInDrawOrder(const std::function<void(Node*)>& fn) {
  const std::vector<Node*> kids = getChildren();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->walkInDrawOrder(fn);
  fn(this);
  for (; i < kids.size(); ++i) kids[i]->walkInDrawOrder(fn);
}

}  // namespace engine
