#pragma once
// A recipe makes one group of assets (a scene's layouts, a set of sounds...). Recipes are
// compiled into the generator and register themselves with TB_RECIPE; the runner calls each
// one once with the output tree. A recipe that cannot do its work throws RecipeError, which
// fails the whole run with the recipe's name.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

class AssetTree;

class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Recipe {
  std::string name;                      // unique, e.g. "shell/main-menu"
  std::function<void(AssetTree&)> make;  // writes its files into the tree
  int cost = 1;                          // rough relative run time; costly ones start first
};

// Adds a recipe; for tables of recipes made in a loop at start-up (TB_RECIPE for one).
void registerRecipe(Recipe recipe);

// Every registered recipe, sorted by name.
std::vector<Recipe> allRecipes();

struct RecipeRegistrar {
  RecipeRegistrar(std::string name, std::function<void(AssetTree&)> make, int cost = 1);
};

}  // namespace assetgen

#define TB_RECIPE_CONCAT2(a, b) a##b
#define TB_RECIPE_CONCAT(a, b) TB_RECIPE_CONCAT2(a, b)
// TB_RECIPE("name", cost, [](assetgen::AssetTree& out) { ... });
// (The function is the variadic tail so that commas inside a lambda need no parentheses.)
#define TB_RECIPE(name, cost, ...)                                                \
  static const ::assetgen::RecipeRegistrar TB_RECIPE_CONCAT(tbRecipe_, __LINE__)( \
      name, __VA_ARGS__, cost)
