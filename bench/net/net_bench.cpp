// The network's cost on the main thread: parsing the two promotion feeds, a frame with a
// download in flight against one without, the longest frame while a server never answers,
// and shutting the HTTP client down with requests under way.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "assets/promotion/SampleApps.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "promo/Promotion.h"
#include "promo/PromotionFeeds.h"
#include "promo/PromotionServer.h"
#include "tools/promo-server/PromoServer.h"
#include "tools/promo-server/SampleFeeds.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace tumbleberry;

const std::string kBase = "http://127.0.0.1:8080";

void BM_ParseExitFeed(benchmark::State& state) {
  const std::string feed = promoserver::sampleExitFeed(kBase);
  FeedPieces pieces;
  FeedAppIds ids;
  std::string url;
  for (auto _ : state) {
    parseExitFeed(feed, pieces, ids, url);
    benchmark::DoNotOptimize(url.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * feed.size()));
}
BENCHMARK(BM_ParseExitFeed);

// The rules as the fetcher reads them, without the settings store.
void BM_ParseRulesFeed(benchmark::State& state) {
  const std::string feed = promoserver::sampleRulesFeed(kBase);
  FeedPieces pieces;
  FeedAppIds ids;
  for (auto _ : state) {
    cutInto(feed, "|", pieces);
    int sum = 0;
    for (size_t i = 2; i <= 4; ++i) sum += ruleInteger(ruleValue(pieces[i])).value_or(0);
    cutAppIds(ruleValue(pieces[5]), ids);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(ids.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * feed.size()));
}
BENCHMARK(BM_ParseRulesFeed);

// A feed at the client's bound, 64 KiB of pieces and commas: the worst a server can send.
void BM_ParseLargestFeeds(benchmark::State& state) {
  std::string feed;
  while (feed.size() < 64 * 1024 - 16) feed += "name=value,x|";
  FeedPieces pieces;
  FeedAppIds ids;
  std::string url;
  for (auto _ : state) {
    parseExitFeed(feed, pieces, ids, url);
    cutInto(feed, "|", pieces);
    cutAppIds(ruleValue(pieces[5]), ids);
    benchmark::DoNotOptimize(url.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * feed.size() * 2));
}
BENCHMARK(BM_ParseLargestFeeds);

// A director running an empty scene, and the sample server answering slowly (it never does
// within the benchmark).
struct World {
  World() {
    engine::log::setQuiet(true);
    std::string tmpl = (std::filesystem::temp_directory_path() / "tb-bench-XXXXXX").string();
    folder = ::mkdtemp(tmpl.data());
    engine::FileUtils::instance().setWritablePath(folder);
    director = std::make_unique<engine::Director>();
    director->runWithScene(engine::Scene::create());
    promoserver::ServerOptions o;
    o.fault = promoserver::Fault::Slow;
    o.delaySeconds = 600;
    o.pictureDir = std::string(TB_ASSET_DIR) + "/" + assets::promotion::kPictureFolder;
    server = std::make_unique<promoserver::PromoServer>(o);
    std::string error;
    if (!server->start(&error)) std::abort();
  }
  ~World() {
    engine::net::HttpClient::destroyInstance();
    server.reset();
    director.reset();
    std::filesystem::remove_all(folder);
  }
  std::string picture(const char* file) const {
    return server->baseUrl() + "/qorlin_extra/universal/images/" + file;
  }
  std::string folder;
  std::unique_ptr<engine::Director> director;
  std::unique_ptr<promoserver::PromoServer> server;
};

void BM_FrameIdle(benchmark::State& state) {
  World w;
  for (auto _ : state) w.director->mainLoop();
}
BENCHMARK(BM_FrameIdle);

// The same frame with one picture download under way: the difference is the network's cost
// on the main thread per frame.
void BM_FrameWithDownloadInFlight(benchmark::State& state) {
  World w;
  engine::net::Downloader downloader;
  downloader.createDownloadFileTasks(
      {{w.picture("promotion.png"), w.folder + "/adImage.png", "ad"}}, "promotionLoader");
  w.director->mainLoop();
  for (auto _ : state) w.director->mainLoop();
  if (downloader.pendingCount() != 1) state.SkipWithError("the download ended");
}
BENCHMARK(BM_FrameWithDownloadInFlight);

// The fetcher's two feed requests and its three downloads all hang: the longest frame.
void BM_LongestFrameWhileTheServerHangs(benchmark::State& state) {
  World w;
  setPromotionServer(w.server->baseUrl());
  Promotion promotion;
  promotion.callForLinks();
  promotion.exitImageUrl = w.picture("exitApps.png");
  promotion.thumbImageUrl = w.picture("newApps.png");
  promotion.promotionImageUrl = w.picture("promotion.png");
  promotion.downLoadImageExit();
  promotion.downLoadImageThumb();
  promotion.downLoadImagePro();
  double longest = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    w.director->mainLoop();
    longest =
        std::max(longest, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  state.counters["longest_frame_us"] = longest;
  state.counters["in_flight"] =
      static_cast<double>(engine::net::HttpClient::getInstance()->pendingCount() +
                          promotion.downloader->pendingCount());
  setPromotionServer("");
}
BENCHMARK(BM_LongestFrameWhileTheServerHangs)->Iterations(20000);

// The splash's shut-down with three requests waiting for the server.
void BM_ShutDownWithRequestsUnderWay(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    state.PauseTiming();
    auto* client = engine::net::HttpClient::getInstance();
    for (int i = 0; i < 3; ++i) client->send({w.server->baseUrl() + kRulesFeedPath, "t", nullptr});
    w.director->mainLoop();
    state.ResumeTiming();
    engine::net::HttpClient::destroyInstance();
  }
}
BENCHMARK(BM_ShutDownWithRequestsUnderWay)->Iterations(200);

}  // namespace
