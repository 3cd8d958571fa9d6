#pragma once
// One transfer: what to fetch, within which bounds, and its result. Made on the main thread,
// handed to the network thread, and read back on the main thread once finished() is true
// (the network thread writes the result before it raises that flag, and never after).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine::net {

// Looks at a downloaded file before it is renamed into place (on the network thread, so it
// must touch nothing but the file). False refuses the file; `why` says what is wrong.
using FileCheck = std::function<bool(const std::string& path, std::string& why)>;

struct TransferOrder {
  std::string url;
  // Empty: the body is kept in memory. Otherwise it is written to filePath + ".part" and
  // renamed to filePath only when it is complete, came with status 200 and passes `check`.
  std::string filePath;
  size_t maxBytes = 64 * 1024;  // a longer body fails the transfer
  double connectTimeout = 10;   // seconds to look up the host and connect
  double totalTimeout = 10;     // seconds for the whole transfer
  int maxRedirects = 3;
  FileCheck check;
};

struct TransferResult {
  int status = 0;     // the HTTP status code; 0 when no answer came
  std::string body;   // memory transfers only
  size_t bytes = 0;   // bytes of body received
  std::string error;  // empty: the transfer completed (whatever its status)
};

class Transfer {
 public:
  explicit Transfer(TransferOrder o) : order(std::move(o)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The main thread's until the transfer starts, then the network thread's (read only).
  TransferOrder order;

  // Publishes the result; called once, by whoever ends the transfer.
  void finish(TransferResult result);
  bool finished() const { return finished_.load(std::memory_order_acquire); }
  // Only after finished().
  const TransferResult& result() const { return result_; }

  // Progress, from the network thread; any thread may read it.
  void setProgress(int64_t received, int64_t expected);
  int64_t received() const { return received_.load(std::memory_order_relaxed); }
  int64_t expected() const { return expected_.load(std::memory_order_relaxed); }

 private:
  TransferResult result_;
  std::atomic<bool> finished_{false};
  std::atomic<int64_t> received_{0};
  std::atomic<int64_t> expected_{0};
};

}  // namespace engine::net
