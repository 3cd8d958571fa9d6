/*
 * Drives the event dispatcher with made-up touches and key releases and checks which listeners
 * hear them, and in what order. Several tests hang listeners on nodes of the running scene, send
 * one finger through down, move and up, and compare the names gathered in a shared log. A
 * listener's answer to the began call decides whether it gets the later events, and its swallow
 * flag decides whether a claimed touch goes on to the listeners behind it. The menu test records
 * item activations instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Menu.h"

namespace engine::testing {
namespace {

class InputTest : public DirectorTest {
 protected:
  EventDispatcher& events() { return director->eventDispatcher(); }

  // A node on stage with a touch listener that logs every call with its name.
  TouchListener* listen(const std::string& name, int z, bool claim, bool swallow) {
    // The node is given no size and the callbacks ignore the touch position, so draw order,
    // claiming and swallowing alone decide who is called.
    Node* n = Node::create();
    scene->addChild(n, z);
    auto* l = TouchListener::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [this, name, claim](Touch*) {
      log.push_back(name + ":began");
      return claim;
    };
    l->onTouchMoved = [this, name](Touch*) { log.push_back(name + ":moved"); };
    l->onTouchEnded = [this, name](Touch*) { log.push_back(name + ":ended"); };
    events().addEventListenerWithSceneGraphPriority(l, n);
    return l;
  }
  void fingerDownMoveUp() {
    events().touchBegan(0, {5, 5});
    events().touchMoved(0, {6, 6});
    events().touchEnded(0, {6, 6});
  }
  std::vector<std::string> log;
};

TEST_F(InputTest, NodeDrawnLastIsAskedFirstAndSwallowingHidesTheTouch) {
  listen("bottom", 0, true, true);
  listen("top", 2, true, true);
  listen("middle", 1, true, true);
  fingerDownMoveUp();
  EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:moved", "top:ended"}));
}

TEST_F(InputTest, UnclaimedTouchGoesToTheNextListener) {
  listen("bottom", 0, true, true);
  // Swallowing takes effect only together with a claim: this listener returns false, so the one
  // below is still asked.
  listen("top", 1, false, true);
  fingerDownMoveUp();
  EXPECT_EQ(
      log, (std::vector<std::string>{"top:began", "bottom:began", "bottom:moved", "bottom:ended"}));
}

TEST_F(InputTest, ClaimedWithoutSwallowingIsSharedWithListenersBelow) {
  listen("bottom", 0, true, true);
  listen("top", 1, true, false);
  fingerDownMoveUp();
  // Both claimants get one phase, top first, before either gets the next.
  EXPECT_EQ(log, (std::vector<std::string>{"top:began", "bottom:began", "top:moved", "bottom:moved",
                                           "top:ended", "bottom:ended"}));
}

TEST_F(InputTest, AfterRemovingAllListenersNothingReacts) {
  listen("a", 0, true, true);
  listen("b", 1, true, true);
  events().removeAllEventListeners();
  fingerDownMoveUp();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(events().listenerCount(), 0u);
}

TEST_F(InputTest, ListenerRemovedDuringDispatchHearsNothingMore) {
  TouchListener* top = listen("top", 1, false, true);
  TouchListener* bottom = listen("bottom", 0, true, true);
  // Replaces the logging callback set by listen, so top itself adds nothing to the log. Bottom is
  // removed while the same touch is still being handed round, and must be skipped although it was
  // registered when the touch came down.
  top->onTouchBegan = [&](Touch*) {
    events().removeEventListener(bottom);
    return false;
  };
  fingerDownMoveUp();
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, ListenersOfNodesOutsideTheRunningSceneAreSilent) {
  Node* offstage = Node::create();
  // No parent holds this node, so the RefPtr owns it for the length of the test.
  RefPtr<Node> keep(offstage);
  auto* l = TouchListener::create();
  // push_back returns void; the comma makes the lambda return true, so the listener would claim
  // the touch if it were asked.
  l->onTouchBegan = [this](Touch*) { return log.push_back("offstage"), true; };
  events().addEventListenerWithSceneGraphPriority(l, offstage);
  fingerDownMoveUp();
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, FixedPriorityKeyboardListenerGetsBackAndBackspace) {
  std::vector<KeyCode> keys;
  auto* k = KeyboardListener::create();
  k->onKeyReleased = [&](KeyCode c) { keys.push_back(c); };
  events().addEventListenerWithFixedPriority(k, 1);
  events().keyReleased(KeyCode::Back);
  events().keyReleased(KeyCode::Backspace);
  EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Backspace}));
}

TEST_F(InputTest, FixedPrioritiesSurroundTheSceneGraph) {
  listen("graph", 0, false, false);
  auto fixed = [this](const std::string& name, int priority) {
    auto* l = TouchListener::create();
    l->onTouchBegan = [this, name](Touch*) { return log.push_back(name), false; };
    events().addEventListenerWithFixedPriority(l, priority);
  };
  // Registration order does not matter: -10 and -1 run before the scene graph in rising order, 5
  // runs after it. Nobody claims the touch, so it passes through all four.
  fixed("after", 5);
  fixed("first", -10);
  fixed("second", -1);
  events().touchBegan(0, {1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "graph:began", "after"}));
}

TEST_F(InputTest, MenuActivatesTheItemUnderTheFingerOnRelease) {
  std::vector<std::string> hits;
  auto item = [&](const char* name, Vec2 at) {
    MenuItem* i = MenuItem::create([&hits, name](Ref*) { hits.push_back(name); });
    i->setContentSize({100, 100});
    i->setPosition(at);
    return i;
  };
  MenuItem* a = item("a", {100, 100});
  MenuItem* b = item("b", {300, 100});
  Menu* menu = Menu::create({a, b});
  menu->setPosition(0, 0);
  scene->addChild(menu);

  events().touchBegan(0, {100, 100});
  EXPECT_TRUE(a->isSelected());
  events().touchEnded(0, {100, 100});
  events().touchBegan(0, {300, 120});
  events().touchMoved(0, {600, 600});  // slides off: nothing selected
  events().touchEnded(0, {600, 600});
  b->setEnabled(false);
  events().touchBegan(0, {300, 100});
  events().touchEnded(0, {300, 100});
  menu->setVisible(false);
  events().touchBegan(0, {100, 100});
  events().touchEnded(0, {100, 100});
  // Four presses give one hit: sliding off b, pressing b while it is disabled and pressing a
  // inside a hidden menu activate nothing.
  EXPECT_EQ(hits, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace engine::testing
