// The network in a web page: the browser's fetch (net.js) in place of libcurl's thread,
// behind the same TransferWorker. The browser calls back between frames with each transfer's
// progress and end; files are written into the page's file system here, as the desktop's
// thread writes them, and so are their checks. What fetch cannot be told, it does its way:
// connecting and the whole transfer share the time-outs, redirects follow the browser's limit
// (Address has checked the first address; the last one is checked here), and a server
// of another origin must allow the page to read it (CORS).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "engine/net/Address.h"
#include "engine/net/Transfer.h"
#include "engine/net/TransferWorker.h"

extern "C" {
void tb_net_init(void (*progress)(int, double, double), void (*done)(int, int, const char*));
void tb_net_start(int id, const char* url, double maxBytes, double connectTimeoutMs,
                  double totalTimeoutMs);
void tb_net_cancel(int id);
int tb_net_body_size(int id);
void tb_net_copy_body(int id, char* into);
void tb_net_forget(int id);
const char* tb_net_final_url(int id);
void tb_net_yield();
double tb_net_now_ms();
}

namespace engine::net {

namespace {

// The transfers under way, by the page's number for them.
struct Registry {
  std::unordered_map<int, std::shared_ptr<Transfer>> active;
  int nextId = 1;
};
Registry* gImpl = nullptr;

std::shared_ptr<Transfer> take(int id) {
  auto it = gImpl->active.find(id);
  if (it == gImpl->active.end()) return nullptr;  // cancelled
  std::shared_ptr<Transfer> t = std::move(it->second);
  gImpl->active.erase(it);
  return t;
}

std::string writeFile(const std::string& path, const std::string& body) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return "cannot write " + path + ": " + std::strerror(errno);
  const bool written = std::fwrite(body.data(), 1, body.size(), f) == body.size();
  const bool closed = std::fclose(f) == 0;
  return written && closed ? std::string() : "cannot write " + path;
}

// The file half of a download: the part file, the status and the check, then the rename.
void storeFile(const Transfer& t, const std::string& body, TransferResult& r) {
  const std::string& path = t.order.filePath;
  const std::string part = path + ".part";
  if (r.error.empty()) r.error = writeFile(part, body);
  std::string why;
  if (r.error.empty() && r.status != 200) r.error = "status " + std::to_string(r.status);
  if (r.error.empty() && t.order.check && !t.order.check(part, why)) r.error = "refused: " + why;
  if (r.error.empty() && std::rename(part.c_str(), path.c_str()) != 0) {
    r.error = "cannot rename to " + path + ": " + std::strerror(errno);
  }
  if (!r.error.empty()) std::remove(part.c_str());
}

void onProgress(int id, double received, double expected) {
  if (auto it = gImpl->active.find(id); it != gImpl->active.end()) {
    it->second->setProgress(static_cast<int64_t>(received), static_cast<int64_t>(expected));
  }
}

void onDone(int id, int status, const char* error) {
  std::shared_ptr<Transfer> t = take(id);
  if (!t) {
    tb_net_forget(id);
    return;
  }
  TransferResult r;
  r.status = status;
  r.error = error ? error : "";
  if (r.error.empty() && !isFetchableAddress(tb_net_final_url(id))) {
    r.error = "redirected to an address that is not http or https";
  }
  std::string body(static_cast<size_t>(tb_net_body_size(id)), '\0');
  if (!body.empty()) tb_net_copy_body(id, body.data());
  tb_net_forget(id);
  r.bytes = body.size();
  if (t->order.filePath.empty()) {
    r.body = std::move(body);
  } else {
    storeFile(*t, body, r);
  }
  t->setProgress(static_cast<int64_t>(r.bytes), t->expected());
  t->finish(std::move(r));
}

}  // namespace

struct TransferWorker::Impl : Registry {};

TransferWorker& TransferWorker::shared() {
  static TransferWorker worker;
  return worker;
}

// The page's network lives as long as the page.
bool TransferWorker::stopped() {
  return false;
}

TransferWorker::TransferWorker() : impl_(std::make_unique<Impl>()) {
  gImpl = impl_.get();
  tb_net_init(onProgress, onDone);
}

TransferWorker::~TransferWorker() {
  for (auto& [id, transfer] : impl_->active) tb_net_cancel(id);
  gImpl = nullptr;
}

void TransferWorker::start(std::shared_ptr<Transfer> transfer) {
  const int id = impl_->nextId++;
  const TransferOrder& o = transfer->order;
  impl_->active.emplace(id, transfer);
  tb_net_start(id, o.url.c_str(), static_cast<double>(o.maxBytes), o.connectTimeout * 1000.0,
               o.totalTimeout * 1000.0);
}

void TransferWorker::cancel(std::shared_ptr<Transfer> transfer) {
  for (auto it = impl_->active.begin(); it != impl_->active.end(); ++it) {
    if (it->second != transfer) continue;
    tb_net_cancel(it->first);
    impl_->active.erase(it);
    return;
  }
}

// The page cannot block: it hands the browser its turn until the transfers are done or the
// deadline has passed (a scripted run only: the page suspends the game meanwhile, see
// docs/web.md).
void TransferWorker::waitUntil(std::chrono::steady_clock::time_point deadline,
                               const std::function<bool()>& done) {
  const double left =
      std::chrono::duration<double, std::milli>(deadline - std::chrono::steady_clock::now())
          .count();
  const double end = tb_net_now_ms() + left;
  while (!done() && tb_net_now_ms() < end) tb_net_yield();
}

}  // namespace engine::net
