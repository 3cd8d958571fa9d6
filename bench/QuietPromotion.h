#pragma once
// For the benchmarks of the promotion's dialogs: the log quiet while one runs (the feeds they
// ask for find no server), and at its end the HTTP client with those requests and the
// textures gone. Declare it just after GameBench, so it goes before the game's director:
//
//   GameBench game;
//   bench::QuietPromotion quiet;

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"

namespace bench {

struct QuietPromotion {
  QuietPromotion() { engine::log::setQuiet(true); }
  ~QuietPromotion() {
    engine::net::HttpClient::destroyInstance();
    engine::TextureCache::instance().removeAllTextures();
    engine::log::setQuiet(false);
  }
  QuietPromotion(const QuietPromotion&) = delete;
  QuietPromotion& operator=(const QuietPromotion&) = delete;
};

}  // namespace bench
