/*
 * Drives background music and effects through the shared engine::Audio, and runs the sound button.
 * The constructor loads soundOn from the settings store and toggleSound writes it back, so a Music
 * built later starts with the last choice. Switching the sound off mutes the music by volume,
 * while effects never consult soundOn. addSoundButton has to run before toggleSound, which works
 * on the button and particles created there.
 */
#include "framework/Music.h"

#include "app/keys/SettingsKeys.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/Ease.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/input/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MenuItemImage.h"

namespace tumbleberry {

using engine::Audio;

Music::Music() {
  soundOn = read(keys::soundState);
  effectOn = read(keys::effectState);
  Audio::instance().setBackgroundMusicVolume(soundOn ? 1.0f : 0.0f);
}

void Music::playbackGroundMusic(const std::string& path) {
  // A request made while the sound is off is dropped, not remembered: toggleSound later raises the
  // volume but starts no track.
  if (soundOn) Audio::instance().playBackgroundMusic(path, true);
}

void Music::stopbackGroundMusic() {
  if (soundOn) Audio::instance().stopBackgroundMusic(false);
}

void Music::setbackGroundMusicVolume(float volume) {
  Audio::instance().setBackgroundMusicVolume(volume);
}

bool Music::isBackGroundMusicPlaying() const {
  return Audio::instance().isBackgroundMusicPlaying();
}

void Music::playEffect(const std::string& path, bool loop) {
  Audio::instance().playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

void Music::pauseEffect(unsigned id) {
  Audio::instance().pauseEffect(id);
}
void Music::resumeEffect(unsigned id) {
  Audio::instance().resumeEffect(id);
}
void Music::stopEffect(unsigned id) {
  Audio::instance().stopEffect(id);
}
void Music::stopAllEffect() {
  Audio::instance().stopAllEffects();
}

void Music::playEffectWithDelay(const std::string& path, float delay, engine::Layer* layer) {
  if (!layer) return;
  // The delay runs as an action on the layer. The call-back captures a copy of the path and not
  // this Music, so it does not depend on either still existing when the delay ends.
  layer->runAction(
      engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create([path] {
                                  Audio::instance().playEffect(path, false, 1.0f, 0.0f, 1.0f);
                                })}));
}

void Music::addSoundButton(engine::Vec2 position, engine::Layer* layer) {
  if (!layer) return;
  const char* picture = pictureFor(soundOn);
  // The call-back captures this, so the Music has to outlive the menu item. Normal and selected
  // pictures are the same because the picture shows the sound state, not the press.
  soundItem = engine::MenuItemImage::create(
      picture, picture, [this](engine::Ref* sender) { menuSoundCallback(sender); });
  soundItem->setPosition(position);
  soundMenu = engine::Menu::create({soundItem});
  soundMenu->setPosition(0, 0);
  soundParticle = engine::ParticleSystem::create("particles/tinySound.plist");
  soundParticle->setPosition(position);
  layer->addChild(soundParticle, 3);
  layer->addChild(soundMenu, 2);
}

void Music::addSoundButton(float x, float y, engine::Layer* layer) {
  addSoundButton(engine::Vec2{x, y}, layer);
}

void Music::menuSoundCallback(engine::Ref* sender) {
  // Before a button is added soundItem is null too, so without the first test a null sender would
  // count as a match.
  if (sender && sender == soundItem) toggleSound();
}

void Music::toggleSound() {
  using namespace engine;
  // The button shrinks to 0.8 in 0.2 s and grows back to 1.0 in another 0.2 s, ending at full
  // size.
  soundItem->runAction(Sequence::create(
      {EaseCubicInOut(ScaleTo::create(0.2, 0.8f)), EaseCubicInOut(ScaleTo::create(0.2, 1.0f))}));
  if (!soundOn) {
    soundParticle->resetSystem();
    write(keys::soundState, true);
    soundOn = true;
    Audio::instance().setBackgroundMusicVolume(1.0f);
  } else {
    write(keys::soundState, false);
    soundOn = false;
    Audio::instance().setBackgroundMusicVolume(0.0f);
    soundParticle->stopSystem();
  }
  const char* picture = pictureFor(soundOn);
  soundItem->setNormalImage(picture);
  soundItem->setSelectedImage(picture);
}

void Music::showSoundBtn() {
  // addSoundButton sets the menu and the particles together, so this one test covers soundParticle
  // as well.
  if (!soundMenu) return;
  soundMenu->setVisible(true);
  soundMenu->setEnabled(true);
  soundParticle->stopSystem();
}

void Music::hideSoundBtn() {
  if (!soundMenu) return;
  soundMenu->setVisible(false);
  soundMenu->setEnabled(false);
  soundParticle->resetSystem();
}

}  // namespace tumbleberry
