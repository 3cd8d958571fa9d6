/*
 * Keeps the byte total and last-play stamps of decoded effects, with stamps from a counter that
 * add() and touch() advance, and lets add() pick the lowest stamps for dropping until the total
 * fits the budget.
 */
#include "engine/audio/EffectCache.h"

namespace engine::audio_detail {

std::vector<std::string> EffectCache::add(const std::string& key, size_t bytes,
                                          const InUse& inUse) {
  remove(key);
  uses_[key] = Use{bytes, ++clock_};
  bytes_ += bytes;
  std::vector<std::string> dropped;
  while (bytes_ > budget_) {
    const std::string* oldest = nullptr;
    uint64_t oldestPlayed = 0;
    for (const auto& [k, use] : uses_) {
      if (k == key || (oldest && use.lastPlayed >= oldestPlayed) || (inUse && inUse(k))) continue;
      oldest = &k;
      oldestPlayed = use.lastPlayed;
    }
    if (!oldest) break;  // all the rest is playing: over budget until it ends
    dropped.push_back(*oldest);
    // oldest points into the entry that remove() erases, so the key is copied into dropped first
    // and remove() gets the copy.
    remove(dropped.back());
  }
  return dropped;
}

void EffectCache::touch(const std::string& key) {
  if (auto it = uses_.find(key); it != uses_.end()) it->second.lastPlayed = ++clock_;
}

void EffectCache::remove(const std::string& key) {
  auto it = uses_.find(key);
  if (it == uses_.end()) return;
  bytes_ -= it->second.bytes;
  uses_.erase(it);
}

}  // namespace engine::audio_detail
