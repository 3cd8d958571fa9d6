// What the recorder names under a finger: the topmost visible named node, never a plain
// group as big as the screen (a layout's root over everything, such as a dialog's).
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"

namespace engine::harness {
namespace {

Node* named(const char* name, Vec2 origin, Size size, Node* parent) {
  Node* n = Node::create();
  n->setName(name);
  n->setAnchorPoint({0, 0});
  n->setPosition(origin);
  n->setContentSize(size);
  parent->addChild(n);
  return n;
}

TEST(NodeFinderTest, AScreenSizedGroupOnTopIsNeverWhatAFingerMeans) {
  Director director;
  Scene* scene = Scene::create();
  director.runWithScene(scene);
  const Size screen = director.getWinSize();
  Node* button = named("button", {100, 100}, {80, 80}, scene);
  Node* overlay = named("overlay", {0, 0}, screen, scene);
  Node* card = named("card", {400, 300}, {100, 100}, overlay);
  EXPECT_EQ(namedNodeAt(scene, {140, 140}), button);
  EXPECT_EQ(namedNodeAt(scene, {450, 350}), card);
  EXPECT_EQ(namedNodeAt(scene, {20, 20}), nullptr);
  // Smaller than the screen, a group counts like any node.
  overlay->setScale(0.5f);
  EXPECT_EQ(namedNodeAt(scene, {20, 20}), overlay);
}

}  // namespace
}  // namespace engine::harness
