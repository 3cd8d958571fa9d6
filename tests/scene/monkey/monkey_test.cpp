// A short monkey in every scene there is: from launch, from the map and from every activity
// the scene table holds (an activity added later is covered without touching this file). Each
// must keep touches coming back and find its way to the map. docs/harness.md: a long run.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/MonkeyChecks.h"
#include "engine/harness/Monkey.h"
#include "framework/ActivityNumbering.h"
#include "framework/GameServices.h"
#include "shell/Policy.h"
#include "tests/scene/GameFixture.h"

namespace tumbleberry::testing {
namespace {

constexpr long kInputs = 2000;

struct Start {
  std::string name;
  std::function<engine::Scene*()> scene;
  uint64_t randomSeed;
};

// gtest names each case after its start, not its bytes.
void PrintTo(const Start& start, std::ostream* out) {
  *out << start.name;
}

std::vector<Start> startingPoints() {
  // The table as the app fills it, to list the activities (each test gets its own).
  GameServices services;
  fillSceneFactories(services.scenes);
  std::vector<Start> starts = {{"Launch", &Policy::createScene, 101},
                               {"Map", [] { return sceneFactories().selection(); }, 102}};
  for (int n = 1; n <= SceneFactories::kActivities; ++n) {
    if (activityExists(n)) {
      starts.push_back({"Activity" + std::to_string(n), [n] { return activityScene(n); },
                        static_cast<uint64_t>(200 + n)});
    }
  }
  return starts;
}

class MonkeyInEveryScene : public GameFixture, public ::testing::WithParamInterface<Start> {};

TEST_P(MonkeyInEveryScene, NeverStuckAndAlwaysBackToTheMap) {
  engine::Scene* first = GetParam().scene();
  ASSERT_NE(first, nullptr);
  director->runWithScene(first);
  engine::harness::Monkey monkey(*director, GetParam().randomSeed, monkeyChecks());
  const engine::harness::MonkeyReport report = monkey.run(kInputs);
  EXPECT_TRUE(report.ok) << report.summary();
  EXPECT_EQ(report.inputs, kInputs) << report.summary();
  EXPECT_GE(report.scenesReached.count(kMonkeyHomeScene), 1u) << report.summary();
}

std::string startName(const ::testing::TestParamInfo<Start>& start) {
  return start.param.name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyInEveryScene, ::testing::ValuesIn(startingPoints()),
                         startName);

}  // namespace
}  // namespace tumbleberry::testing
