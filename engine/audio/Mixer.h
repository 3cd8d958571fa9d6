#pragma once
// The SDL2_mixer side of the audio engine: the open device, decoded effects by file,
// channels, and the one music stream. Knows nothing of ids, search paths or the trace.
// Internal to engine/audio.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/EffectCache.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine::audio_detail {

class Mixer {
 public:
  // Opens the audio device SDL chooses; on failure returns null and says why. With
  // `dummyDriver` SDL's dummy driver is forced: sound runs in real time but is not heard.
  static std::unique_ptr<Mixer> open(bool dummyDriver, std::string* error);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  const char* driverName() const;

  // --- effects: decoded once per file and kept until unloaded, or on the desktop until
  // others played since push them out of the decoded-sound budget (EffectCache.h); the web
  // page's mixer keeps what the browser decoded.
  Mix_Chunk* effect(const std::string& fullPath, std::string* error);
  void unload(const std::string& fullPath);
  // The channel it plays on, or -1 when every channel is busy.
  int play(Mix_Chunk* chunk, bool loop, float pan, float gain);
  int channelCount() const { return channels_; }
  // True for a paused channel too.
  bool isPlaying(int channel) const;
  void pause(int channel);
  void resume(int channel);
  void halt(int channel);

  // --- music: the loaded stream stays until released or replaced by another file.
  bool playMusic(const std::string& fullPath, bool loop, std::string* error);
  void stopMusic(bool release);
  void setMusicVolume(float volume);
  bool isMusicPlaying() const;

 private:
  Mixer() = default;
  bool growChannels();
  void dropEffect(const std::string& fullPath);

  std::unordered_map<std::string, Mix_Chunk*> effects_;
  // Desktop: about two minutes of decoded sound, a few scenes' effects.
  EffectCache cache_{24u << 20};
  _Mix_Music* music_ = nullptr;
  std::string musicPath_;
  int channels_ = 0;
  bool forcedDriver_ = false;
};

}  // namespace engine::audio_detail
