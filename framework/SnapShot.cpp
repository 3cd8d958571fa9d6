/*
 * Takes a photo in three steps that share the remembered Buttons: take() rearranges the scene and
 * asks for a capture, the callback reports the result, and restore() undoes the rearrangement.
 * showInCard() is the callback's usual next step and schedules restore() through a delayed action
 * on the scene. Touch stays disabled from take() until restore(), so each path after a capture has
 * to lead there.
 */
#include "framework/SnapShot.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "framework/loadAd.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr const char* kCardFrame = "frame";
constexpr const char* kCardPicture = "pic";

void setVisible(Node* node, bool visible) {
  if (node) node->setVisible(visible);
}
}  // namespace

bool SnapShot::loadCard(const std::string& file, int z) {
  card = loadLayout(file);
  if (!card) return false;
  card->setAnchorPoint({0.5f, 0.5f});
  card->setPosition(480, 320);
  scene_.addChild(card, z);
  cardTimeline = loadTimeline(file);
  card->runAction(cardTimeline);
  cardTimeline->gotoFrameAndPause(0);
  Node* frame = card->getChildByName(kCardFrame);
  picture = frame ? dynamic_cast<Sprite*>(frame->getChildByName(kCardPicture)) : nullptr;
  if (!picture) {
    log::assetError(file + ":" + kCardFrame + "/" + kCardPicture, "photo picture missing");
    return false;
  }
  // Measured before any photo replaces the texture, because showInCard() changes the scale. A 200
  // x 100 picture at scale 1.5 gives a box of 300 x 150.
  const Size size = picture->getContentSize();
  pictureBox_ = {size.width * picture->getScaleX(), size.height * picture->getScaleY()};
  return true;
}

void SnapShot::take(const Buttons& buttons, CaptureCallback done) {
  buttons_ = buttons;
  scene_.disableSceneTouch();
  scene_.playEffect(kCameraSound, false);
  setVisible(buttons_.home, false);
  setVisible(buttons_.frame, true);
  setVisible(buttons_.camera, false);
  if (buttons_.soundButton) scene_.hideSoundBtn();
  if (buttons_.fullHeight) {
    // Saved before it is overwritten; restore() reads it only when fullHeight was set.
    scaleYBefore_ = scene_.getScaleY();
    scene_.setScaleY(1);
  }
  if (buttons_.overlay) {
    overlayWasShown_ = buttons_.overlay->isVisible();
    buttons_.overlay->setVisible(false);
  }
  // The scene stays alive until its capture is served (at the end of this frame).
  RefPtr<Node> keep(&scene_);
  captureScreen(
      [keep, done = std::move(done)](bool succeeded, const std::string& path) {
        if (done) done(succeeded, path);
      },
      kPhotoFile);
}

void SnapShot::showInCard(bool succeeded, const std::string& path) {
  if (!succeeded) {
    restoreAfter(kFailedSeconds);
    return;
  }
  scene_.disableSceneTouch();
  if (cardTimeline) cardTimeline->play(kCardClip, false);
  // Scheduled before the photo is loaded, so a photo that cannot be read still gives the buttons
  // back.
  restoreAfter(kCardSeconds);
  Texture* photo = loadPhoto(path);
  if (!photo || !picture) return;
  picture->setTexture(photo);
  // Whatever the window's size, the photo fills the card's picture.
  const Size size = picture->getContentSize();
  // For a 300 x 150 box, a 960 x 640 photo gets the scales 0.3125 and 0.234375. The check keeps an
  // empty size from dividing by zero.
  if (size.width > 0 && size.height > 0) {
    picture->setScale(pictureBox_.width / size.width, pictureBox_.height / size.height);
  }
}

void SnapShot::restore() {
  scene_.enableSceneTouch();
  // Asked now and not in take(), since the overlay may take over while the card is showing.
  const bool overlayTookOver = handedOver_ && handedOver_();
  if (!overlayTookOver) {
    setVisible(buttons_.home, true);
    setVisible(buttons_.camera, true);
    if (buttons_.soundButton) scene_.showSoundBtn();
  }
  setVisible(buttons_.frame, false);
  if (buttons_.fullHeight) scene_.setScaleY(scaleYBefore_);
  if (buttons_.overlay && overlayWasShown_) buttons_.overlay->setVisible(true);
}

void SnapShot::restoreAfter(double seconds, std::function<void()> then) {
  // The delayed call captures this SnapShot, which must therefore live as long as the scene can
  // still run the action.
  scene_.runAction(Sequence::create(
      {DelayTime::create(seconds), CallFunc::create([this, then = std::move(then)] {
         restore();
         if (then) then();
       })}));
}

Texture* SnapShot::loadPhoto(const std::string& path) {
  TextureCache& cache = TextureCache::instance();
  cache.removeTextureForKey(path);
  return cache.addImage(path);
}

}  // namespace tumbleberry
