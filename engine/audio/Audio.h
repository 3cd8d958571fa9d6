#pragma once
// The audio engine: one background music stream and any number of effects.
//
// Paths are asset names, resolved through FileUtils' search paths. A missing or undecodable
// file, or an MP3 whose frames are cut or damaged (Mp3Check.h), is reported once as an asset
// error and plays nothing; the game goes on. Every play
// and stop is reported to the trace ("music", "music-stop", "music-volume", "effect",
// "effect-stop", "effects-stop-all") with the path the game asked for.
//
// The device opens on first use. Without any audio device (a server, a CI box) SDL's dummy
// driver is used: sounds run in real time and are not heard. If even that fails, or after
// startSilent(), nothing is decoded, every request is still reported, and the music counts
// as playing from its play to its stop.
//
// Main thread only. Call shutdown() before SDL_Quit.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

namespace audio_detail {
class Mixer;
}

class Audio {
 public:
  static Audio& instance();

  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // --- background music
  // Replaces what plays. The last file's data is kept, so playing it again starts at once.
  void playBackgroundMusic(const std::string& path, bool loop);
  void stopBackgroundMusic(bool releaseData = false);
  // 0 to 1 (clamped). At 0 the music goes on playing, silently.
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }
  bool isBackgroundMusicPlaying() const;

  // --- effects
  // The id of the playing effect, or 0 when nothing plays. Pan -1 (left) to 1 (right), gain
  // 0 to 1. Pitch is played as 1: no scene asks for another.
  unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f);
  // Ids of effects that ended already are ignored, also when their channel plays another.
  void pauseEffect(unsigned id);
  void resumeEffect(unsigned id);
  void stopEffect(unsigned id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  // Decodes now, so the first play does not wait for the file.
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);

  enum class EffectState { Stopped, Playing, Paused };
  EffectState effectState(unsigned id) const;

  // --- device
  // From now on nothing is decoded or heard; requests are still reported.
  void startSilent();
  // The SDL audio driver in use ("pulseaudio", "dummy"), or "" when silent.
  std::string driverName() const;
  // Closes the device and forgets every file, reported error and id (also for tests).
  void shutdown();

 private:
  enum class Device { NotOpened, Open, Silent };
  bool ensureDevice();
  // The full path, or "" after reporting the asset error (once per path).
  std::string resolve(const std::string& path);
  void reportOnce(const std::string& path, const std::string& reason);
  int channelOf(unsigned id) const;
  // The channel of `id` while that effect still plays (paused or not), else -1.
  int liveChannelOf(unsigned id) const;

  Device device_ = Device::NotOpened;
  std::unique_ptr<audio_detail::Mixer> mixer_;
  // What each channel plays. A finished effect's id stays until the channel is reused.
  // The paused flag is ours, not SDL_mixer's: its own mark is a clock reading, and a pause in
  // the clock's first millisecond reads as no pause at all.
  struct ChannelUse {
    unsigned effect = 0;  // 0: none
    bool paused = false;
  };
  std::vector<ChannelUse> channels_;
  unsigned nextId_ = 1;
  std::unordered_set<std::string> reported_;
  std::unordered_set<std::string> checked_;  // MP3 paths whose frames were checked
  float musicVolume_ = 1.0f;
  bool silentMusicPlaying_ = false;
  bool pitchWarned_ = false;
};

}  // namespace engine
