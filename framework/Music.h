#pragma once
// Sound control that every scene carries: background music behind the sound on/off state,
// effects (always audible), and the sound button with its sparkle.

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Ref;
}  // namespace engine

namespace tumbleberry {

class Music {
 public:
  // Reads the stored sound state and sets the music volume to match.
  Music();

  void playbackGroundMusic(const std::string& path);
  void stopbackGroundMusic();
  void setbackGroundMusicVolume(float volume);
  bool isBackGroundMusicPlaying() const;

  // Effects play whatever the sound state says: it only governs the music.
  void playEffect(const std::string& path, bool loop);
  void pauseEffect(unsigned id);
  void resumeEffect(unsigned id);
  void stopEffect(unsigned id);
  void stopAllEffect();
  // `layer` runs: delay, then the effect once.
  void playEffectWithDelay(const std::string& path, float delay, engine::Layer* layer);

  void addSoundButton(engine::Vec2 position, engine::Layer* layer);
  void addSoundButton(float x, float y, engine::Layer* layer);
  // The button's call-back: toggles only for the sound item itself.
  void menuSoundCallback(engine::Ref* sender);
  void toggleSound();
  void showSoundBtn();
  void hideSoundBtn();

  bool soundOn = false;
  bool effectOn = false;
  engine::MenuItemImage* soundItem = nullptr;  // owned by soundMenu
  engine::Menu* soundMenu = nullptr;           // owned by the layer it was added to
  engine::ParticleSystem* soundParticle = nullptr;

 private:
  static const char* pictureFor(bool on) { return on ? "soundOn.png" : "soundOff.png"; }
};

}  // namespace tumbleberry
