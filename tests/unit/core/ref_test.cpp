/*
 * Checks object lifetime under the autorelease pool: a new object is freed at the end of the frame
 * unless a parent or a RefPtr holds it. A probe node counts its own destruction, and the tests
 * advance frames to let the pool drain.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/core/Node.h"

namespace engine::testing {
namespace {

// Counts destructions so tests can see when the pool frees an object.
class Probe : public Node {
 public:
  static Probe* create(int* deaths) {
    Probe* p = createAutoreleased<Probe>();
    p->deaths_ = deaths;
    return p;
  }
  // The counter is written here, so it must outlive the probe.
  ~Probe() override { ++*deaths_; }

 private:
  int* deaths_ = nullptr;
};

using RefTest = DirectorTest;

TEST_F(RefTest, UnownedObjectDiesAtFrameEndAddedOneSurvives) {
  int loose = 0, kept = 0;
  Probe::create(&loose);
  scene->addChild(Probe::create(&kept));
  EXPECT_EQ(loose, 0) << "freed before the frame ended";
  frames(1);
  EXPECT_EQ(loose, 1);
  EXPECT_EQ(kept, 0);
  frames(10);
  EXPECT_EQ(kept, 0);
  scene->removeAllChildren();
  EXPECT_EQ(kept, 1);
}

TEST_F(RefTest, RefPtrKeepsAliveAcrossFrames) {
  int deaths = 0;
  {
    RefPtr<Probe> held(Probe::create(&deaths));
    frames(3);
    EXPECT_EQ(deaths, 0);
    // The pool has let go of its reference by now, leaving the one owned by held.
    EXPECT_EQ(held->referenceCount(), 1u);
  }
  EXPECT_EQ(deaths, 1);
}

TEST_F(RefTest, FailedInitGivesNull) {
  struct Refuses : Node {
    bool init() override { return false; }
  };
  const size_t pooled = AutoreleasePool::shared().size();
  EXPECT_EQ(createAutoreleased<Refuses>(), nullptr);
  // An object whose init fails must not stay behind in the pool.
  EXPECT_EQ(AutoreleasePool::shared().size(), pooled);
}

}  // namespace
}  // namespace engine::testing
