// The settings store's cost in a frame: a burst of writes, then the end-of-frame flush that
// replaces the file (with its fsyncs) once.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/Settings.h"
#include "engine/store/SettingsFormat.h"

namespace {

using engine::Settings;

struct BenchDir {
  BenchDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tb-bench-XXXXXX").string();
    path = ::mkdtemp(tmpl.data());
  }
  ~BenchDir() { std::filesystem::remove_all(path); }
  std::string path;
};

// A store shaped like the game's: a few dozen keys, two of them feed texts of a few KiB.
std::vector<std::string> fillLikeTheGame(Settings& s) {
  std::vector<std::string> keys;
  for (int i = 0; i < 27; ++i) keys.push_back("key" + std::to_string(i));
  for (int i = 0; i < 27; ++i) s.setInt(keys[static_cast<size_t>(i)], i);
  s.setString("feed", std::string(3000, 'f'));
  s.setString("exitFeed", std::string(1500, 'e'));
  return keys;
}

void writes(Settings& s, const std::vector<std::string>& keys, int round) {
  for (int i = 0; i < 1000; ++i) {
    const std::string& key = keys[static_cast<size_t>(i) % keys.size()];
    switch (i % 3) {
      case 0:
        s.setInt(key, round + i);
        break;
      case 1:
        s.setBool(key, (round + i) % 2 == 0);
        break;
      default:
        s.setString(key, "NULL" + std::to_string(round));
        break;
    }
  }
}

void BM_ThousandWritesThenFrameEndFlush(benchmark::State& state) {
  BenchDir dir;
  Settings s;
  s.open(dir.path + "/settings.json");
  const auto keys = fillLikeTheGame(s);
  int round = 0;
  for (auto _ : state) {
    writes(s, keys, ++round);
    s.flushAtFrameEnd();
  }
  if (s.isDirty()) state.SkipWithError("the flush failed");
}
BENCHMARK(BM_ThousandWritesThenFrameEndFlush)->Unit(benchmark::kMicrosecond);

void BM_ThousandWritesOnly(benchmark::State& state) {
  Settings s;  // in memory: no file
  const auto keys = fillLikeTheGame(s);
  int round = 0;
  for (auto _ : state) writes(s, keys, ++round);
}
BENCHMARK(BM_ThousandWritesOnly)->Unit(benchmark::kMicrosecond);

void BM_FormatTypicalFile(benchmark::State& state) {
  engine::SettingsMap values;
  for (int i = 0; i < 27; ++i) values.emplace("key" + std::to_string(i), i);
  values.emplace("feed", std::string(3000, 'f'));
  for (auto _ : state) benchmark::DoNotOptimize(engine::formatSettingsFile(values));
}
BENCHMARK(BM_FormatTypicalFile)->Unit(benchmark::kMicrosecond);

}  // namespace
