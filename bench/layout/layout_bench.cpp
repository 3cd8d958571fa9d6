// Loading a scene-sized layout (300 nodes, a 2,000-key timeline), stepping its timeline, and
// a 2,000-particle system's update and draw.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutWriter.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

// 30 characters of 10 parts each; 2,000 keys over 200 tracks in ten clips.
LayoutDocument sceneSizedLayout() {
  LayoutDocument doc;
  doc.root = LayoutNode::group("Root");
  doc.root.contentSize = {960, 640};
  for (int c = 0; c < 30; ++c) {
    LayoutNode character = LayoutNode::group("Character" + std::to_string(c));
    character.position = {float(c * 30), 100};
    // Nine parts and the character node itself make ten, so the 30 characters give 300 nodes below
    // the root.
    for (int p = 0; p < 9; ++p) {
      LayoutNode part = LayoutNode::group("Part" + std::to_string(p));
      part.position = {float(p), float(p * 2)};
      part.contentSize = {40, 40};
      character.children.push_back(std::move(part));
    }
    doc.root.children.push_back(std::move(character));
  }
  doc.timeline.duration = 600;
  const TrackProperty properties[] = {TrackProperty::Position, TrackProperty::Rotation};
  for (int t = 0; t < 200; ++t) {
    // The path is relative to the root, and each track gets a part of its own: track 100 drives
    // Character11/Part1 and the last, 199, drives Character22/Part1. Characters 23 to 29 stay
    // still.
    const std::string path =
        "Character" + std::to_string(t / 9 % 30) + "/Part" + std::to_string(t % 9);
    TimelineTrack track{path, properties[t % 2], {}};
    // Clip and property both follow from t, so even clips hold only position tracks and odd ones
    // only rotation, 20 tracks each. Track 13, for example, is a rotation in clip 3.
    const int clip = t % 10;
    for (int k = 0; k < 10; ++k) {
      // Ten keys six frames apart stay inside their clip: those of clip 3 run from 180 to 234. The
      // last key of all is at 594, within the duration of 600.
      const int frame = clip * 60 + k * 6;
      track.keys.push_back(track.property == TrackProperty::Position
                               ? Keyframe::point(frame, {float(k), float(-k)}, KeyEase::SineInOut)
                               : Keyframe::number(frame, float(k * 10), KeyEase::QuadOut));
    }
    doc.timeline.tracks.push_back(std::move(track));
  }
  // Neighbouring clips share no frame: clip 3 is 180 to 239 and clip 4 starts at 240.
  for (int c = 0; c < 10; ++c)
    doc.timeline.clips.push_back({"Clip" + std::to_string(c), c * 60, c * 60 + 59});
  return doc;
}

void BM_ReadLayout300Nodes2000Keys(benchmark::State& state) {
  const std::vector<uint8_t> bytes = writeLayout(sceneSizedLayout());
  for (auto _ : state) {
    // The document is local to the iteration, so freeing it is timed along with parsing it.
    auto doc = readLayout(bytes);
    benchmark::DoNotOptimize(doc);
  }
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadLayout300Nodes2000Keys);

void BM_BuildNodesAndTimeline300Nodes(benchmark::State& state) {
  Director director;
  // Built once and shared by every iteration's timeline, so making the document is not timed.
  auto doc = std::make_shared<const LayoutDocument>(sceneSizedLayout());
  for (auto _ : state) {
    Node* root = buildLayoutNodes(*doc);
    root->runAction(Timeline::create(doc, "bench.csb"));  // resolves 200 paths
    root->stopAllActions();
    // Draining inside the loop keeps released trees from piling up, and puts their destruction
    // into the measured time. The root pointer must not be used after this.
    AutoreleasePool::shared().drain();
  }
}
BENCHMARK(BM_BuildNodesAndTimeline300Nodes);

// The whole load a scene does: read the file, check it, build the nodes, make the timeline
// and start it on the root (which resolves its 200 track paths).
void BM_LoadLayoutFile300Nodes2000Keys(benchmark::State& state) {
  Director director;
  const std::string dir = std::filesystem::temp_directory_path() / "bench_layout_assets";
  std::filesystem::create_directories(dir);
  writeLayoutFile(sceneSizedLayout(), dir + "/Scene.csb");
  FileUtils::instance().setAssetRoot(dir);
  for (auto _ : state) {
    // Without this, iterations after the first could be served from the cache instead of the file.
    clearLayoutCache();
    Node* root = loadLayout("Scene.csb");
    root->runAction(loadTimeline("Scene.csb"));
    root->stopAllActions();
    AutoreleasePool::shared().drain();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadLayoutFile300Nodes2000Keys);

void BM_TimelineFrameAllTracks(benchmark::State& state) {
  Director director;
  auto doc = std::make_shared<const LayoutDocument>(sceneSizedLayout());
  // Held by a RefPtr because the same tree serves all iterations. Declared after the director, it
  // is released before the director goes.
  RefPtr<Node> root(buildLayoutNodes(*doc));
  Timeline* t = Timeline::create(doc, "bench.csb");
  root->runAction(t);
  t->gotoFrameAndPause(0);
  t->resume();  // the whole timeline: all 200 tracks
  for (auto _ : state) {
    t->step(1.0 / 60);
    // Rewinds at the end, so that the measured steps go on advancing a playing timeline however
    // many iterations run.
    if (!t->isPlaying()) {
      t->gotoFrameAndPause(0);
      t->resume();
    }
  }
  root->stopAllActions();
}
BENCHMARK(BM_TimelineFrameAllTracks);

ParticleConfig twoThousand() {
  ParticleConfig c;
  c.maxParticles = 2000;
  // At 2,000 a second and about 1.5 s of life, some 3,000 particles would be alive, so
  // maxParticles is what limits the count.
  c.emissionRate = 2000;
  c.life = {1.5f, 0.5f};
  c.speed = {100, 40};
  c.angle = {90, 60};
  c.gravity = {0, -100};
  c.radialAccel = {10, 5};
  c.tangentialAccel = {5, 5};
  c.startSize = {20, 5};
  c.endSize = {5, 2};
  c.endSpin = {360, 90};
  return c;
}

void BM_UpdateParticles2000(benchmark::State& state) {
  ParticleEmitter emitter(twoThousand());
  // 240 steps are 4 s of simulated time, well past a particle's life, so the timed updates include
  // particles dying and being replaced.
  for (int i = 0; i < 240; ++i) emitter.update(1.0f / 60, {480, 320});  // full pool
  for (auto _ : state) emitter.update(1.0f / 60, {480, 320});
  state.counters["particles"] = double(emitter.count());
}
BENCHMARK(BM_UpdateParticles2000);

void BM_DrawParticles2000(benchmark::State& state) {
  Director director;
  // 4 x 4 pixels of 4 bytes each are the 64 bytes, all opaque white.
  Image image{4, 4, std::vector<uint8_t>(64, 255)};
  RefPtr<Texture> texture(Texture::createWithImage(image));
  RefPtr<ParticleSystem> system(ParticleSystem::createWithConfig(twoThousand(), texture.get()));
  // The system is updated only here; the loop draws the same particles each time, so simulation is
  // not timed.
  for (int i = 0; i < 240; ++i) system->update(1.0f / 60);
  DrawList list;
  for (auto _ : state) {
    // The list is reused, and has to be emptied or each visit would add to the vertices of the one
    // before.
    list.clear();
    system->visit(list, {});
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["particles"] = double(system->getParticleCount());
}
BENCHMARK(BM_DrawParticles2000);

}  // namespace

BENCHMARK_MAIN();
