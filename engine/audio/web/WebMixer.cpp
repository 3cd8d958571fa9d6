// The mixer in a web page: Web Audio (audio.js) in place of SDL2_mixer, behind the same
// Mixer. The browser decodes MP3 and WAV itself, asynchronously: an effect asked for before
// its data is decoded starts when it is (or not at all, if it was stopped meanwhile). The
// browser lets sound out only after the player's first touch or key; until then effects run
// silently.
#include <cstdio>
#include <vector>

#include "engine/audio/Mixer.h"

extern "C" {
int tb_audio_open();
int tb_audio_load(const unsigned char* data, int size, const char* path);
void tb_audio_unload(int sound);
void tb_audio_play(int channel, int sound, int loop, float pan, float gain);
int tb_audio_is_playing(int channel);
void tb_audio_pause(int channel);
void tb_audio_resume(int channel);
void tb_audio_halt(int channel);
void tb_audio_halt_sound(int sound);
void tb_audio_set_gain(int channel, float gain);
}

// The mixer's handles, as Mixer.h names them: a sound decoded by the page.
struct Mix_Chunk {
  int sound = 0;
};
struct _Mix_Music {
  int sound = 0;
};

namespace engine::audio_detail {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 64;  // as the desktop's: past this an effect is dropped
constexpr int kMusicChannel = kMaxChannels;
constexpr float kKeepGain = -1.0f;  // the music keeps the volume set last

// The file's bytes for the browser's decoder; false with the reason.
bool readAll(const std::string& path, std::vector<unsigned char>& out, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    *error = "cannot open " + path;
    return false;
  }
  unsigned char buf[16384];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok || out.empty()) *error = "cannot read " + path;
  return ok && !out.empty();
}

int loadSound(const std::string& path, std::string* error) {
  std::vector<unsigned char> data;
  if (!readAll(path, data, error)) return 0;
  return tb_audio_load(data.data(), static_cast<int>(data.size()), path.c_str());
}
}  // namespace

std::unique_ptr<Mixer> Mixer::open(bool dummyDriver, std::string* error) {
  if (!tb_audio_open()) {
    *error = "this browser has no Web Audio";
    return nullptr;
  }
  std::unique_ptr<Mixer> mixer(new Mixer());
  mixer->forcedDriver_ = dummyDriver;
  mixer->channels_ = kFirstChannels;
  return mixer;
}

Mixer::~Mixer() {
  for (int ch = 0; ch <= kMusicChannel; ++ch) tb_audio_halt(ch);
  for (auto& [path, chunk] : effects_) {
    tb_audio_unload(chunk->sound);
    delete chunk;
  }
  if (music_) {
    tb_audio_unload(music_->sound);
    delete music_;
  }
}

const char* Mixer::driverName() const {
  return "webaudio";
}

Mix_Chunk* Mixer::effect(const std::string& fullPath, std::string* error) {
  if (auto it = effects_.find(fullPath); it != effects_.end()) return it->second;
  const int sound = loadSound(fullPath, error);
  if (sound == 0) return nullptr;
  auto* chunk = new Mix_Chunk{sound};
  effects_.emplace(fullPath, chunk);
  return chunk;
}

void Mixer::unload(const std::string& fullPath) {
  auto it = effects_.find(fullPath);
  if (it == effects_.end()) return;
  tb_audio_halt_sound(it->second->sound);
  tb_audio_unload(it->second->sound);
  delete it->second;
  effects_.erase(it);
}

bool Mixer::growChannels() {
  if (channels_ >= kMaxChannels) return false;
  channels_ = std::min(kMaxChannels, channels_ * 2);
  return true;
}

int Mixer::play(Mix_Chunk* chunk, bool loop, float pan, float gain) {
  for (;;) {
    for (int ch = 0; ch < channels_; ++ch) {
      if (tb_audio_is_playing(ch)) continue;
      tb_audio_play(ch, chunk->sound, loop ? 1 : 0, pan, gain);
      return ch;
    }
    if (!growChannels()) return -1;
  }
}

bool Mixer::isPlaying(int channel) const {
  return tb_audio_is_playing(channel) != 0;
}
void Mixer::pause(int channel) {
  tb_audio_pause(channel);
}
void Mixer::resume(int channel) {
  tb_audio_resume(channel);
}
void Mixer::halt(int channel) {
  tb_audio_halt(channel);
}

bool Mixer::playMusic(const std::string& fullPath, bool loop, std::string* error) {
  if (!music_ || musicPath_ != fullPath) {
    tb_audio_halt(kMusicChannel);
    if (music_) tb_audio_unload(music_->sound);
    delete music_;
    music_ = nullptr;
    musicPath_.clear();
    const int sound = loadSound(fullPath, error);
    if (sound == 0) return false;
    music_ = new _Mix_Music{sound};
    musicPath_ = fullPath;
  }
  tb_audio_halt(kMusicChannel);
  tb_audio_play(kMusicChannel, music_->sound, loop ? 1 : 0, 0.0f, kKeepGain);
  return true;
}

void Mixer::stopMusic(bool release) {
  tb_audio_halt(kMusicChannel);
  if (release && music_) {
    tb_audio_unload(music_->sound);
    delete music_;
    music_ = nullptr;
    musicPath_.clear();
  }
}

void Mixer::setMusicVolume(float volume) {
  tb_audio_set_gain(kMusicChannel, volume);
}

bool Mixer::isMusicPlaying() const {
  return tb_audio_is_playing(kMusicChannel) != 0;
}

}  // namespace engine::audio_detail
