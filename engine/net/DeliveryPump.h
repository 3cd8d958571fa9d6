#pragma once
// The main thread's side of the network: hands transfers to the network thread and their
// results back to their owners. It runs as a task of the director's task queue, once a frame
// and only while some transfer is queued or under way, so every call-back of the network
// arrives on the main thread at the start of a frame, never in the middle of one.
//
// Its work in a frame:
//   1. transfers queued since the last run start, with their owner's settings as they stand
//      now (so a time-out set just after a send applies to it);
//   2. in a virtual-clock run, the frame waits for transfers under way (Pacing.h);
//   3. finished transfers are delivered, in the order they were queued;
//   4. transfers still under way report progress, if any arrived.
// A transfer refused before it starts (a bad address) is delivered the same way, one frame on.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/net/Transfer.h"

namespace engine::net {

class DeliveryPump {
 public:
  struct Entry {
    const void* owner = nullptr;  // for cancelAll and count
    std::shared_ptr<Transfer> transfer;
    std::function<void(TransferOrder&)> prepare;    // optional: fills in settings at the start
    std::function<void(const Transfer&)> progress;  // optional: more bytes arrived
    std::function<void(const Transfer&)> deliver;   // the transfer finished
  };

  // Main thread only; lives until the process ends.
  static DeliveryPump& shared();

  void add(Entry entry);
  // Ends every transfer of `owner`: none of its call-backs runs again. Never waits.
  void cancelAll(const void* owner);
  size_t count(const void* owner) const;
  size_t count() const { return tracked_.size(); }

  void setVirtualClock(bool on) { virtualClock_ = on; }
  bool virtualClock() const { return virtualClock_; }

  // One frame's work (the posted task runs it; benchmarks call it directly).
  void runFrame();

 private:
  struct Tracked {
    uint64_t seq = 0;
    Entry entry;
    bool started = false;
    std::chrono::steady_clock::time_point startReal;
    double startVirtual = 0;
    int64_t reportedProgress = -1;
  };
  struct Ticket;

  DeliveryPump() = default;
  void post();
  void startQueued(double now);
  void holdForTransfers(double now);
  void deliverFinished();
  void reportProgress();
  Tracked* find(uint64_t seq);

  std::vector<Tracked> tracked_;  // in the order queued
  uint64_t nextSeq_ = 1;
  bool virtualClock_ = false;
  bool posted_ = false;
  uint64_t generation_ = 0;
};

}  // namespace engine::net
