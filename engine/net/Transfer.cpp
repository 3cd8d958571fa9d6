/*
 * Publishes a transfer's result and byte counts between threads without a lock.
 */
#include "engine/net/Transfer.h"

namespace engine::net {

void Transfer::finish(TransferResult result) {
  // The first result stands; a later one is dropped.
  if (finished()) return;
  result_ = std::move(result);
  // Pairs with the acquire in finished(): whoever reads true also sees the whole result_.
  finished_.store(true, std::memory_order_release);
}

void Transfer::setProgress(int64_t received, int64_t expected) {
  received_.store(received, std::memory_order_relaxed);
  expected_.store(expected, std::memory_order_relaxed);
}

}  // namespace engine::net
