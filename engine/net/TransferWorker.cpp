/*
 * Runs all transfers on one thread around a curl multi handle. start() and cancel() only append a
 * command under the mutex and wake the thread; run() takes the commands in order, lets curl work,
 * and passes each ended transfer to end(), which settles its file and publishes the result.
 * publish() also signals waitUntil(). The destructor must stop and join the thread before it frees
 * the multi handle.
 */
#include "engine/net/TransferWorker.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Transfer.h"

namespace engine::net {

namespace {

// Kept outside the worker, so stopped() can still be asked after the static worker is destroyed.
std::atomic<bool> gStopped{false};

// The lower bound matters because curl reads 0 as "use the default" or "no limit": 0 seconds
// becomes 1 ms, 2.5 becomes 2500, and anything above an hour becomes 3600000.
long milliseconds(double seconds) {
  return static_cast<long>(std::clamp(seconds, 0.001, 3600.0) * 1000.0);
}

// One transfer as libcurl runs it; network thread only.
struct Active {
  std::shared_ptr<Transfer> transfer;
  CURL* easy = nullptr;
  // Null for a transfer kept in memory, whose bytes go to `body`.
  std::FILE* file = nullptr;
  std::string partPath;
  std::string body;
  size_t bytes = 0;
  // This and writeFailed record why onBody() stopped the transfer, as curl reports the same write
  // error for both.
  bool overflow = false;
  bool writeFailed = false;
  char errors[CURL_ERROR_SIZE] = {};

  ~Active() {
    if (easy) curl_easy_cleanup(easy);
    if (file) std::fclose(file);
  }
  void discardFile() {
    if (file) std::fclose(file);
    file = nullptr;
    // An empty partPath means there is no file of ours to delete.
    if (!partPath.empty()) std::remove(partPath.c_str());
  }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* a = static_cast<Active*>(user);
  const size_t n = size * count;
  // Tested before anything is stored, so a body of exactly maxBytes passes: with a limit of 65536
  // and 65000 bytes held, a block of 536 is taken and one of 537 ends the transfer.
  if (a->bytes + n > a->transfer->order.maxBytes) {
    a->overflow = true;
    return 0;  // anything but n ends the transfer
  }
  if (a->file) {
    if (std::fwrite(data, 1, n, a->file) != n) {
      a->writeFailed = true;
      return 0;
    }
  } else {
    a->body.append(data, n);
  }
  a->bytes += n;
  return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  // curl passes the total first, setProgress() takes it second. The total is 0 while the length is
  // unknown.
  static_cast<Active*>(user)->transfer->setProgress(now, total);
  return 0;
}

std::string curlError(const Active& a, CURLcode code) {
  // Our own reasons come before curl's texts, which would only speak of a failed write.
  if (a.overflow || code == CURLE_FILESIZE_EXCEEDED) {
    return "the body is larger than " + std::to_string(a.transfer->order.maxBytes) + " bytes";
  }
  if (a.writeFailed) return "cannot write " + a.partPath;
  return a.errors[0] ? std::string(a.errors) : std::string(curl_easy_strerror(code));
}

}  // namespace

struct TransferWorker::Impl {
  struct Command {
    bool start;  // false: cancel
    std::shared_ptr<Transfer> transfer;
  };

  std::mutex mutex;
  std::condition_variable finishedSignal;
  std::vector<Command> commands;
  bool stopping = false;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Active>> active;  // network thread only
  std::thread thread;

  void run();
  void begin(std::shared_ptr<Transfer> transfer);
  void end(Active& a, CURLcode code);
  void abandon(const Transfer* transfer);
  void publish(Transfer& transfer, TransferResult result);
  bool configure(Active& a);
};

// finish() does not take the mutex. Without the empty lock, a waiter that had just found done()
// false could miss the signal and sleep until its deadline.
void TransferWorker::Impl::publish(Transfer& transfer, TransferResult result) {
  transfer.finish(std::move(result));
  { std::lock_guard lock(mutex); }  // a waiter is either before its check or in wait()
  finishedSignal.notify_all();
}

bool TransferWorker::Impl::configure(Active& a) {
  const TransferOrder& s = a.transfer->order;
  CURL* e = a.easy;
  // This result and those of the two scheme limits decide `ok`; begin() does not run a transfer
  // without them.
  bool ok = curl_easy_setopt(e, CURLOPT_URL, s.url.c_str()) == CURLE_OK;
  // Only the web: a feed naming file:// or another scheme gets nothing, redirects included.
  ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, s.maxRedirects)));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(s.connectTimeout));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(s.totalTimeout));
  // Keeps curl from using signals for time-outs, which does not go with several threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // A cancelled look-up is left to finish on its own thread instead of being waited for.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  // Fails early when the server announces a longer body; onBody() still counts for answers that
  // announce no length.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
  // curl keeps this address, so an Active must not move; the vector holds it by unique_ptr for
  // that reason.
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &a);
  // onProgress() is called only with this set to 0.
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &a);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, a.errors);
  return ok;
}

// Each way out either adds the transfer to `active` or publishes an error, so its owner hears of a
// failed start too.
void TransferWorker::Impl::begin(std::shared_ptr<Transfer> transfer) {
  auto a = std::make_unique<Active>();
  a->transfer = std::move(transfer);
  const TransferOrder& s = a->transfer->order;
  if (!s.filePath.empty()) {
    a->partPath = s.filePath + ".part";
    // "wb" empties a part file left by an earlier run.
    a->file = std::fopen(a->partPath.c_str(), "wb");
    if (!a->file) {
      const std::string why = std::strerror(errno);
      a->partPath.clear();  // not ours to remove
      publish(*a->transfer, {0, {}, 0, "cannot write " + s.filePath + ".part: " + why});
      return;
    }
  }
  a->easy = curl_easy_init();
  if (!a->easy || !configure(*a) || curl_multi_add_handle(multi, a->easy) != CURLM_OK) {
    a->discardFile();
    publish(*a->transfer, {0, {}, 0, "the transfer could not be set up"});
    return;
  }
  active.push_back(std::move(a));
}

