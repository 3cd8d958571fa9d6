#pragma once
// The sample promotion server: the start-rules feed, the exit feed and their three pictures
// over HTTP on 127.0.0.1, on a port of its own choosing, with one fault per run if asked.
// Used by the promo-server program and, in-process, by the tests.

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "tools/promo-server/Fault.h"

namespace promoserver {

struct ServerOptions {
  Fault fault = Fault::None;
  FaultScope scope = FaultScope::All;
  double delaySeconds = 40;   // the slow fault's wait: longer than every time-out of the game
  std::string pictureDir;     // exitApps.png, newApps.png and promotion.png
  std::string rulesTemplate;  // empty: the sample rules; "{base}" is the server's address
  std::string exitTemplate;   // empty: the sample exit feed
  int port = 0;               // 0: any free port
  bool logRequests = false;   // one line per request on standard output
};

class PromoServer {
 public:
  explicit PromoServer(ServerOptions options);
  ~PromoServer();
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  // Reads the pictures, binds the port and serves on a thread of its own. Returns the port,
  // or 0 with the reason in `error`.
  int start(std::string* error);
  // Ends at once, answers that are waiting (the slow fault) included.
  void stop();

  int port() const { return port_; }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // How many requests for `path` came in.
  int requestsFor(const std::string& path) const;

 private:
  void addRoutes();
  void answer(httplib::Response& res, const std::string& body, const char* type, bool feed);
  void count(const httplib::Request& req);
  bool waitOrStop(double seconds);
  bool bindOnly();

  ServerOptions options_;
  httplib::Server http_;
  std::thread thread_;
  int port_ = 0;
  int downSocket_ = -1;
  std::map<std::string, std::string> pictures_;  // file name -> PNG bytes
  std::string rules_, exit_;

  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::map<std::string, int> requests_;
};

}  // namespace promoserver
