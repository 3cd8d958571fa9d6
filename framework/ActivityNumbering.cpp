/*
 * Turns an activity number into its scene through the factory table, where number n uses slot n -
 * 1 and an empty slot gives null.
 */
#include "framework/ActivityNumbering.h"

#include "framework/GameServices.h"

namespace tumbleberry {

bool activityExists(int number) {
  if (number < 1 || number > SceneFactories::kActivities) return false;
  return static_cast<bool>(sceneFactories().activities[static_cast<size_t>(number - 1)]);
}

engine::Scene* activityScene(int number) {
  if (!activityExists(number)) return nullptr;
  return sceneFactories().activities[static_cast<size_t>(number - 1)]();
}

}  // namespace tumbleberry
