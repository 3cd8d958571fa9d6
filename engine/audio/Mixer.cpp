/*
 * Wraps SDL_mixer's device, channels and loaded sounds in one object that owns them. open() brings
 * up SDL audio and then the mixer; the destructor frees the sounds and then undoes those steps in
 * reverse. effect() loads a chunk once into effects_ and enters its size in cache_, which answers
 * with the files to drop; play() then puts the chunk on a free channel. Between calls effects_ and
 * cache_ hold the same keys, so a change to one needs the matching change to the other.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine::audio_detail {

namespace {
constexpr int kFirstChannels = 16;
// Far more than a scene ever plays at once; past this an effect is dropped.
constexpr int kMaxChannels = 64;

Uint8 panLevel(float side) {
  return static_cast<Uint8>(std::lround(255.0f * side));
}

// Playing or paused: SDL_mixer counts a paused channel as playing.
bool onAnyChannel(const Mix_Chunk* chunk, int channels) {
  for (int ch = 0; ch < channels; ++ch) {
    // A finished channel still names its last chunk, so the Mix_Playing test keeps it from holding
    // that effect in the cache.
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
  }
  return false;
}
}  // namespace

std::unique_ptr<Mixer> Mixer::open(bool dummyDriver, std::string* error) {
  // The override priority makes this hint win over an SDL_AUDIODRIVER environment variable.
  if (dummyDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  auto fail = [&](const char* why) {
    *error = why;
    if (dummyDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // The message is copied before the clean-up calls, which may replace SDL's error text.
    const std::string why = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(why.c_str());
  }
  // Only an opened device makes a Mixer, so the destructor always has one to close.
  std::unique_ptr<Mixer> mixer(new Mixer());
  mixer->forcedDriver_ = dummyDriver;
  mixer->channels_ = Mix_AllocateChannels(kFirstChannels);
  return mixer;
}

Mixer::~Mixer() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
  if (music_) Mix_FreeMusic(music_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (forcedDriver_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

const char* Mixer::driverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "none";
}

Mix_Chunk* Mixer::effect(const std::string& fullPath, std::string* error) {
  if (auto it = effects_.find(fullPath); it != effects_.end()) {
    cache_.touch(fullPath);
    return it->second;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
  if (!chunk) {
    *error = Mix_GetError();
    return nullptr;
  }
  effects_.emplace(fullPath, chunk);
  const auto playing = [this](const std::string& path) {
    return onAnyChannel(effects_.at(path), channels_);
  };
  for (const std::string& old : cache_.add(fullPath, chunk->alen, playing)) dropEffect(old);
  return chunk;
}

void Mixer::dropEffect(const std::string& fullPath) {
  auto it = effects_.find(fullPath);
  if (it == effects_.end()) return;
  for (int ch = 0; ch < channels_; ++ch) {
    if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
  }
  Mix_FreeChunk(it->second);
  effects_.erase(it);
}

void Mixer::unload(const std::string& fullPath) {
  cache_.remove(fullPath);
  dropEffect(fullPath);
}

bool Mixer::growChannels() {
  if (channels_ >= kMaxChannels) return false;
  // Doubles from 16 to 32 to 64; channels already playing go on.
  channels_ = Mix_AllocateChannels(std::min(kMaxChannels, channels_ * 2));
  return true;
}

int Mixer::play(Mix_Chunk* chunk, bool loop, float pan, float gain) {
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  while (channel < 0 && growChannels()) channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return -1;
  // A reused channel keeps the last effect's volume and panning unless set again.
  Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  // Only the side away from the pan is turned down: pan 0.5 gives left 128 and right 255, pan 0
  // gives 255 on both. Pan must lie in -1 to 1, or a level would leave the 0 to 255 range of
  // Uint8.
  Mix_SetPanning(channel, panLevel(std::min(1.0f, 1.0f - pan)),
                 panLevel(std::min(1.0f, 1.0f + pan)));
  return channel;
}

bool Mixer::isPlaying(int channel) const {
  return Mix_Playing(channel) != 0;
}
void Mixer::pause(int channel) {
  // SDL_mixer stores the pause as the clock's reading, and a reading of 0 (SDL's first
  // millisecond) as no pause: the channel would play on. Wait out that millisecond.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix_Pause(channel);
}
void Mixer::resume(int channel) {
  Mix_Resume(channel);
}
void Mixer::halt(int channel) {
  Mix_HaltChannel(channel);
}

bool Mixer::playMusic(const std::string& fullPath, bool loop, std::string* error) {
  if (!music_ || musicPath_ != fullPath) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // Cleared before the load, so a failed one leaves both music_ and musicPath_ empty.
    musicPath_.clear();
    music_ = Mix_LoadMUS(fullPath.c_str());
    if (!music_) {
      *error = Mix_GetError();
      return false;
    }
    musicPath_ = fullPath;
  }
  // Mix_PlayMusic counts plays, so 1 means once, where Mix_PlayChannel counts repeats and takes 0
  // for once.
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    *error = Mix_GetError();
    return false;
  }
  return true;
}

void Mixer::stopMusic(bool release) {
  Mix_HaltMusic();
  if (release && music_) {
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
  }
}

void Mixer::setMusicVolume(float volume) {
  // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
  Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool Mixer::isMusicPlaying() const {
  return Mix_PlayingMusic() != 0;
}

}  // namespace engine::audio_detail
