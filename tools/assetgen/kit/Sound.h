#pragma once
// Sounds as plain sample buffers (mono float, 44.1 kHz, nominal range -1..1), the synthesis
// primitives the sound recipes combine, and the encoders: WAV (PCM 16-bit) and MP3 through
// lame. A buffer that is silent or clips cannot be written: that is a recipe error.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

class AssetTree;
class Random;

inline constexpr int kSampleRate = 44100;

struct Sound {
  std::vector<float> samples;

  static Sound silence(double seconds);
  double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
  size_t frames(double secondsValue) const;

  // Adds `other` scaled by `gain` starting at `atSeconds`, growing this buffer as needed.
  void mix(const Sound& other, double atSeconds, double gain = 1.0);
  void append(const Sound& other) { mix(other, seconds()); }
  void gain(double g);
  // Scales so the loudest sample reaches `peak` (0..1).
  void normalize(double peak);
  void fadeIn(double seconds);
  void fadeOut(double seconds);
  // Cuts leading and trailing stretches quieter than `threshold`, keeping `pad` seconds.
  void trimSilence(double threshold, double pad);

  double peak() const;
  double rms() const;
};

// --- synthesis: each returns a new buffer of the given length
enum class Wave { Sine, Triangle, Square, Saw };

// A tone gliding from f0 to f1 (Hz, exponential glide) with a linear attack and an exponential
// decay to -60 dB at the end.
Sound tone(Wave wave, double f0, double f1, double seconds, double attack = 0.005);
// A bell: inharmonic partials with their own decays.
Sound bell(double freq, double seconds);
// A soft plucked note (marimba-like): fundamental and a quick fourth harmonic.
Sound pluck(double freq, double seconds);
// White noise shaped by a band-pass around `centre` Hz (width ~ centre / q).
Sound noiseBand(Random& rng, double centre, double q, double seconds);
// Envelope helpers applied in place.
void envelopeAD(Sound& s, double attack, double decay);  // attack, then exp decay to the end
void envelopeADSR(Sound& s, double attack, double decay, double sustainLevel, double release);
// Simple one-pole filters in place.
void lowPass(Sound& s, double cutoffHz);
void highPass(Sound& s, double cutoffHz);

double noteHz(int midiNote);

// --- encoding
std::vector<uint8_t> wavBytes(const Sound& s);
// Reads 16-bit PCM mono or stereo WAV at any rate and resamples to 44.1 kHz mono.
Sound readWav(const std::filesystem::path& path);

// Checks that the sound is audible and does not clip, then writes it: ".wav" as PCM,
// ".mp3" through lame (96 kb/s mono). `scratch` holds the temporary files.
void writeSound(AssetTree& out, std::string_view path, const Sound& s,
                const std::filesystem::path& scratch);

// Speech through espeak-ng: the sentence read in `voice` at `wordsPerMinute` and `pitch`
// (0..99), trimmed, normalised and faded. Throws when espeak-ng fails or says nothing.
struct Voice {
  std::string name = "en-us+f4";
  int wordsPerMinute = 135;
  int pitch = 62;
  int wordGap = 1;  // in 10 ms units
};
Sound speak(std::string_view sentence, const Voice& voice, const std::filesystem::path& scratch);

}  // namespace assetgen
