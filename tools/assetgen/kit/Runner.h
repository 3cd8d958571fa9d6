#pragma once
// Runs recipes on a few threads. Costly recipes start first so the run ends sooner; every
// failure is collected with its recipe's name.

#include <string>
#include <vector>

#include "tools/assetgen/kit/Recipe.h"

namespace assetgen {

class AssetTree;

struct RecipeOutcome {
  std::string name;
  double seconds = 0;
  std::string error;  // empty: success
};

std::vector<RecipeOutcome> runRecipes(const std::vector<Recipe>& recipes, AssetTree& out,
                                      int threads);

}  // namespace assetgen