// The caller has already taken `a` out of `active`. Each file step runs only while r.error is
// empty, so the first failure is the one reported, and the check sees only a fully written file
// that came with status 200. A 404 for a file gives "status 404" and removes the part; in memory
// it is a completed transfer.
void TransferWorker::Impl::end(Active& a, CURLcode code) {
  long status = 0;
  curl_easy_getinfo(a.easy, CURLINFO_RESPONSE_CODE, &status);
  TransferResult r;
  r.status = static_cast<int>(status);
  r.bytes = a.bytes;
  if (code != CURLE_OK) r.error = curlError(a, code);
  if (a.file) {
    std::FILE* f = a.file;
    // Cleared so that the destructor does not close the file a second time.
    a.file = nullptr;
    // The bytes are forced to disk before the rename, so a crash cannot leave the final name on a
    // half-written file.
    const bool flushed = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    const std::string& path = a.transfer->order.filePath;
    std::string why;
    if (r.error.empty() && (!flushed || !closed)) r.error = "cannot write " + a.partPath;
    if (r.error.empty() && status != 200) r.error = "status " + std::to_string(status);
    if (r.error.empty() && a.transfer->order.check && !a.transfer->order.check(a.partPath, why)) {
      r.error = "refused: " + why;
    }
    if (r.error.empty() && std::rename(a.partPath.c_str(), path.c_str()) != 0) {
      r.error = "cannot rename to " + path + ": " + std::strerror(errno);
    }
    if (!r.error.empty()) std::remove(a.partPath.c_str());
  } else {
    r.body = std::move(a.body);
  }
  curl_multi_remove_handle(multi, a.easy);
  a.transfer->setProgress(static_cast<int64_t>(a.bytes), a.transfer->expected());
  // Comes last, because the main thread may read the result as soon as it is published.
  publish(*a.transfer, std::move(r));
}

void TransferWorker::Impl::abandon(const Transfer* transfer) {
  auto it = std::find_if(active.begin(), active.end(),
                         [transfer](const auto& a) { return a->transfer.get() == transfer; });
  if (it == active.end()) return;  // already ended
  // Detached first, so curl writes nothing more to the file being closed.
  curl_multi_remove_handle(multi, (*it)->easy);
  (*it)->discardFile();
  active.erase(it);
}

void TransferWorker::Impl::run() {
  for (;;) {
    std::vector<Command> batch;
    {
      std::lock_guard lock(mutex);
      if (stopping) break;
      // Swapping keeps the lock short: files and curl are handled without it, and start() is not
      // held up.
      batch.swap(commands);
    }
    // Order counts: a start and a cancel of one transfer taken together begin it and then abandon
    // it.
    for (Command& c : batch) {
      if (c.start) {
        begin(std::move(c.transfer));
      } else {
        abandon(c.transfer.get());
      }
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      CURL* easy = m->easy_handle;
      // Copied out now, since the message is no longer valid once end() removes the handle.
      const CURLcode code = m->data.result;
      auto it = std::find_if(active.begin(), active.end(),
                             [easy](const auto& a) { return a->easy == easy; });
      if (it == active.end()) continue;
      std::unique_ptr<Active> done = std::move(*it);
      active.erase(it);
      end(*done, code);
    }
    // Sleeps until a socket is ready, a curl timer is due, a wake-up comes or a second passes. A
    // wake-up sent before the call makes it return at once, so a command queued since the swap is
    // not left waiting.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // On shutdown the remaining transfers lose their part files and get no result.
  for (auto& a : active) {
    curl_multi_remove_handle(multi, a->easy);
    a->discardFile();
  }
  active.clear();
}

bool TransferWorker::stopped() {
  return gStopped.load();
}

TransferWorker& TransferWorker::shared() {
  static TransferWorker worker;
  return worker;
}

TransferWorker::TransferWorker() : impl_(std::make_unique<Impl>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  impl_->multi = curl_multi_init();
  // Started last, as run() uses `multi` at once.
  impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

TransferWorker::~TransferWorker() {
  gStopped.store(true);
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  curl_multi_wakeup(impl_->multi);
  impl_->thread.join();
  curl_multi_cleanup(impl_->multi);
}

void TransferWorker::start(std::shared_ptr<Transfer> transfer) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->commands.push_back({true, std::move(transfer)});
  }
  curl_multi_wakeup(impl_->multi);
}

void TransferWorker::cancel(std::shared_ptr<Transfer> transfer) {
  {
    std::lock_guard lock(impl_->mutex);
    // The queued pointer keeps the transfer alive, so abandon() cannot match a new one at a reused
    // address.
    impl_->commands.push_back({false, std::move(transfer)});
  }
  curl_multi_wakeup(impl_->multi);
}

void TransferWorker::waitUntil(std::chrono::steady_clock::time_point deadline,
                               const std::function<bool()>& done) {
  std::unique_lock lock(impl_->mutex);
  // `done` runs with the mutex held, so it must not call start() or cancel(), which lock it too.
  impl_->finishedSignal.wait_until(lock, deadline, done);
}

}  // namespace engine::net
