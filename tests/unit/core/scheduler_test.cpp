/*
 * Checks timers attached to nodes and tasks handed over from other threads, by advancing a fixed
 * number of frames and looking at what ran. Timers depend on the node being on stage, while posted
 * tasks wait in the director's queue for the next frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Fixture.h"
#include "engine/core/Node.h"
#include "engine/core/TaskQueue.h"

#include <thread>

namespace engine::testing {
namespace {

using SchedulerTest = DirectorTest;

TEST_F(SchedulerTest, TimersFireOnExactFramesAndRespectRepeatAndDelay) {
  Node* n = Node::create();
  scene->addChild(n);
  std::vector<int> every, limited, once;
  // The callback keeps a reference to the vector, so the vector must outlive the timer.
  auto at = [this](std::vector<int>& v) {
    return [this, &v](float) { v.push_back(static_cast<int>(director->getFrameCount())); };
  };
  n->schedule(at(every), 0.25f, "every");
  n->schedule(at(limited), 0.5f, 2, 1.0f, "limited");  // at 1 s, then twice more every 0.5 s
  n->scheduleOnce(at(once), 0.1f, "once");
  frames(150);
  // At 60 frames a second, 0.25 s is 15 frames. The limited timer waits 60 frames and then fires
  // twice more at steps of 30, and 0.1 s is 6 frames.
  EXPECT_EQ(every, (std::vector<int>{15, 30, 45, 60, 75, 90, 105, 120, 135, 150}));
  EXPECT_EQ(limited, (std::vector<int>{60, 90, 120}));
  EXPECT_EQ(once, (std::vector<int>{6}));
  EXPECT_FALSE(n->isScheduled("once"));
  EXPECT_TRUE(n->isScheduled("every"));
}

TEST_F(SchedulerTest, SchedulesWaitForTheNodeToEnterAndStopOnCleanup) {
  Node* n = Node::create();
  RefPtr<Node> keep(n);
  int updates = 0;
  n->schedule([&](float) { ++updates; }, 0, "tick");
  frames(10);
  EXPECT_EQ(updates, 0);
  scene->addChild(n);
  frames(10);
  EXPECT_EQ(updates, 10);
  // Cleanup drops the schedule, so adding the node again does not revive it; keep holds the node
  // alive in between.
  n->removeFromParent();  // with cleanup
  scene->addChild(n);
  frames(10);
  EXPECT_EQ(updates, 10);
}

TEST_F(SchedulerTest, UnscheduleInsideItsOwnCallbackStopsIt) {
  Node* n = Node::create();
  scene->addChild(n);
  int calls = 0;
  n->schedule(
      [&](float) {
        ++calls;
        n->unschedule("self");
      },
      0, "self");
  frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, TasksPostedFromAnotherThreadRunOnTheNextFrame) {
  std::vector<int> order;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) director->taskQueue().post([&order, i] { order.push_back(i); });
  });
  // Joining first means all three tasks are queued, so the empty check shows that posting alone
  // runs nothing.
  worker.join();
  EXPECT_TRUE(order.empty());
  frames(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace engine::testing
