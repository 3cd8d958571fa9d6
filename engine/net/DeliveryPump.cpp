/*
 * Runs network transfers in step with the director's frames and calls their owners back from its
 * task queue. add() only records an entry; runFrame() later starts it on the TransferWorker,
 * delivers it once finished, reports progress on the rest and posts itself again while entries
 * remain. Under a virtual clock it also waits in real time, so that game time does not outrun the
 * network. Call-backs may add or cancel entries, so the loops that make them hold sequence numbers
 * rather than pointers into tracked_.
 */
#include "engine/net/DeliveryPump.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/net/Pacing.h"  // kVirtualClockGrace
#include "engine/net/TransferWorker.h"

namespace engine::net {

using Clock = std::chrono::steady_clock;

// Posted with the task; if the task queue dies with the task unrun (its director was
// destroyed), the ticket's end lets the next add() post again.
struct DeliveryPump::Ticket {
  DeliveryPump* pump;
  uint64_t generation;
  ~Ticket() {
    if (pump->generation_ == generation) pump->posted_ = false;
  }
};

DeliveryPump& DeliveryPump::shared() {
  static DeliveryPump* pump = new DeliveryPump;  // outlives every owner, even at exit
  return *pump;
}

void DeliveryPump::add(Entry entry) {
  Tracked t;
  // Unlike a position in tracked_, this number still names the same entry after others are erased.
  t.seq = nextSeq_++;
  t.entry = std::move(entry);
  tracked_.push_back(std::move(t));
  post();
}

void DeliveryPump::cancelAll(const void* owner) {
  std::vector<Tracked> ending;
  // Stable, so the other owners' entries keep the order in which they are started and delivered.
  auto it = std::stable_partition(tracked_.begin(), tracked_.end(),
                                  [owner](const Tracked& t) { return t.entry.owner != owner; });
  std::move(it, tracked_.end(), std::back_inserter(ending));
  tracked_.erase(it, tracked_.end());
  if (TransferWorker::stopped()) return;
  for (Tracked& t : ending) {
    // Entries leave tracked_ in either case, so their deliver is not called; only a running
    // transfer needs the worker told.
    if (t.started && !t.entry.transfer->finished())
      TransferWorker::shared().cancel(t.entry.transfer);
  }
}

size_t DeliveryPump::count(const void* owner) const {
  return static_cast<size_t>(
      std::count_if(tracked_.begin(), tracked_.end(),
                    [owner](const Tracked& t) { return t.entry.owner == owner; }));
}

void DeliveryPump::post() {
  if (posted_ || tracked_.empty()) return;
  Director* director = Director::tryInstance();
  if (!director) return;  // nothing runs frames; the next add() tries again
  posted_ = true;
  auto ticket = std::make_shared<Ticket>(Ticket{this, ++generation_});
  director->taskQueue().post([ticket] { ticket->pump->runFrame(); });
}

void DeliveryPump::runFrame() {
  posted_ = false;
  ++generation_;
  const Director* director = Director::tryInstance();
  const double now = director ? director->getTotalTime() : 0;
  startQueued(now);
  if (virtualClock_) holdForTransfers(now);
  // Delivery goes first, so progress is reported only for transfers still tracked.
  deliverFinished();
  reportProgress();
  post();
}

void DeliveryPump::startQueued(double now) {
  for (Tracked& t : tracked_) {
    if (t.started) continue;
    // Set even for a transfer that is already finished or refused, because deliverFinished()
    // passes over entries not started.
    t.started = true;
    t.startReal = Clock::now();
    t.startVirtual = now;
    if (t.entry.transfer->finished() || TransferWorker::stopped()) continue;  // refused early
    // Runs just before the worker gets the transfer, not when it was added.
    if (t.entry.prepare) t.entry.prepare(t.entry.transfer->order);
    TransferWorker::shared().start(t.entry.transfer);
  }
}

void DeliveryPump::holdForTransfers(double now) {
  auto deadlineOf = [now](const Tracked& t) {
    // A transfer may take as much real time as virtual time has passed since its start, plus the
    // grace. Started at virtual 2.0 with now at 2.5, its deadline is 0.5 s plus the grace after
    // its real start.
    return t.startReal + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                             now - t.startVirtual + kVirtualClockGrace));
  };
  Clock::time_point latest = Clock::now();
  for (const Tracked& t : tracked_) {
    // The furthest deadline bounds the wait; finished transfers do not extend it.
    if (!t.entry.transfer->finished()) latest = std::max(latest, deadlineOf(t));
  }
  auto ready = [&] {
    const Clock::time_point real = Clock::now();
    return std::all_of(tracked_.begin(), tracked_.end(), [&](const Tracked& t) {
      return t.entry.transfer->finished() || real >= deadlineOf(t);
    });
  };
  if (TransferWorker::stopped() || ready()) return;
  TransferWorker::shared().waitUntil(latest, ready);
}

DeliveryPump::Tracked* DeliveryPump::find(uint64_t seq) {
  auto it = std::find_if(tracked_.begin(), tracked_.end(),
                         [seq](const Tracked& t) { return t.seq == seq; });
  // The pointer holds only until tracked_ next changes.
  return it == tracked_.end() ? nullptr : &*it;
}

void DeliveryPump::deliverFinished() {
  // Collected before the first call-back, since a call-back may change tracked_ during the loop.
  std::vector<uint64_t> done;
  for (const Tracked& t : tracked_) {
    if (t.started && t.entry.transfer->finished()) done.push_back(t.seq);
  }
  for (const uint64_t seq : done) {
    Tracked* t = find(seq);
    if (!t) continue;  // an earlier call-back cancelled it
    // Taken out before the call, so the owner no longer counts this transfer and can add or cancel
    // others without destroying the entry in use.
    Entry entry = std::move(t->entry);
    tracked_.erase(tracked_.begin() + (t - tracked_.data()));
    if (entry.deliver) entry.deliver(*entry.transfer);
  }
}

void DeliveryPump::reportProgress() {
  std::vector<uint64_t> moved;
  for (Tracked& t : tracked_) {
    if (!t.started || !t.entry.progress || t.entry.transfer->finished()) continue;
    const int64_t received = t.entry.transfer->received();
    // Reports only when the received count has changed since the last report.
    if (received == t.reportedProgress) continue;
    t.reportedProgress = received;
    moved.push_back(t.seq);
  }
  for (const uint64_t seq : moved) {
    Tracked* t = find(seq);
    if (!t) continue;
    // Copies: the call-back may cancel this very transfer.
    const auto progress = t->entry.progress;
    const auto transfer = t->entry.transfer;
    progress(*transfer);
  }
}

}  // namespace engine::net
