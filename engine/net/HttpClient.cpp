/*
 * Wraps each request in a memory transfer and queues it at the shared delivery pump, with this
 * client as the owner. When the transfer ends, the pump runs the stored closure, and deliver()
 * builds the response, traces and logs it and calls the handler. The closures hold a bare `this`,
 * so the destructor cancels whatever is still queued.
 */
#include "engine/net/HttpClient.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/net/Address.h"
#include "engine/net/DeliveryPump.h"

namespace engine::net {

namespace {
// Gives the pointer itself by reference, so getInstance() can fill the slot and destroyInstance()
// can empty it for a new client later.
HttpClient*& sharedClient() {
  static HttpClient* client = nullptr;  // never destroyed at exit: no frame runs then
  return client;
}
}  // namespace

HttpClient* HttpClient::getInstance() {
  HttpClient*& c = sharedClient();
  if (!c) c = new HttpClient;
  return c;
}

void HttpClient::destroyInstance() {
  HttpClient*& c = sharedClient();
  delete c;
  c = nullptr;
}

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {}

HttpClient::~HttpClient() {
  DeliveryPump::shared().cancelAll(this);
}

void HttpClient::setTimeoutForConnect(double seconds) {
  connectTimeout_ = seconds;
}

size_t HttpClient::pendingCount() const {
  return DeliveryPump::shared().count(this);
}

void HttpClient::send(HttpRequest request) {
  TransferOrder order;
  order.url = request.url;
  order.maxBytes = limits_.maxBodyBytes;
  order.totalTimeout = limits_.totalTimeout;
  order.maxRedirects = limits_.maxRedirects;
  auto transfer = std::make_shared<Transfer>(std::move(order));
  std::string why;
  // A refused address ends the transfer here, but its handler still runs from the pump and not
  // inside send().
  if (!isFetchableAddress(request.url, &why)) transfer->finish({0, {}, 0, why});

  DeliveryPump::Entry entry;
  entry.owner = this;
  entry.transfer = std::move(transfer);
  entry.prepare = [this](TransferOrder& s) { s.connectTimeout = connectTimeout_; };
  // The request is moved last, after its address has been copied and checked; the closure then
  // keeps the tag and handler until delivery.
  entry.deliver = [this, request = std::move(request)](const Transfer& t) {
    deliver(request, t.result());
  };
  DeliveryPump::shared().add(std::move(entry));
}

void HttpClient::deliver(const HttpRequest& request, const TransferResult& result) {
  HttpResponse response{request.tag, request.url, result.status, result.body, result.error};
  trace::emit("http", {{"tag", response.tag},
                       {"status", response.status},
                       {"bytes", static_cast<long long>(response.body.size())}});
  // succeeded() says only that a complete answer came. A 404 has an empty error and is logged by
  // the second branch as "status 404"; a time-out has an error and takes the first.
  if (!response.succeeded()) {
    log::warning("http '" + request.tag + "' " + request.url + ": " + response.error);
  } else if (response.status != 200) {
    log::warning("http '" + request.tag + "' " + request.url + ": status " +
                 std::to_string(response.status));
  }
  // The handler may destroy this client; nothing of it is touched afterwards.
  if (request.onResponse) request.onResponse(this, response);
}

}  // namespace engine::net
