/*
 * Steps particle emitters by hand at 60 frames a second, with no scene, director or drawing
 * involved. Each test fills a config, builds an emitter from it, advances it with update or run,
 * and reads back the count or the particles themselves. The expected numbers come from rate, life
 * and pool size, so a change to a config means working them out again. The last test also watches
 * the C library's random state, which is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/particles/ParticleEmitter.h"

namespace engine::testing {
namespace {

constexpr float kDt = 1.0f / 60;

// Lives run from 0.4 to 0.6 s at 100 births a second, so about 50 particles are alive at a time
// and at most about 60. The pool of 200 is therefore not what limits the count.
ParticleConfig steady() {
  ParticleConfig c;
  c.maxParticles = 200;
  c.emissionRate = 100;
  c.life = {0.5f, 0.1f};
  c.speed = {50, 20};
  c.angle = {90, 30};
  c.gravity = {0, -20};
  return c;
}

// Rounds to whole frames: 0.1 s is 6 updates. Rounding keeps a product just under a whole number
// from losing a frame.
void run(ParticleEmitter& e, float seconds) {
  for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
    e.update(kDt, {0, 0});
}

TEST(ParticleEmitter, BurstEmitsItsPoolThenStops) {
  ParticleConfig c;
  c.maxParticles = 20;
  // One frame at this rate is due about 166 particles, far more than the pool of 20. The duration
  // of 0.05 s is 3 frames, so the 6 frames run below go past it.
  c.emissionRate = 10000;
  c.duration = 0.05f;
  c.life = {1, 0};
  ParticleEmitter e(c);
  e.update(kDt, {});
  EXPECT_EQ(e.count(), 20u);  // the pool fills at once
  run(e, 0.1f);
  EXPECT_FALSE(e.isActive());
  EXPECT_EQ(e.count(), 20u);  // still alive, none added
  run(e, 1.0f);
  EXPECT_EQ(e.count(), 0u);
}

TEST(ParticleEmitter, AfterStopTheCountFallsToZeroWithinTheLife) {
  ParticleEmitter e(steady());
  run(e, 2);
  EXPECT_TRUE(e.isActive());
  const size_t living = e.count();
  EXPECT_GT(living, 30u);  // about rate * life
  EXPECT_LT(living, 70u);
  e.stop();
  size_t previous = living;
  for (int frame = 0; frame < 36; ++frame) {  // the longest life is 0.6 s
    e.update(kDt, {});
    EXPECT_LE(e.count(), previous) << "a particle was added after stop";
    previous = e.count();
  }
  EXPECT_EQ(e.count(), 0u);

  e.reset();  // a restart after stop emits again
  EXPECT_TRUE(e.isActive());
  e.update(kDt, {});
  EXPECT_GT(e.count(), 0u);
}

TEST(ParticleEmitter, PoolSizeCapsTheCount) {
  ParticleEmitter e(steady());
  e.setTotalParticles(5);
  run(e, 1);
  EXPECT_EQ(e.count(), 5u);
  // Lowering the pool below the living count drops the surplus at once, with no update in between.
  e.setTotalParticles(3);
  EXPECT_EQ(e.count(), 3u);
  e.setTotalParticles(1 << 30);
  EXPECT_EQ(e.totalParticles(), kMaxParticles);
}

TEST(ParticleEmitter, GravityRadiusAndOverLifeValues) {
  ParticleConfig g;
  // With a pool of one and about 16 births due in a frame, the particle is born in the first
  // update. It must also move in that update: 30 frames at speed 100 give 50, while 29 would give
  // 48.3.
  g.maxParticles = 1;
  g.emissionRate = 1000;
  g.life = {1, 0};
  g.angle = {0, 0};
  g.speed = {100, 0};
  g.gravity = {0, -50};
  g.startSize = {10, 0};
  g.endSize = {30, 0};
  g.startColor = {1, 1, 1, 1};
  g.endColor = {0, 0, 0, 0};
  ParticleEmitter e(g);
  run(e, 0.5f);
  ASSERT_EQ(e.count(), 1u);
  const Particle& p = e.particles()[0];
  EXPECT_NEAR(p.pos.x, 50, 1e-3);
  // The exact fall is 6.25. Adding up the speed frame by frame gives 6.04 or 6.46 depending on the
  // order of the steps, which is why the tolerance is wider here.
  EXPECT_NEAR(p.pos.y, -0.5 * 50 * 0.25, 0.3);  // falls as under gravity
  EXPECT_NEAR(p.size, 20, 1e-3);
  EXPECT_NEAR(p.color.a, 0.5, 1e-3);

  ParticleConfig r = g;
  r.mode = EmitterMode::Radius;
  r.maxRadius = {100, 0};
  r.minRadius = {0, 0};
  r.rotatePerSecond = {90, 0};
  ParticleEmitter circling(r);
  run(circling, 0.5f);
  const Particle& q = circling.particles()[0];
  EXPECT_NEAR(q.pos.length(), 50, 1e-2);  // half way in
  // The config turns by 90 degrees a second, while the particle's angle is in radians: 45 degrees
  // after half a second is pi / 4.
  EXPECT_NEAR(q.angle, 3.14159265 / 4, 1e-3);
}

TEST(ParticleEmitter, SameSeedSameParticlesAndTheGameSequenceUntouched) {
  unsigned short probe[3] = {1, 2, 3}, before[3];
  // seed48 returns a pointer to its own buffer holding the previous state. The next call
  // overwrites that buffer, so it is copied first.
  std::memcpy(before, seed48(probe), sizeof before);  // read the state...
  seed48(before);                                     // ...and put it back
  ParticleEmitter a(steady()), b(steady());
  run(a, 1);
  run(b, 1);
  ASSERT_EQ(a.count(), b.count());
  for (size_t i = 0; i < a.count(); ++i) {
    EXPECT_EQ(a.particles()[i].pos, b.particles()[i].pos);
    EXPECT_EQ(a.particles()[i].timeToLive, b.particles()[i].timeToLive);
  }
  unsigned short after[3];
  // This call hands back the state as the emitters left it. A single draw from the shared sequence
  // would make it differ from before.
  std::memcpy(after, seed48(before), sizeof after);
  EXPECT_EQ(std::memcmp(before, after, sizeof before), 0) << "particles drew from lrand48";
}

}  // namespace
}  // namespace engine::testing
