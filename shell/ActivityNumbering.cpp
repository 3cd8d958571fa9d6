#include "shell/ActivityNumbering.h"

#include <array>

#include "activities/GamePlaySceneFirstDaySchool.h"

namespace tumbleberry {

namespace {
using Factory = engine::Scene* (*)();
// Index = activity number - 1. An activity not built yet has no factory: its number does
// nothing and its map button does not react.
constexpr std::array<Factory, 10> kActivities = {
    &GamePlaySceneFirstDaySchool::createScene,  // 1
    nullptr,                                    // 2 spa
    nullptr,                                    // 3 getting ready for school
    nullptr,                                    // 4 item finding
    nullptr,                                    // 5 class room
    nullptr,                                    // 6 class game
    nullptr,                                    // 7 eating
    nullptr,                                    // 8 cooking
    nullptr,                                    // 9 sleeping
    nullptr,                                    // 10 bedtime
};
}  // namespace

bool activityExists(int number) {
  return number >= 1 && number <= 10 && kActivities[static_cast<size_t>(number - 1)] != nullptr;
}

engine::Scene* activityScene(int number) {
  if (!activityExists(number)) return nullptr;
  return kActivities[static_cast<size_t>(number - 1)]();
}

}  // namespace tumbleberry
