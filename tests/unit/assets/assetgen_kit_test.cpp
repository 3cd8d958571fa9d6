// The generator's own rules: the output tree stays inside its root and never gets two writers
// for one file, failures carry the recipe's name, bad sounds are refused, and two runs of the
// whole generator give the same bytes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/ReadFile.h"
#include "tools/assetgen/kit/Recipe.h"
#include "tools/assetgen/kit/Runner.h"
#include "tools/assetgen/kit/Sound.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() /
           ("tb_assets_" + std::to_string(getpid()) + "_" + std::to_string(counter()++));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  static int& counter() {
    static int n = 0;
    return n;
  }
};

TEST(AssetTree, AcceptsOnlyPathsThatStayInsideTheRoot) {
  const std::pair<const char*, bool> cases[] = {
      {"sounds/bg.mp3", true}, {"a.png", true},      {"", false},     {"/etc/passwd", false},
      {"../x.png", false},     {"a/../../x", false}, {"a//b", false}, {"a/./b", false},
      {"a/", false},           {"a\\..\\b", false},
  };
  for (auto [path, ok] : cases) EXPECT_EQ(assetgen::isSafeRelativePath(path), ok) << path;
  TempDir dir;
  assetgen::AssetTree tree(dir.path);
  EXPECT_THROW(tree.write("../outside.txt", "x"), assetgen::RecipeError);
  EXPECT_FALSE(fs::exists(dir.path.parent_path() / "outside.txt"));
}

TEST(AssetTree, RefusesASecondWriterAndKeepsUnchangedFilesUntouched) {
  TempDir dir;
  {
    assetgen::AssetTree tree(dir.path);
    tree.write("a/b.txt", "hello");
    EXPECT_THROW(tree.write("a/b.txt", "again"), assetgen::RecipeError);
  }
  const fs::path file = dir.path / "a/b.txt";
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(file, old);
  {
    assetgen::AssetTree tree(dir.path);
    tree.write("a/b.txt", "hello");  // same bytes: left alone
  }
  EXPECT_EQ(fs::last_write_time(file), old);
  {
    assetgen::AssetTree tree(dir.path);
    tree.write("a/b.txt", "changed");
  }
  EXPECT_NE(fs::last_write_time(file), old);
  EXPECT_EQ(assetgen::readFileBytes(file)->size(), 7u);
}

TEST(AssetTree, RemovesOnlyWhatAnEarlierRunMadeAndThisOneDidNot) {
  TempDir dir;
  fs::create_directories(dir.path / "old/deep");
  std::ofstream(dir.path / "old/deep/gone.png") << "x";
  std::ofstream(dir.path / "notOurs.txt") << "x";  // e.g. the build system's own files
  assetgen::AssetTree tree(dir.path);
  tree.write("new/made.txt", "y");
  tree.removeStale({"old/deep/gone.png", "new/made.txt", "../escape.txt"});
  EXPECT_TRUE(fs::exists(dir.path / "new/made.txt"));
  EXPECT_TRUE(fs::exists(dir.path / "notOurs.txt"));
  EXPECT_FALSE(fs::exists(dir.path / "old"));
}

TEST(Runner, ReportsEachFailureWithItsRecipeAndRunsTheRest) {
  TempDir dir;
  assetgen::AssetTree tree(dir.path);
  std::vector<assetgen::Recipe> recipes = {
      {"good/one", [](assetgen::AssetTree& out) { out.write("one.txt", "1"); }, 1},
      {"bad/recipe", [](assetgen::AssetTree&) { throw assetgen::RecipeError("no wood"); }, 5},
      {"good/two", [](assetgen::AssetTree& out) { out.write("two.txt", "2"); }, 1},
  };
  auto outcomes = assetgen::runRecipes(recipes, tree, 2);
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[1].name, "bad/recipe");
  EXPECT_EQ(outcomes[1].error, "no wood");
  EXPECT_TRUE(outcomes[0].error.empty());
  EXPECT_TRUE(outcomes[2].error.empty());
  EXPECT_TRUE(fs::exists(dir.path / "one.txt") && fs::exists(dir.path / "two.txt"));
}

