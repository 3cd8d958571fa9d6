#pragma once
// HTTP GET requests with a tag, answered on the main thread by a call-back that gets the
// status code and the body. Bounded: a body longer than the client's limit (64 KiB unless
// set otherwise) fails the request, redirects are limited, and both connecting and the whole
// transfer have time-outs. http:// and https:// only (the system's certificates).
//
//   HttpClient::getInstance()->send({url, "feed", [](HttpClient*, const HttpResponse& r) {
//     if (r.succeeded() && r.status == 200) use(r.body);
//   }});
//
// A request starts at the start of the next frame, with the client's connection time-out as
// it stands then. Destroying a client (destroyInstance for the shared one) ends its requests
// under way: none of their handlers runs, and nothing waits for the network.

#include <cstddef>
#include <functional>
#include <string>

namespace engine::net {

struct TransferResult;

struct HttpResponse {
  std::string tag;
  std::string url;
  int status = 0;     // the HTTP status code; 0 when no answer came
  std::string body;   // as received (any bytes), at most the client's limit
  std::string error;  // why no complete answer came (refused address, time-out, too long)
  bool succeeded() const { return error.empty(); }
};

class HttpClient;
using ResponseHandler = std::function<void(HttpClient* client, const HttpResponse& response)>;

struct HttpRequest {
  std::string url;
  std::string tag;             // handed back in the response and the trace
  ResponseHandler onResponse;  // may be empty
};

struct HttpLimits {
  size_t maxBodyBytes = 64 * 1024;
  double totalTimeout = 10;  // seconds for the whole request
  int maxRedirects = 3;
};

class HttpClient {
 public:
  static constexpr double kDefaultConnectTimeout = 10;  // seconds

  // The shared client, made on first use (again after destroyInstance).
  static HttpClient* getInstance();
  // Ends the shared client and every request it has under way, without call-backs.
  static void destroyInstance();

  explicit HttpClient(HttpLimits limits = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void send(HttpRequest request);
  // Seconds to look up the host and connect, for requests that have not started yet.
  void setTimeoutForConnect(double seconds);
  double getTimeoutForConnect() const { return connectTimeout_; }
  // Requests sent whose handler has not run yet.
  size_t pendingCount() const;
  const HttpLimits& limits() const { return limits_; }

 private:
  void deliver(const HttpRequest& request, const TransferResult& result);

  HttpLimits limits_;
  double connectTimeout_ = kDefaultConnectTimeout;
};

}  // namespace engine::net
