/*
 * Runs recipes on a small pool of threads and reports each one's error and time. Workers share the
 * output tree and an atomic counter that deals out positions in a cost-sorted order, while
 * outcomes keep the order of the input.
 */
#include "tools/assetgen/kit/Runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "tools/assetgen/kit/AssetTree.h"

namespace assetgen {

std::vector<RecipeOutcome> runRecipes(const std::vector<Recipe>& recipes, AssetTree& out,
                                      int threads) {
  std::vector<size_t> order(recipes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Costs 1, 5, 3 give the order 1, 2, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return recipes[a].cost > recipes[b].cost; });

  std::vector<RecipeOutcome> outcomes(recipes.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t k; (k = next.fetch_add(1)) < order.size();) {
      const Recipe& r = recipes[order[k]];
      // Each index is dealt once, so no two workers write the same slot.
      RecipeOutcome& o = outcomes[order[k]];
      o.name = r.name;
      auto t0 = std::chrono::steady_clock::now();
      try {
        r.make(out);
      } catch (const std::exception& e) {
        o.error = e.what();
        // Keeps a failure with an empty message distinguishable from success.
        if (o.error.empty()) o.error = "failed";
      } catch (...) {
        o.error = "failed with an unknown error";
      }
      o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
  };
  // The caller works too, so 8 threads with 3 recipes start 2 more.
  const int n = std::max(1, std::min<int>(threads, static_cast<int>(recipes.size())));
  std::vector<std::thread> pool;
  for (int i = 1; i < n; ++i) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  return outcomes;
}

}  // namespace assetgen
