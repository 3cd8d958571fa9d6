#pragma once
// What a benchmark of the game's scenes needs before it builds one: the generated assets on
// the game's search paths, silent audio, and the scenes' services (scene table, bridge), then
// a director. Declare one at the top of a benchmark function:
//
//   void BM_BuildSpa(benchmark::State& state) {
//     GameBench game;
//     for (auto _ : state) ...
//   }

#include "app/GameScenes.h"
#include "app/TumbleberryApp.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "framework/GameServices.h"

struct GameBench {
  struct Assets {
    Assets() {
      engine::setAppIdentity("tumbleberry", "TUMBLEBERRY");
      engine::FileUtils& files = engine::FileUtils::instance();
      files.setAssetRoot(TB_ASSET_DIR);
      files.clearSearchPaths();
      for (const char* p : tumbleberry::TumbleberryApp::kSearchPaths) files.addSearchPath(p);
      engine::Audio::instance().startSilent();
    }
  };
  struct Services : tumbleberry::GameServices {
    Services() { tumbleberry::fillSceneFactories(scenes); }
  };

  Assets assets;
  Services services;  // before the director: scenes it still holds find them at the end
  engine::Director director;
};
