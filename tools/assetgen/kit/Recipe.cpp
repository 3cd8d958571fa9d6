/*
 * Collects recipes in one list for the whole process and hands out sorted copies of it.
 */
#include "tools/assetgen/kit/Recipe.h"

#include <algorithm>

namespace assetgen {
namespace {

// Built on first use, so registrars that run during static initialisation can come in any order
// across source files.
std::vector<Recipe>& registry() {
  static std::vector<Recipe> recipes;
  return recipes;
}

}  // namespace

RecipeRegistrar::RecipeRegistrar(std::string name, std::function<void(AssetTree&)> make, int cost) {
  registry().push_back(Recipe{std::move(name), std::move(make), cost});
}

void registerRecipe(Recipe recipe) {
  registry().push_back(std::move(recipe));
}

std::vector<Recipe> allRecipes() {
  std::vector<Recipe> out = registry();
  std::sort(out.begin(), out.end(),
            [](const Recipe& a, const Recipe& b) { return a.name < b.name; });
  return out;
}

}  // namespace assetgen
