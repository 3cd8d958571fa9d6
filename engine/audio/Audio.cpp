/*
 * Turns play, pause and stop requests, made by asset name or by id, into mixer calls and trace
 * events. A play or preload request passes the reported_ set, then resolve() for the full path,
 * then ensureDevice(), and only then reaches the mixer, so a path that failed once costs just a
 * set lookup afterwards. Callers know effects by id; channels_ maps the mixer's channel numbers to
 * those ids and is emptied wherever mixer_ is reset. An id without an entry there touches no
 * channel and reads as stopped.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/Mixer.h"
#include "engine/audio/Mp3Check.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {
bool isMp3(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".mp3";
}

// NaN would pass through std::clamp unchanged, since comparisons with it are false. It becomes 0
// for either range in use: the centre for a pan (lo -1), silence for a gain or volume (lo 0).
// Other values are clamped, so 1.7 gives 1, and -3 with lo -1 gives -1.
float clampUnit(float v, float lo) {
  if (std::isnan(v)) return lo < 0 ? 0.0f : lo;
  return std::clamp(v, lo, 1.0f);
}
}  // namespace

Audio& Audio::instance() {
  static Audio audio;
  return audio;
}

Audio::Audio() = default;
Audio::~Audio() {
  shutdown();
}

bool Audio::ensureDevice() {
  // The first outcome stands until startSilent() or shutdown(): a failed opening leaves Silent, so
  // later requests do not try the device again.
  if (device_ != Device::NotOpened) return device_ == Device::Open;
  std::string error;
  mixer_ = audio_detail::Mixer::open(false, &error);
  if (!mixer_) {
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    std::string dummyError;
    // With SDL_AUDIODRIVER already set to dummy, the first attempt was the dummy driver, and a
    // second would only repeat it.
    if (!asked || std::strcmp(asked, "dummy") != 0) {
      mixer_ = audio_detail::Mixer::open(true, &dummyError);
    }
    if (mixer_) {
      log::warning("no audio device (" + error + "); sounds play unheard");
    } else {
      log::warning("no audio at all (" + error + "); sounds are only reported");
    }
  }
  device_ = mixer_ ? Device::Open : Device::Silent;
  if (mixer_) {
    channels_.assign(static_cast<size_t>(mixer_->channelCount()), ChannelUse{});
    // A volume set before the device opened was only stored in musicVolume_; the new mixer gets it
    // here.
    mixer_->setMusicVolume(musicVolume_);
  }
  return mixer_ != nullptr;
}

void Audio::startSilent() {
  if (mixer_) {
    // These two calls need the mixer and its channel table, so they come before the reset.
    stopAllEffects();
    stopBackgroundMusic(true);
  }
  mixer_.reset();
  channels_.clear();
  device_ = Device::Silent;
}

std::string Audio::driverName() const {
  return mixer_ ? mixer_->driverName() : "";
}

void Audio::shutdown() {
  mixer_.reset();
  channels_.clear();
  device_ = Device::NotOpened;
  reported_.clear();
  checked_.clear();
  nextId_ = 1;
  musicVolume_ = 1.0f;
  silentMusicPlaying_ = false;
  pitchWarned_ = false;
}

void Audio::reportOnce(const std::string& path, const std::string& reason) {
  if (reported_.insert(path).second) log::assetError(path, reason);
}

// Callers must test reported_ first: a broken MP3 enters checked_ on its first visit, so a second
// call for the same path would skip the frame check and return the full path.
std::string Audio::resolve(const std::string& path) {
  const FileUtils& files = FileUtils::instance();
  std::string full = files.fullPathForFilename(path);
  if (full.empty()) {
    reportOnce(path, files.notFoundReason(path));
  } else if (isMp3(full) && checked_.insert(path).second) {
    // The decoder would play a cut or damaged file without a word.
    if (std::string problem = mp3FileProblem(full); !problem.empty()) {
      reportOnce(path, "broken MP3: " + problem);
      return "";
    }
  }
  return full;
}

// --- music

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
  if (reported_.count(path)) return;
  const std::string full = resolve(path);
  if (full.empty()) return;
  if (ensureDevice()) {
    std::string error;
    if (!mixer_->playMusic(full, loop, &error)) {
      reportOnce(path, "cannot decode: " + error);
      return;
    }
  } else {
    // Without a mixer nothing ends by itself: the flag holds until stopBackgroundMusic() or
    // shutdown(), for unlooped music as well.
    silentMusicPlaying_ = true;
  }
  trace::emit("music", {{"path", path}, {"loop", loop}});
}

void Audio::stopBackgroundMusic(bool releaseData) {
  if (mixer_) mixer_->stopMusic(releaseData);
  silentMusicPlaying_ = false;
  trace::emit("music-stop", {});
}

void Audio::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampUnit(volume, 0.0f);
  if (mixer_) mixer_->setMusicVolume(musicVolume_);
  trace::emit("music-volume", {{"volume", musicVolume_}});
}

bool Audio::isBackgroundMusicPlaying() const {
  return mixer_ ? mixer_->isMusicPlaying() : silentMusicPlaying_;
}

// --- effects

unsigned Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  if (reported_.count(path)) return 0;
  const std::string full = resolve(path);
  if (full.empty()) return 0;
  if (pitch != 1.0f && !pitchWarned_) {
    pitchWarned_ = true;
    log::warning("effects play at pitch 1; pitch " + std::to_string(pitch) + " ignored");
  }
  unsigned id = 0;
  if (ensureDevice()) {
    std::string error;
    auto* chunk = mixer_->effect(full, &error);
    if (!chunk) {
      reportOnce(path, "cannot decode: " + error);
      return 0;
    }
    const int channel = mixer_->play(chunk, loop, clampUnit(pan, -1.0f), clampUnit(gain, 0.0f));
    if (channel < 0) {
      log::warning("every sound channel is busy; effect " + path + " dropped");
      return 0;
    }
    // play() may have grown the channels, say from 16 to 32 to place the effect on channel 16, and
    // the table must cover that index before it is written. resize() keeps the entries of effects
    // still playing.
    channels_.resize(static_cast<size_t>(mixer_->channelCount()));
    id = nextId_++;
    channels_[static_cast<size_t>(channel)] = ChannelUse{id, false};
  } else {
    // With no mixer the id gets no entry in channels_, so effectState() reads it as stopped at
    // once.
    id = nextId_++;
  }
  trace::emit("effect", {{"path", path}, {"loop", loop}, {"id", id}});
  return id;
}

int Audio::channelOf(unsigned id) const {
  // Free entries hold 0, so a search for 0 would return a free channel.
  if (id == 0) return -1;
  auto it = std::find_if(channels_.begin(), channels_.end(),
                         [id](const ChannelUse& use) { return use.effect == id; });
  return it == channels_.end() ? -1 : static_cast<int>(it - channels_.begin());
}

int Audio::liveChannelOf(unsigned id) const {
  const int ch = channelOf(id);
  // A channel found implies a mixer, since channels_ is cleared wherever mixer_ is reset; the ch
  // test must therefore come first.
  return ch >= 0 && mixer_->isPlaying(ch) ? ch : -1;
}

void Audio::pauseEffect(unsigned id) {
  if (int ch = liveChannelOf(id); ch >= 0) {
    mixer_->pause(ch);
    channels_[static_cast<size_t>(ch)].paused = true;
  }
}

void Audio::resumeEffect(unsigned id) {
  if (int ch = channelOf(id); ch >= 0) {
    mixer_->resume(ch);
    channels_[static_cast<size_t>(ch)].paused = false;
  }
}

void Audio::stopEffect(unsigned id) {
  if (int ch = channelOf(id); ch >= 0) {
    mixer_->halt(ch);
    channels_[static_cast<size_t>(ch)] = ChannelUse{};
  }
  trace::emit("effect-stop", {{"id", id}});
}

void Audio::stopAllEffects() {
  for (size_t ch = 0; ch < channels_.size(); ++ch) {
    if (channels_[ch].effect != 0) mixer_->halt(static_cast<int>(ch));
    channels_[ch] = ChannelUse{};
  }
  trace::emit("effects-stop-all", {});
}

void Audio::pauseAllEffects() {
  for (size_t ch = 0; ch < channels_.size(); ++ch) {
    if (channels_[ch].effect != 0 && mixer_->isPlaying(static_cast<int>(ch))) {
      mixer_->pause(static_cast<int>(ch));
      channels_[ch].paused = true;
    }
  }
}

void Audio::resumeAllEffects() {
  for (size_t ch = 0; ch < channels_.size(); ++ch) {
    if (channels_[ch].effect != 0) mixer_->resume(static_cast<int>(ch));
    channels_[ch].paused = false;
  }
}

// A channel that finished by itself reads as stopped whatever its flag says; the flag goes
// when the channel is reused.
Audio::EffectState Audio::effectState(unsigned id) const {
  const int ch = liveChannelOf(id);
  if (ch < 0) return EffectState::Stopped;
  return channels_[static_cast<size_t>(ch)].paused ? EffectState::Paused : EffectState::Playing;
}

void Audio::preloadEffect(const std::string& path) {
  if (reported_.count(path)) return;
  const std::string full = resolve(path);
  // Without a device the path has still been resolved and checked, so a missing or broken file is
  // reported even then.
  if (full.empty() || !ensureDevice()) return;
  std::string error;
  if (!mixer_->effect(full, &error)) reportOnce(path, "cannot decode: " + error);
}

void Audio::unloadEffect(const std::string& path) {
  if (!mixer_) return;
  const std::string full = FileUtils::instance().fullPathForFilename(path);
  if (full.empty()) return;
  mixer_->unload(full);
  // The channels that played this file were halted with it; their ids end here.
  for (size_t ch = 0; ch < channels_.size(); ++ch) {
    // This also clears entries of other effects that ended by themselves; paused ones count as
    // playing and stay.
    if (!mixer_->isPlaying(static_cast<int>(ch))) channels_[ch] = ChannelUse{};
  }
}

}  // namespace engine
