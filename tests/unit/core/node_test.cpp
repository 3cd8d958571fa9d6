/*
 * Checks the node tree: how transforms map points between node, parent and world space, how
 * children are found and ordered for drawing, how opacity and colour pass down, and when nodes
 * count as running. The geometry tests compare hand-computed points, with y growing upwards. The
 * other tests build small trees, and only the enter and exit test attaches its nodes to the
 * running scene.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine::testing {
namespace {

using NodeTest = DirectorTest;

// Allows a small error, since scaling and rotation are done in floating point.
void expectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
  EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
}

TEST_F(NodeTest, TransformPlacesAnchorOnPositionThenScalesAndRotatesClockwise) {
  Node* n = Node::create();
  n->setContentSize({100, 50});
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(200, 100);
  expectNear(n->convertToWorldSpace({50, 25}), {200, 100});  // the anchor
  // The corner lies (-50, -25) from the anchor, so it lands at 200 - 50, 100 - 25.
  expectNear(n->convertToWorldSpace({0, 0}), {150, 75});

  n->setScale(2, 3);
  // Scaling stretches that offset to (-100, -75), while the anchor stays at (200, 100).
  expectNear(n->convertToWorldSpace({0, 0}), {100, 25});

  n->setScale(1);
  n->setRotation(90);  // clockwise: +x of the node points down
  // This point lies 50 to the right of the anchor; turned clockwise it lies 50 below, at (200,
  // 50).
  expectNear(n->convertToWorldSpace({100, 25}), {200, 50});
  expectNear(n->convertToNodeSpace({200, 50}), {100, 25});
}

TEST_F(NodeTest, LayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
  Layer* layer = Layer::create();  // 960 x 640, anchor in the middle
  layer->setPosition(10, 0);
  expectNear(layer->convertToWorldSpace({0, 0}), {10, 0});
  layer->setScaleY(0.5f);
  // The top edge is 320 above the middle; halved, that is 160, giving 320 + 160 = 480.
  expectNear(layer->convertToWorldSpace({0, 640}), {10, 480});  // squeezed about the middle
  layer->setAnchorPoint({0, 0});
  expectNear(layer->convertToWorldSpace({0, 640}), {10, 320});  // towards the bottom edge
  expectNear(layer->convertToWorldSpace({0, 0}), {10, 0});
}

TEST_F(NodeTest, BoundingBoxIsInParentSpaceAndWorldConversionComposes) {
  Node* parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  Node* child = Node::create();
  child->setContentSize({10, 20});
  child->setPosition(5, 5);
  parent->addChild(child);

  EXPECT_EQ(child->getBoundingBox(), Rect(5, 5, 10, 20));
  // The child's origin is at 5, 5 in the parent, so it lands at 100 + 2 * 5 = 110. The way back
  // undoes this: (130 - 100) / 2 - 5 = 10.
  expectNear(child->convertToWorldSpace({0, 0}), {110, 110});
  expectNear(child->convertToNodeSpace({130, 150}), {10, 20});

  child->setRotation(90);
  const Rect r = child->getBoundingBox();
  EXPECT_NEAR(r.size.width, 20, 1e-3);
  EXPECT_NEAR(r.size.height, 10, 1e-3);
}

TEST_F(NodeTest, ChildrenByNameAndPath) {
  Node* root = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  root->addChild(a, 0, "a");
  a->addChild(b, 0, "b");
  b->addChild(c, 0, "c");

  struct Case {
    const char* path;
    Node* want;
  };
  // Empty segments between or after slashes are skipped, but a wholly empty path finds nothing.
  // The first segment must name a direct child, so "b" fails from the root.
  const Case cases[] = {{"a", a},       {"a/b", b},         {"a/b/c", c}, {"a//b/", b},
                        {"b", nullptr}, {"a/x/c", nullptr}, {"", nullptr}};
  for (const Case& k : cases) EXPECT_EQ(root->getChildByPath(k.path), k.want) << k.path;
  EXPECT_EQ(root->getChildByName("a"), a);
  EXPECT_EQ(root->getChildByName("c"), nullptr);
  EXPECT_EQ(root->findDescendant("c"), c);
}

TEST_F(NodeTest, DrawOrderFollowsLocalZThenArrival) {
  Node* root = Node::create();
  Node* n[4];
  const int z[4] = {1, -1, 0, 1};
  for (int i = 0; i < 4; ++i) {
    n[i] = Node::create();
    root->addChild(n[i], z[i]);
  }
  std::vector<Node*> order;
  root->walkInDrawOrder([&](Node* x) { order.push_back(x); });
  // Children with negative z come before their parent, the rest after it; n[0] and n[3] share z 1
  // and keep the order they were added in.
  EXPECT_EQ(order, (std::vector<Node*>{n[1], root, n[2], n[0], n[3]}));

  n[1]->setLocalZOrder(5);
  order.clear();
  root->walkInDrawOrder([&](Node* x) { order.push_back(x); });
  EXPECT_EQ(order, (std::vector<Node*>{root, n[2], n[0], n[3], n[1]}));
}

TEST_F(NodeTest, OpacityAndColourCascade) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  child->setOpacity(128);
  parent->setColor({255, 0, 128});
  // 128 * 128 / 255 is about 64.25, shown as 64.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
  parent->setCascadeOpacityEnabled(false);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
  Node* n = Node::create();
  Node* kid = Node::create();
  n->addChild(kid);
  EXPECT_FALSE(kid->isRunning());
  scene->addChild(n);
  EXPECT_TRUE(kid->isRunning());
  EXPECT_EQ(kid->getScene(), scene);
  n->removeFromParent();
  EXPECT_FALSE(kid->isRunning());
}

}  // namespace
}  // namespace engine::testing
