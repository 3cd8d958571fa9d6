#pragma once
// The network thread: runs every transfer side by side (libcurl's multi interface) and
// publishes each result in its Transfer. The main thread only starts and cancels, which
// never wait for the network; a cancelled transfer ends without a result, and its partial
// file is removed.

#include <chrono>
#include <functional>
#include <memory>

namespace engine::net {

class Transfer;

class TransferWorker {
 public:
  // Started on first use; stopped (transfers abandoned, the thread joined) when the process
  // ends.
  static TransferWorker& shared();
  // True once the process has begun to end and the thread is gone: start and cancel must
  // not be called any more.
  static bool stopped();
  ~TransferWorker();
  TransferWorker(const TransferWorker&) = delete;
  TransferWorker& operator=(const TransferWorker&) = delete;

  void start(std::shared_ptr<Transfer> transfer);
  void cancel(std::shared_ptr<Transfer> transfer);

  // Blocks until `done()` is true or `deadline` passes, checking again each time a transfer
  // finishes. Only virtual-time runs wait like this (see Pacing.h).
  void waitUntil(std::chrono::steady_clock::time_point deadline, const std::function<bool()>& done);

 private:
  TransferWorker();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
