#pragma once
// The promotion fetcher: asks the maker's server for the start rules and the exit feed,
// stores their texts in the settings store, writes the interstitial's "useCase", "load" and
// "show" from the rules, and downloads the three pictures the feeds name into the writable
// folder (each at most once per run), recording their paths and completion. It shows
// nothing; the panel, the exit dialog and the loading overlay read what it stored.
// docs/promotion.md has the formats, the keys and the choices for feeds outside the formats.
//
// Start-rules pieces, each "name=value" (only the value counts):
//   0, 1  "on" or not: rulesSwitch0, rulesSwitch1      5  four store ids: newAppIds
//   2, 3, 4  integers: "useCase", "load", "show"       6  new-apps sheet address (may be empty)
//   7  the full-screen promotion's store id            8  its picture's address (may be empty)
//
// Main thread only: the HTTP client and the downloader call back there.

#include <memory>
#include <string>
#include <vector>

#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "promo/PromotionFeeds.h"

namespace tumbleberry {

class Promotion {
 public:
  // The game's fetcher, made on the first call and never destroyed.
  static Promotion& instance();
  // Tests: the next instance() is a new fetcher, as at a new launch.
  static void resetInstance();

  // A fetcher of its own (tests); the game uses instance().
  Promotion();
  ~Promotion();
  Promotion(const Promotion&) = delete;
  Promotion& operator=(const Promotion&) = delete;

  // Requests the feeds still needed: the exit feed unless its picture is on disk, the start
  // rules unless the promotion picture is on disk and downloads are under way.
  void callForLinks();
  // The exit feed's answer.
  void onHttpRequestCompleted(engine::net::HttpClient* client,
                              const engine::net::HttpResponse& response);
  // The start rules' answer.
  void onHttpRequestCompleted2(engine::net::HttpClient* client,
                               const engine::net::HttpResponse& response);

  // Each starts its picture's download, at most once per run.
  void downLoadImageExit();
  void downLoadImagePro();
  void downLoadImageThumb();
  // One batch: addresses[i] is stored as the writable folder + fileNames[i].
  void downloadImageFromUrl(const std::vector<std::string>& addresses,
                            const std::vector<std::string>& fileNames, const std::string& batchId);

  // The downloader's reports.
  void successCallback(const std::string& sourceAddress, const std::string& storagePath,
                       const std::string& customId);
  void errorCallback(const engine::net::DownloadError& error);
  void progressCallback(double received, double expected, const std::string& customId,
                        const std::string& batchId);

  std::shared_ptr<engine::net::Downloader> downloader;
  int reportCount = 0;  // download reports, successes and errors together, this run
  bool promotionStarted = false;
  bool thumbStarted = false;
  bool exitStarted = false;
  bool rulesSwitch0 = false;
  bool rulesSwitch1 = false;
  bool exitParsed = false;
  bool rulesParsed = false;
  FeedPieces exitPieces;
  FeedAppIds exitIds;  // the exit dialog's four apps, in feed order
  std::string exitImageUrl;
  int useCase = 0;
  int load = 0;
  int show = 0;
  FeedPieces rulesPieces;
  std::string thumbImageUrl;
  FeedAppIds newAppIds;  // the new-apps sheet's apps, in tile order
  std::string promotionImageUrl;
  std::string promotionAppId;

 private:
  void request(const std::string& url,
               void (Promotion::*handler)(engine::net::HttpClient*,
                                          const engine::net::HttpResponse&));

  // Answers that arrive after this fetcher is gone find it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tumbleberry
