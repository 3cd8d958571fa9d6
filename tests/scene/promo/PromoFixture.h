#pragma once
// The shell with the promotion fetcher on virtual network time and, when a test asks for it,
// the sample promotion server run in-process: what the promotion's scene tests share. The
// fetcher, the server and the game's pointer to it are reset after every test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/promotion/SampleApps.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Pacing.h"
#include "promo/Promotion.h"
#include "promo/PromotionServer.h"
#include "tests/scene/shell/ShellFixture.h"
#include "tools/promo-server/PromoServer.h"

namespace tumbleberry::testing {

class PromoFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    engine::log::setQuiet(true);
    Promotion::resetInstance();
    engine::net::setVirtualClock(true);
  }
  void TearDown() override {
    engine::net::HttpClient::destroyInstance();
    Promotion::resetInstance();
    setPromotionServer("");
    engine::net::setVirtualClock(false);
    server.reset();
    ShellFixture::TearDown();
    engine::log::setQuiet(false);
  }

  // Where the sample apps' pictures the server serves are.
  static std::string pictureDir() {
    return std::string(TB_ASSET_DIR) + "/" + assets::promotion::kPictureFolder;
  }
  // The sample server with `options`, serving those pictures, and the game pointed at it.
  void startServer(promoserver::ServerOptions options) {
    options.pictureDir = pictureDir();
    server = std::make_unique<promoserver::PromoServer>(options);
    std::string error;
    ASSERT_NE(server->start(&error), 0) << error;
    setPromotionServer(server->baseUrl());
  }

  // The addresses the game asked to open since the mark.
  std::vector<std::string> urlsSince() const {
    std::vector<std::string> urls;
    for (size_t i = cursor; i < trace().size(); ++i) {
      const auto& e = trace()[i].event;
      if (e.kind == "url") urls.push_back(std::get<std::string>(*e.find("address")));
    }
    return urls;
  }

  std::unique_ptr<promoserver::PromoServer> server;
};

}  // namespace tumbleberry::testing
