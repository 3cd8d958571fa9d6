// Cost of the main menu's promotion panel without a window: making it over a running layer as
// the menu does on entering (its layout and two timelines, the built-in exit dialog, no
// server) and letting it go, and a frame of the running menu with the privacy pane coming in
// and going out.
#include <benchmark/benchmark.h>

#include "assets/manifest/MainAd.h"
#include "bench/GameBench.h"
#include "bench/QuietPromotion.h"
#include "engine/core/Scene.h"
#include "engine/layout/Timeline.h"
#include "promo/mainAd.h"
#include "shell/MainMenu.h"

namespace {

using namespace engine;

void BM_BuildPromotionPanel(benchmark::State& state) {
  GameBench game;
  bench::QuietPromotion quiet;
  Scene* host = Scene::create();
  Layer* layer = Layer::create();
  host->addChild(layer);
  game.director.runWithScene(host);
  game.director.mainLoop();  // the scene entered, so the panel is put over a running layer
  for (auto _ : state) {
    tumbleberry::mainAd* panel = tumbleberry::mainAd::createmainAd(nullptr, layer);
    if (!panel) {
      state.SkipWithError("no panel");
      break;
    }
    layer->addChild(panel, 30);
    // Gone as when the menu goes: its actions and listeners with it, so none pile up.
    panel->removeFromParent();
    AutoreleasePool::shared().drain();
  }
}
BENCHMARK(BM_BuildPromotionPanel)->Unit(benchmark::kMicrosecond);

// The menu's frames while its panel's pane comes in and goes out, again and again.
void BM_MainMenuFrameWithThePane(benchmark::State& state) {
  GameBench game;
  bench::QuietPromotion quiet;
  Director& director = game.director;
  director.setDrawingEnabled(false);
  director.runWithScene(tumbleberry::MainMenu::createScene());
  director.advance(2);
  auto* menu =
      dynamic_cast<tumbleberry::MainMenu*>(director.getCurrentGameScene()->getChildren().front());
  tumbleberry::mainAd* panel = menu ? menu->promotionPanel : nullptr;
  if (!panel) {
    state.SkipWithError("no panel");
    return;
  }
  namespace m = assets::manifest::mainad;
  const char* clips[] = {m::clip::paneIn, m::clip::paneOut};
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) panel->policyTimeline->play(clips[(frame / 60) % 2], false);
    director.mainLoop();
  }
}
BENCHMARK(BM_MainMenuFrameWithThePane)->Unit(benchmark::kMicrosecond);

}  // namespace
