/*
 * Fetches two text feeds, stores and parses them, and downloads the pictures they name.
 * callForLinks sends the requests; each answer goes to its own handler, which fills the fetcher's
 * members and starts picture batches through startPicture. The downloader then reports to the
 * call-backs set in the constructor, which record the outcome in the settings keys. A later
 * callForLinks reads those keys to decide what to ask for again.
 */
#include "promo/Promotion.h"

#include <algorithm>

#include "app/keys/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "promo/PromotionServer.h"
#include "promo/RuleNumbers.h"

namespace tumbleberry {

using engine::net::DownloadError;
using engine::net::HttpClient;
using engine::net::HttpResponse;

namespace {

constexpr const char* kTag = "Get Response";
constexpr double kConnectTimeout = 4;  // seconds, for the feeds and the pictures

// One downloaded picture: its file in the writable folder, its keys and its batch.
struct Picture {
  const char* file;
  const StringKey& pathKey;
  const BoolKey& completeKey;
  const char* batchId;
};
// The batch ids of these three pictures have to differ from one another: successCallback finds the
// picture by comparing the reported id with them.
const Picture kExitPicture{"exitImage.png", keys::exitImagePath, keys::downloadExitImageComplete,
                           "exitLoader"};
const Picture kPromotionPicture{"adImage.png", keys::adImagePath, keys::downloadAdImageComplete,
                                "promotionLoader"};
const Picture kThumbPicture{"newImage.png", keys::newImagePath, keys::downloadThumbImageComplete,
                            "thumbLoader"};

// A picture goes into place only if it decodes (on the network thread).
bool decodesAsPng(const std::string& path, std::string& why) {
  // The decoded pixels are thrown away; only the verdict and the reason are used. Nothing of the
  // fetcher is touched, which matters because this does not run on the main thread.
  engine::Image image;
  return engine::readPng(path, image, why);
}

// A completed transfer is not enough: a 404 page, for example, must not be stored and parsed as a
// feed.
bool answered(const HttpResponse& r) {
  return r.succeeded() && r.status == 200;
}

void warnIfLong(const char* feed, size_t pieces) {
  if (pieces <= kFeedPlaces) return;
  engine::log::warning(std::string(feed) + " has " + std::to_string(pieces) +
                       " pieces; the first " + std::to_string(kFeedPlaces) + " were read");
}

}  // namespace

namespace {
Promotion*& theInstance() {
  static Promotion* promotion = nullptr;  // lives until the process ends
  return promotion;
}
}  // namespace

Promotion& Promotion::instance() {
  // This refers to the static pointer itself, so the assignment below is what later calls and
  // resetInstance see.
  Promotion*& p = theInstance();
  if (!p) p = new Promotion;
  return *p;
}

void Promotion::resetInstance() {
  // Deleting null is harmless, so this may be called before any instance exists. The next
  // instance() call builds a fresh fetcher with nothing parsed or started.
  delete theInstance();
  theInstance() = nullptr;
}

Promotion::Promotion()
    : downloader(std::make_shared<engine::net::Downloader>(engine::net::DownloaderLimits{},
                                                           decodesAsPng)) {
  // These call-backs hold a bare this, and the downloader is shared and may outlive the fetcher;
  // the destructor therefore has to clear all three.
  downloader->onTaskError = [this](const DownloadError& e) { errorCallback(e); };
  downloader->onTaskProgress = [this](int64_t received, int64_t expected, const std::string& id,
                                      const std::string& batch) {
    progressCallback(static_cast<double>(received), static_cast<double>(expected), id, batch);
  };
  downloader->onTaskSuccess = [this](const std::string& source, const std::string& path,
                                     const std::string& id) { successCallback(source, path, id); };
}

Promotion::~Promotion() {
  // Whoever else holds the downloader gets no more reports into this fetcher.
  downloader->onTaskError = nullptr;
  downloader->onTaskProgress = nullptr;
  downloader->onTaskSuccess = nullptr;
}

void Promotion::callForLinks() {
  if (!read(keys::downloadExitImageComplete)) {
    request(exitFeedUrl(), &Promotion::onHttpRequestCompleted);
  }
  // The rules are skipped only when the promotion picture is complete and laodingImages is still
  // true. A failed feed sets laodingImages to false, so the rules are asked for again on the next
  // call even if the picture is there.
  if (!(read(keys::downloadAdImageComplete) && read(keys::laodingImages))) {
    request(rulesFeedUrl(), &Promotion::onHttpRequestCompleted2);
  }
}

void Promotion::request(const std::string& url,
                        void (Promotion::*handler)(HttpClient*, const HttpResponse&)) {
  HttpClient* client = HttpClient::getInstance();
  // An answer can arrive after the fetcher is deleted. The weak pointer expires with alive_, so
  // the handler is not called on a dead object; the test has to come before any use of this.
  const std::weak_ptr<bool> alive = alive_;
  client->send({url, kTag, [this, alive, handler](HttpClient* c, const HttpResponse& r) {
                  if (!alive.expired()) (this->*handler)(c, r);
                }});
  client->setTimeoutForConnect(kConnectTimeout);
}

void Promotion::onHttpRequestCompleted(HttpClient*, const HttpResponse& response) {
  if (!answered(response)) {
    write(keys::laodingImages, false);
    return;
  }
  write(keys::rulesExitMetaResponce, response.body);
  // Parsing works on the text read back from the settings, so the members match what the key
  // holds.
  const std::string stored = read(keys::rulesExitMetaResponce);
  warnIfLong("the exit feed", parseExitFeed(stored, exitPieces, exitIds, exitImageUrl));
  exitParsed = true;
  downLoadImageExit();
}

void Promotion::onHttpRequestCompleted2(HttpClient*, const HttpResponse& response) {
  if (!answered(response)) {
    write(keys::laodingImages, false);
    return;
  }
  write(keys::rulesMetaResponce, response.body);
  const std::string stored = read(keys::rulesMetaResponce);
  warnIfLong("the start rules", cutInto(stored, "|", rulesPieces));
  // The value has to be exactly "on"; anything else, an empty one included, leaves the switch off.
  rulesSwitch0 = ruleValue(rulesPieces[0]) == "on";
  rulesSwitch1 = ruleValue(rulesPieces[1]) == "on";
  storeRuleNumbers(rulesPieces, useCase, load, show);
  // The new-apps sheet starts before the rest of the rules is read.
  thumbImageUrl = std::string(ruleValue(rulesPieces[6]));
  // With no address the batch is not started and thumbStarted stays false, so a later answer that
  // has one can still start it.
  if (!thumbImageUrl.empty()) downLoadImageThumb();
  cutAppIds(ruleValue(rulesPieces[5]), newAppIds);
  promotionAppId = std::string(ruleValue(rulesPieces[7]));
  promotionImageUrl = std::string(ruleValue(rulesPieces[8]));
  rulesParsed = true;
  if (!promotionImageUrl.empty()) downLoadImagePro();
}

namespace {
void startPicture(Promotion& p, const Picture& picture, bool& started, const std::string& url) {
  // Each picture starts at most once in a fetcher's life. A second answer to the same feed neither
  // resets the keys nor downloads again, and a failed picture is not retried by this object.
  if (started) return;
  started = true;
  // The path key is filled before the file has arrived, so the path alone proves nothing. The
  // completion key goes to false first and turns true only in successCallback; it has to be
  // checked before the picture is used.
  write(picture.completeKey, false);
  write(picture.pathKey, engine::FileUtils::instance().getWritablePath() + picture.file);
  p.downloadImageFromUrl({url}, {picture.file}, picture.batchId);
}
}  // namespace

void Promotion::downLoadImageExit() {
  startPicture(*this, kExitPicture, exitStarted, exitImageUrl);
}

void Promotion::downLoadImagePro() {
  startPicture(*this, kPromotionPicture, promotionStarted, promotionImageUrl);
}

void Promotion::downLoadImageThumb() {
  startPicture(*this, kThumbPicture, thumbStarted, thumbImageUrl);
}

void Promotion::downloadImageFromUrl(const std::vector<std::string>& addresses,
                                     const std::vector<std::string>& fileNames,
                                     const std::string& batchId) {
  if (!downloader) return;
  write(keys::laodingImages, true);
  const std::string folder = engine::FileUtils::instance().getWritablePath();
  std::vector<engine::net::DownloadUnit> units;
  // Addresses and file names pair up by position, and the longer list's surplus is ignored: three
  // addresses with two names give two downloads.
  for (size_t i = 0; i < std::min(addresses.size(), fileNames.size()); ++i) {
    // The address also serves as the file's id, which keeps a single file's report from matching a
    // batch id in successCallback.
    units.push_back({addresses[i], folder + fileNames[i], addresses[i]});
  }
  downloader->createDownloadFileTasks(std::move(units), batchId);
  downloader->setConnectionTimeout(kConnectTimeout);
}

// A batch's report carries its id; a file's report carries its address and is only counted.
// A finished batch leaves its completion key true: the picture is on disk at its path key.
void Promotion::successCallback(const std::string&, const std::string&,
                                const std::string& customId) {
  // Successes count as well, because errorCallback goes by the position in this shared count. One
  // picture that arrives adds two: its file's report and its batch's.
  ++reportCount;
  for (const Picture* p : {&kExitPicture, &kPromotionPicture, &kThumbPicture}) {
    if (customId == p->batchId) write(p->completeKey, true);
  }
}

// Errors are told apart by their place among all reports, not by their batch.
void Promotion::errorCallback(const DownloadError&) {
  ++reportCount;
  if (reportCount == 1) {
    write(keys::rulesExitMetaResponce, "NULL");
    write(keys::downloadExitImageComplete, false);
  } else if (reportCount == 2) {
    write(keys::rulesMetaResponce, "NULL");
    write(keys::downloadAdImageComplete, false);
  }
}

void Promotion::progressCallback(double, double, const std::string&, const std::string&) {}

}  // namespace tumbleberry
