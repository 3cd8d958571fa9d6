#include "app/GameScenes.h"

#include "activities/GamePlaySceneClassGame.h"
#include "activities/GamePlaySceneClassRoom.h"
#include "activities/GamePlaySceneCooking.h"
#include "activities/GamePlaySceneEating.h"
#include "activities/GamePlaySceneFirstDaySchool.h"
#include "activities/GamePlaySceneGettingReadySchool.h"
#include "activities/GamePlaySceneItemFinding.h"
#include "activities/GamePlaySceneSleeping.h"
#include "activities/GamePlaySceneSpa.h"
#include "activities/GamePlayScenelast.h"
#include "framework/ActivityScene.h"
#include "framework/SceneFactories.h"
#include "promo/exitMenu.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/GamePlaySceneSnapShot.h"
#include "shell/LevelUp.h"

namespace tumbleberry {

void fillSceneFactories(SceneFactories& scenes) {
  scenes.selection = &GamePlaySceneSelection::createScene;
  // Activity n at index n - 1; an activity not built yet stays empty: its number does nothing
  // and its map button does not react.
  scenes.activities = {
      &GamePlaySceneFirstDaySchool::createScene,      // 1 first day at school
      &GamePlaySceneSpa::createScene,                 // 2 spa
      &GamePlaySceneGettingReadySchool::createScene,  // 3 getting ready for school
      &GamePlaySceneItemFinding::createScene,         // 4 item finding
      &GamePlaySceneClassRoom::createScene,           // 5 class room
      &GamePlaySceneClassGame::createScene,           // 6 class game
      &GamePlaySceneEating::createScene,              // 7 eating
      &GamePlaySceneCooking::createScene,             // 8 cooking
      &GamePlaySceneSleeping::createScene,            // 9 sleeping
      &GamePlayScenelast::createScene,                // 10 bedtime
  };
  scenes.photo = &GamePlaySceneSnapShot::createScene;
  scenes.showLevelComplete = [](ActivityScene& host, int number) {
    if (LevelUp* overlay = LevelUp::createLevelUp(nullptr, &host, number)) {
      host.addChild(overlay, 20);
      overlay->showLevel();
    }
  };
  scenes.exitDialog = [](engine::Menu* menu, engine::Layer& host) -> engine::Layer* {
    return exitMenu::createExitMenu(menu, &host);
  };
}

}  // namespace tumbleberry
