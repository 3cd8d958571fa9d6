/*
 * Serves two feeds and a few pictures from memory over loopback HTTP, spoiling the answers as the
 * chosen fault says. start() loads the pictures, binds the port, builds the feeds from the
 * resulting address and only then lets a thread listen, so handlers read that data without a lock.
 * Each handler counts its request and passes the body to answer(). The mutex guards the request
 * counts and the stop flag, which stop() sets to wake delayed answers. The flag is never cleared,
 * so one object serves one run.
 */
#include "tools/promo-server/PromoServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "assets/promotion/SampleApps.h"
#include "promo/PromotionServer.h"
#include "tools/promo-server/SampleFeeds.h"

namespace promoserver {

namespace {

constexpr size_t kHugeFeedBytes = 100 * 1024;   // over the game's 64 KiB
constexpr size_t kHugePictureBytes = 5u << 20;  // over the game's 4 MiB
// Both the least size of the repeated filler and the most written per call.
constexpr size_t kChunkBytes = 16 * 1024;

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  // An empty file counts as unreadable. The filler loop of the Huge fault depends on this, as it
  // would never end on an empty body.
  return !out.empty();
}

// The same bytes at every run.
std::string garbage(size_t n) {
  std::string out(n, '\0');
  // A xorshift generator with a fixed start. The start must not be zero, because zero would stay
  // zero for ever.
  uint32_t x = 2463534242u;
  for (char& c : out) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x & 0xff);
  }
  return out;
}

}  // namespace

PromoServer::PromoServer(ServerOptions options) : options_(std::move(options)) {}

PromoServer::~PromoServer() {
  // Joins the server thread; destroying a std::thread that is still joinable would end the
  // program.
  stop();
}

int PromoServer::requestsFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  // find() instead of [] keeps this const and adds no entry for a path that was never requested.
  auto it = requests_.find(path);
  return it == requests_.end() ? 0 : it->second;
}

void PromoServer::count(const httplib::Request& req) {
  {
    // Held for the increment only, so that slow output doesn't block other requests.
    std::lock_guard lock(mutex_);
    ++requests_[req.path];
  }
  if (options_.logRequests) {
    std::printf("promo-server: GET %s (%s)\n", req.path.c_str(),
                std::string(faultName(options_.fault)).c_str());
    std::fflush(stdout);
  }
}

// True if the whole delay passed, false if the server is stopping. The wait releases the mutex, so
// other requests are still counted meanwhile. The predicate covers spurious wake-ups and a stop
// that came before the wait.
bool PromoServer::waitOrStop(double seconds) {
  std::unique_lock lock(mutex_);
  return !stopping_.wait_for(lock, std::chrono::duration<double>(seconds),
                             [this] { return stopped_; });
}

void PromoServer::answer(httplib::Response& res, const std::string& body, const char* type,
                         bool feed) {
  // Under a scope other than All, the comparison matches when both sides agree: Pictures with feed
  // false is false == false, so the fault applies; Pictures with feed true does not match.
  const bool applies =
      options_.scope == FaultScope::All || (options_.scope == FaultScope::Feeds) == feed;
  const Fault fault = applies ? options_.fault : Fault::None;
  switch (fault) {
    case Fault::Slow:
      if (!waitOrStop(options_.delaySeconds)) {
        res.status = 503;  // the server is ending
        return;
      }
      res.set_content(body, type);
      return;
    case Fault::Status500:
      res.status = 500;
      res.set_content("server error", "text/plain");
      return;
    case Fault::Status404:
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    case Fault::Short:
      // The announced length is that of the half: a 1000-byte body goes out as a complete 500-byte
      // answer. Under Drop the same body is announced as 1000 bytes.
      res.set_content(body.substr(0, body.size() / 2), type);
      return;
    case Fault::Huge: {
      const size_t total = feed ? kHugeFeedBytes : kHugePictureBytes;
      // The provider runs after this function has returned, so it shares ownership of the filler.
      // The body is repeated up to at least one chunk: 300 bytes take 55 copies, 16500 bytes.
      auto filler = std::make_shared<std::string>(body);
      while (filler->size() < kChunkBytes) *filler += body;
      res.set_chunked_content_provider(
          type, [filler, total](size_t offset, httplib::DataSink& sink) {
            if (offset >= total) {
              sink.done();
              return true;
            }
            // Every call sends from the filler's start, and min() trims the last one: a feed's
            // 102400 bytes go out as six chunks of 16384 and one of 4096.
            return sink.write(filler->data(), std::min(kChunkBytes, total - offset));
          });
      return;
    }
    case Fault::Garbage:
      // Both sizes are below the game's bounds, so the content is what's wrong here and not the
      // length.
      res.set_content(garbage(feed ? 4096 : 65536), "application/octet-stream");
      return;
    case Fault::Drop: {
      auto whole = std::make_shared<std::string>(body);
      res.set_content_provider(whole->size(), type,
                               [whole](size_t offset, size_t, httplib::DataSink& sink) {
                                 // The first call, at offset 0, sends half; the next has a larger
                                 // offset, and returning false makes the library drop the
                                 // connection.
                                 if (offset > 0) return false;  // hang up halfway
                                 return sink.write(whole->data(), whole->size() / 2);
                               });
      return;
    }
    case Fault::NotPng:
      if (!feed) {
        res.set_content("<html><body>Not a picture</body></html>", "text/html");
        return;
      }
      // Feeds leave the switch here and are sent unchanged.
      break;
    case Fault::None:
    case Fault::Down:
      break;
  }
  res.set_content(body, type);
}

