#pragma once
// The photo scene after the last activity: the photo just taken, full screen, with a pulsing
// home button (back to the main menu) and a pulsing replay button that only sounds. A save
// button exists but stays hidden and disabled: photos are not exported from the game; its
// call-back would capture the screen again and ask the app's Java part to keep the photo.
// The back key brings the exit dialog.

#include <string>

#include "framework/loadAd.h"

namespace engine {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
}  // namespace engine

namespace tumbleberry {

class exitMenu;

class GamePlaySceneSnapShot : public loadAd {
 public:
  // The photo every capture overwrites, in the writable folder.
  static constexpr const char* kPhotoFile = "GalleryImageName.png";

  // A plain scene holding the photo layer.
  static engine::Scene* createScene();
  static GamePlaySceneSnapShot* create();
  ~GamePlaySceneSnapShot() override;
  bool init() override;

  void menuCallback(engine::Ref* sender);
  // The save button's capture call-back.
  void onScreenShot(bool succeeded, const std::string& path);

  engine::MenuItemImage* photoHome = nullptr;
  engine::MenuItemImage* photoReplay = nullptr;
  engine::MenuItemImage* photoSave = nullptr;
  engine::Menu* photoMenu = nullptr;
  engine::Sprite* photoSprite = nullptr;
  exitMenu* exitLayer = nullptr;

 private:
  engine::MenuItemImage* pulsingItem(const char* picture, float x, float y);
  void showPhoto();
  void save();
};

}  // namespace tumbleberry
