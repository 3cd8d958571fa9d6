#include "shell/GamePlaySceneSnapShot.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Menu.h"
#include "engine/render/Capture.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "framework/GameServices.h"
#include "framework/SceneChange.h"
#include "promo/exitMenu.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/MainMenu.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kCameraSound = "sounds/camera.mp3";
// The buttons pulse: up to 1.1 and back to 1, 0.3 s a step, without end.
constexpr float kPulseStep = 0.3f, kPulseUp = 1.1f, kPulseRest = 1.0f;
}  // namespace

Scene* GamePlaySceneSnapShot::createScene() {
  Scene* scene = Scene::create();
  if (GamePlaySceneSnapShot* layer = create()) scene->addChild(layer);
  return scene;
}

GamePlaySceneSnapShot* GamePlaySceneSnapShot::create() {
  return createAutoreleased<GamePlaySceneSnapShot>();
}

GamePlaySceneSnapShot::~GamePlaySceneSnapShot() = default;

bool GamePlaySceneSnapShot::init() {
  if (!Layer::init()) return false;
  photoHome = pulsingItem("home.png", 84, 220);
  photoSave = pulsingItem("save.png", 84, 80);
  photoSave->setVisible(false);
  photoSave->setEnabled(false);
  photoReplay = pulsingItem("replay.png", 84, 80);
  photoMenu = Menu::create({photoHome, photoReplay, photoSave});
  photoMenu->setPosition(0, 0);
  addChild(photoMenu, 5);
  showPhoto();
  TextureCache::instance().removeUnusedTextures();
  // Over the photo, which has no menu of its own to hand it.
  exitLayer = exitMenu::createExitMenu(nullptr, this);
  if (exitLayer) {
    exitLayer->setGlobalZOrder(10);
    addChild(exitLayer, 30);
  }
  return true;
}

MenuItemImage* GamePlaySceneSnapShot::pulsingItem(const char* picture, float x, float y) {
  MenuItemImage* item =
      MenuItemImage::create(picture, picture, [this](Ref* sender) { menuCallback(sender); });
  item->setPosition(x, y);
  scaleUpDown(item, kPulseStep, kPulseUp, kPulseRest);
  return item;
}

// The photo fills the design area, whatever size the window had when it was taken. (Scaling
// by the window's pixels, as if one pixel were one point, overflows any window but 960 x 640.)
void GamePlaySceneSnapShot::showPhoto() {
  const std::string path = FileUtils::instance().getWritablePath() + kPhotoFile;
  if (FileUtils::instance().fullPathForFilename(path).empty()) {
    log::assetError(path, "no photo to show");
    return;
  }
  TextureCache::instance().removeTextureForKey(path);  // a new photo under the same name
  photoSprite = Sprite::create(path);
  if (!photoSprite) return;
  photoSprite->setAnchorPoint({0, 0});
  photoSprite->setPosition(0, 0);
  const Size design = Director::instance().getVisibleSize();
  const Rect box = photoSprite->getBoundingBox();
  if (box.size.width > 0 && box.size.height > 0) {
    photoSprite->setScaleX(design.width / box.size.width);
    photoSprite->setScaleY(design.height / box.size.height);
  }
  addChild(photoSprite, 0);
}

void GamePlaySceneSnapShot::menuCallback(Ref* sender) {
  stopAllEffect();
  playEffect(kSelectionSound, false);
  if (sender == photoHome) {
    photoHome->setEnabled(false);
    Director::instance().eventDispatcher().removeAllEventListeners();
    if (Scene* next = firstBuilt({{&MainMenu::createScene, "the main menu"},
                                  {&GamePlaySceneSelection::createScene, "the activity map"}})) {
      runScene(next);
    }
  } else if (sender == photoSave) {
    save();
  }
}

void GamePlaySceneSnapShot::save() {
  photoSave->setEnabled(false);
  photoMenu->setVisible(false);
  playEffect(kCameraSound, false);
  // Held until the capture answers, whatever replaces the scene meanwhile.
  RefPtr<GamePlaySceneSnapShot> self(this);
  captureScreen([self](bool ok, const std::string& path) { self->onScreenShot(ok, path); },
                kPhotoFile);
}

// The buttons come back either way: a failed capture must not leave a scene without them.
void GamePlaySceneSnapShot::onScreenShot(bool succeeded, const std::string&) {
  if (succeeded) bridge().send("savePhoto");
  photoMenu->setVisible(true);
  photoSave->setEnabled(true);
}

}  // namespace tumbleberry