// Requests are counted before they are answered, so one still held by the slow fault already shows
// in requestsFor(). The handlers capture this, so the object must outlive the server thread.
void PromoServer::addRoutes() {
  http_.Get(tumbleberry::kRulesFeedPath,
            [this](const httplib::Request& req, httplib::Response& res) {
              count(req);
              answer(res, rules_, "text/plain", true);
            });
  http_.Get(tumbleberry::kExitFeedPath,
            [this](const httplib::Request& req, httplib::Response& res) {
              count(req);
              answer(res, exit_, "text/xml", true);
            });
  // The captured name is letters plus ".png" and is looked up in the loaded map, never on disk. An
  // unknown name gets a plain 404 whatever the fault.
  http_.Get(std::string(kPicturePath) + R"(([A-Za-z]+\.png))",
            [this](const httplib::Request& req, httplib::Response& res) {
              count(req);
              auto it = pictures_.find(req.matches[1]);
              if (it == pictures_.end()) {
                res.status = 404;
                res.set_content("no such picture", "text/plain");
                return;
              }
              answer(res, it->second, "image/png", false);
            });
}

// The down fault: the port is taken but nobody listens, so connecting is refused.
bool PromoServer::bindOnly() {
  downSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(options_.port));
  socklen_t len = sizeof a;
  if (downSocket_ < 0 || ::bind(downSocket_, reinterpret_cast<sockaddr*>(&a), len) != 0 ||
      ::getsockname(downSocket_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    return false;
  }
  port_ = ntohs(a.sin_port);
  return true;
}

int PromoServer::start(std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return 0;
  };
  namespace apps = assets::promotion;
  // Read before any port is bound, and under the Down fault as well, so missing pictures are
  // reported in every mode.
  for (const char* file : {apps::kExitSheetFile, apps::kNewAppsSheetFile, apps::kPromotionFile}) {
    std::string bytes;
    const std::string path = options_.pictureDir + "/" + file;
    if (!readFile(path, bytes)) return fail("cannot read " + path + " (build the assets first)");
    pictures_[file] = std::move(bytes);
  }
  if (options_.fault == Fault::Down) {
    if (!bindOnly()) return fail("cannot bind a port on 127.0.0.1");
  } else {
    http_.set_keep_alive_max_count(1);  // no idle connection holds stop() up
    // The feeds and pictures are public: a game in a web page of any origin may read them.
    http_.set_default_headers({{"Access-Control-Allow-Origin", "*"}});
    // Both ways of binding end in a value of 0 or less on failure, so one test below covers them.
    port_ = options_.port == 0
                ? http_.bind_to_any_port("127.0.0.1")
                : (http_.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (port_ <= 0) return fail("cannot listen on 127.0.0.1");
  }
  // The address contains port_, so the feeds can't be built before the port is bound.
  const std::string base = baseUrl();
  rules_ = options_.rulesTemplate.empty() ? sampleRulesFeed(base)
                                          : fromTemplate(options_.rulesTemplate, base);
  exit_ = options_.exitTemplate.empty() ? sampleExitFeed(base)
                                        : fromTemplate(options_.exitTemplate, base);
  if (options_.fault != Fault::Down) {
    addRoutes();
    // listen_after_bind() blocks until the server is stopped, hence the thread.
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    // stop() does nothing to a server that is not running yet, so wait until it is.
    for (int i = 0; i < 2000 && !http_.is_running(); ++i) {
      // The wait is bounded: 2000 turns of 1 ms, about two seconds.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return port_;
}

void PromoServer::stop() {
  {
    std::lock_guard lock(mutex_);
    // Makes a second call harmless, such as the destructor's after an explicit stop().
    if (stopped_) return;
    stopped_ = true;
  }
  // Must come before the join: a handler asleep in waitOrStop() would otherwise hold the server
  // thread up for the rest of its delay.
  stopping_.notify_all();
  // Not joinable under the Down fault or when start() failed, as no thread was started then.
  if (thread_.joinable()) {
    http_.stop();
    thread_.join();
  }
  if (downSocket_ >= 0) ::close(downSocket_);
  downSocket_ = -1;
}

}  // namespace promoserver
