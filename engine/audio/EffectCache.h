#pragma once
// Which decoded effects the mixer keeps: the most recently played ones, up to a byte budget.
// Decoded sound is large (a second of 44.1 kHz stereo is 172 KiB, ten times its MP3), and a
// game that plays every scene's effects would otherwise hold them all to the end. An effect a
// channel is playing or has paused is never dropped, nor the one just decoded, so the cache
// may stand over its budget until they end. Plain bookkeeping: the mixer frees what it is told.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::audio_detail {

class EffectCache {
 public:
  using InUse = std::function<bool(const std::string& key)>;

  explicit EffectCache(size_t budgetBytes) : budget_(budgetBytes) {}

  // A freshly decoded effect of `bytes`. Returns the keys to free now, least recently played
  // first: as few as bring the total within budget, never `key`, never one `inUse` accepts.
  std::vector<std::string> add(const std::string& key, size_t bytes, const InUse& inUse);
  // The effect was played again (known keys only).
  void touch(const std::string& key);
  void remove(const std::string& key);

  size_t bytes() const { return bytes_; }
  size_t budget() const { return budget_; }

 private:
  struct Use {
    size_t bytes = 0;
    uint64_t lastPlayed = 0;
  };
  std::unordered_map<std::string, Use> uses_;
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t clock_ = 0;
};

}  // namespace engine::audio_detail