TEST(Sound, RefusesSilentOrClippingSoundsAndNamesThatAreNotSounds) {
  TempDir dir;
  assetgen::AssetTree tree(dir.path);
  const auto scratch = tree.scratchDir("test");
  assetgen::Sound quiet = assetgen::Sound::silence(0.5);
  EXPECT_THROW(assetgen::writeSound(tree, "quiet.wav", quiet, scratch), assetgen::RecipeError);
  assetgen::Sound loud = assetgen::tone(assetgen::Wave::Square, 440, 440, 0.3);
  loud.gain(2.0);
  EXPECT_THROW(assetgen::writeSound(tree, "loud.wav", loud, scratch), assetgen::RecipeError);
  assetgen::Sound fine = assetgen::tone(assetgen::Wave::Sine, 440, 660, 0.3);
  EXPECT_THROW(assetgen::writeSound(tree, "fine.ogg", fine, scratch), assetgen::RecipeError);
  assetgen::writeSound(tree, "fine.wav", fine, scratch);
  const auto bytes = tree.read("fine.wav");
  EXPECT_EQ(bytes.size(), 44 + fine.samples.size() * 2);
  EXPECT_FALSE(tree.exists("quiet.wav") || tree.exists("loud.wav"));
}

int runGenerator(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {TB_ASSETGEN};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  if (posix_spawn(&pid, TB_ASSETGEN, &actions, nullptr, raw.data(), environ) != 0) return -1;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file of `made` is in `other` with the same bytes, and `other` holds nothing more.
void expectSameTrees(const fs::path& made, const fs::path& other) {
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(made)) {
    if (!e.is_regular_file()) continue;
    ++files;
    const fs::path rel = fs::relative(e.path(), made);
    auto x = assetgen::readFileBytes(e.path());
    auto y = assetgen::readFileBytes(other / rel);
    ASSERT_TRUE(x && y) << rel;
    EXPECT_TRUE(*x == *y) << rel << " differs between two runs";
  }
  size_t otherFiles = 0;
  for (const auto& e : fs::recursive_directory_iterator(other)) {
    if (!e.is_regular_file()) continue;
    ++otherFiles;
    EXPECT_TRUE(fs::exists(made / fs::relative(e.path(), other)))
        << fs::relative(e.path(), other) << " is there, but no recipe writes it";
  }
  EXPECT_EQ(files, otherFiles);
  EXPECT_GT(files, 100u);
}

// A fresh run against the build's own (into the asset folder, over whatever the last build
// left) with another number of jobs: the same files, byte for byte, and no file the recipes no
// longer write. A build that takes its asset folder from another build (whose generator,
// built by another compiler, may round sounds differently) compares two fresh runs instead.
// The fresh run has no stamp: it must leave no scratch behind all the same.
TEST(AssetGenerator, TwoRunsWriteTheSameBytes) {
  TempDir fresh, stampDir;
  ASSERT_EQ(runGenerator({"--out", fresh.path.string(), "--jobs", "3"}), 0);
#if TB_ASSETS_MADE_HERE
  expectSameTrees(fresh.path, TB_ASSET_DIR);
#else
  TempDir second;
  const std::string secondStamp = (stampDir.path / "second.stamp").string();
  ASSERT_EQ(runGenerator({"--out", second.path.string(), "--jobs", "4", "--stamp", secondStamp}),
            0);
  expectSameTrees(fresh.path, second.path);
#endif
}

TEST(AssetGenerator, RefusesBadArguments) {
  EXPECT_EQ(runGenerator({"--jobs", "0", "--out", "/tmp/x"}), 2);
  EXPECT_EQ(runGenerator({"--bogus"}), 2);
  EXPECT_EQ(runGenerator({"--out", "/tmp/tb_none", "--only", "no-such-recipe"}), 2);
}

}  // namespace
