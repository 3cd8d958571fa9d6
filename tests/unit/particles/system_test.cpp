/*
 * Runs ParticleSystem nodes inside a real scene, from files on disk to the drawn vertices. The
 * fixture writes a burst file and its texture into a temporary asset directory, and each test
 * creates systems from there, adds them to the scene and lets frames pass. Results are read from
 * the node, from a DrawList filled by visit, or from the asset errors caught through the trace
 * sink. The sink and the quiet log are global, so the fixture undoes both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../layout/AssetDir.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "tests/unit/core/Fixture.h"

namespace engine::testing {
namespace {

class ParticleSystemTest : public DirectorTest {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    // The sink holds this fixture's address and appends to errors, so it has to be removed before
    // the fixture is destroyed.
    trace::setSink([this](const trace::Event& e) {
      if (e.kind == "asset-error") errors.push_back(std::get<std::string>(*e.find("path")));
    });
    assets.png("particles/dot.png", 8, 8);
    // A rate of 5000 is due about 83 particles in a sixtieth of a second, so the pool of 12 fills
    // in the first frame. Speed 0 keeps the particles where they were emitted, which lets a test
    // compare positions exactly. The texture is named relative to this file's own directory.
    assets.file("particles/burst.plist",
                plist("<key>maxParticles</key><integer>12</integer>"
                      "<key>emissionRate</key><real>5000</real>"
                      "<key>duration</key><real>0.1</real>"
                      "<key>particleLifespan</key><real>0.5</real>"
                      "<key>speed</key><real>0</real>"
                      "<key>startParticleSize</key><real>4</real>"
                      "<key>blendFuncSource</key><integer>770</integer>"
                      "<key>blendFuncDestination</key><integer>1</integer>"
                      "<key>sourcePositionx</key><real>160</real>"
                      "<key>sourcePositiony</key><real>240</real>"
                      "<key>textureFileName</key><string>dot.png</string>"));
    DirectorTest::SetUp();
  }
  void TearDown() override {
    // The base goes first, so that events traced while it tears down still find the sink in place.
    DirectorTest::TearDown();
    trace::setSink(nullptr);
    log::setQuiet(false);
  }
  // The centre of the first particle's quad as drawn.
  static Vec2 firstQuadCentre(ParticleSystem* s) {
    // Vertices 0 and 3 are opposite corners of a quad, so their mean is its centre. With nothing
    // drawn the result is (-1, -1), which fails the caller's comparison instead of reading past
    // the end.
    DrawList list;
    s->visit(list, {});
    const auto& v = list.vertices();
    if (v.size() < 4) return {-1, -1};
    return {(v[0].x + v[3].x) / 2, (v[0].y + v[3].y) / 2};
  }

  AssetDir assets;
  std::vector<std::string> errors;
};

TEST_F(ParticleSystemTest, BurstFileEmitsItsCountAndDrawsOneBatch) {
  ParticleSystem* s = ParticleSystem::create("particles/burst.plist");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getPosition(), Vec2(160, 240));  // the editor's emitter position
  ASSERT_NE(s->getTexture(), nullptr);          // found next to the file
  EXPECT_EQ(s->getTexture()->width(), 8);
  scene->addChild(s);
  frames(3);
  EXPECT_EQ(s->getParticleCount(), 12u);

  DrawList list;
  s->visit(list, {});
  ASSERT_EQ(list.commands().size(), 1u);
  // Each particle is a quad of two triangles, so 12 particles make 72 indices in a single command.
  EXPECT_EQ(list.commands()[0].indexCount, 12u * 6);
  EXPECT_EQ(list.commands()[0].texture, s->getTexture());
  EXPECT_EQ(list.commands()[0].blend, (BlendFunc{1, 1}));  // additive over premultiplied

  frames(10);
  EXPECT_FALSE(s->isActive());
  frames(30);  // the 0.5 s life is over
  EXPECT_EQ(s->getParticleCount(), 0u);
  EXPECT_EQ(s->getParent(), scene);  // never removed by itself
  // A reset works after the burst has ended and its particles have died, and one frame is enough
  // to fill the pool again.
  s->resetSystem();
  frames(1);
  EXPECT_EQ(s->getParticleCount(), 12u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereEmittedGroupedOnesFollow) {
  ParticleSystem* free = ParticleSystem::create("particles/burst.plist");
  ParticleSystem* grouped = ParticleSystem::create("particles/burst.plist");
  grouped->setPositionType(PositionType::Grouped);
  for (ParticleSystem* s : {free, grouped}) {
    // This replaces the position (160, 240) that the file gave.
    s->setPosition(100, 100);
    scene->addChild(s);
  }
  frames(1);
  EXPECT_EQ(firstQuadCentre(free), Vec2(100, 100));
  EXPECT_EQ(firstQuadCentre(grouped), Vec2(100, 100));
  // The nodes move but no frame runs before the next check, so the difference arises in drawing
  // alone: grouped particles take the node's present place, free ones keep the place of their
  // emission.
  free->setPosition(300, 50);
  grouped->setPosition(300, 50);
  EXPECT_EQ(firstQuadCentre(free), Vec2(100, 100));
  EXPECT_EQ(firstQuadCentre(grouped), Vec2(300, 50));
}

TEST_F(ParticleSystemTest, MissingOrBadFileGivesASystemThatEmitsNothing) {
  // The key has no value, so parsing fails. The other name in the loop was not written at all.
  assets.file("particles/bad.plist", "<plist><dict><key>x</key></dict></plist>");
  for (const char* name : {"particles/none.plist", "particles/bad.plist"}) {
    ParticleSystem* s = ParticleSystem::create(name);
    ASSERT_NE(s, nullptr) << name;
    scene->addChild(s);
    s->setPosition(10, 10);
    // Reset and stop are called on the empty system to show that game code needs no check for a
    // failed load.
    s->resetSystem();
    frames(5);
    s->stopSystem();
    EXPECT_EQ(s->getParticleCount(), 0u) << name;
  }
  // One error for each file, in order of creation. The reset in the loop must not report a second
  // time.
  EXPECT_EQ(errors, (std::vector<std::string>{"particles/none.plist", "particles/bad.plist"}));
}

TEST_F(ParticleSystemTest, AutoRemoveLeavesTheParentOnlyWhenAsked) {
  ParticleSystem* s = ParticleSystem::create("particles/burst.plist");
  s->setAutoRemoveOnFinish(true);
  scene->addChild(s);
  frames(60);
  // The burst and the last life together take 0.6 s. The system may be destroyed once it leaves
  // its parent, so the scene is asked and not s.
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
