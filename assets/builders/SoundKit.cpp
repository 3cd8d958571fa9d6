/*
 * Builds short effects by layering synthesised tones, bells and filtered noise at chosen times and
 * gains into one Sound. Most effects follow the same path: make the layers, mix them, shape the
 * result with fades or a per-sample envelope, then set the peak. That last step has to stay last,
 * since mixing and fading change the peak. A salt seeds the random choices, so it selects the
 * variant of an effect. The sparkle is also an ingredient of the fanfare and the magic rise.
 */
#include "assets/builders/SoundKit.h"

#include <cmath>

#include "tools/assetgen/kit/Random.h"

namespace assets::sfx {

using assetgen::bell;
using assetgen::noiseBand;
using assetgen::noteHz;
using assetgen::Random;
using assetgen::tone;
using assetgen::Wave;

void level(Sound& s, double peak) {
  s.normalize(peak);
}

Sound click() {
  Sound s = tone(Wave::Sine, 520, 900, 0.09, 0.002);
  // The second layer sweeps between half the frequencies of the first, an octave lower, and gives
  // the click some body.
  Sound body = tone(Wave::Triangle, 260, 450, 0.07, 0.002);
  s.mix(body, 0, 0.4);
  level(s, 0.7);
  return s;
}

Sound pop() {
  Sound s = tone(Wave::Sine, 280, 1100, 0.11, 0.001);
  // The seed is fixed, so the noise in the pop is not varied by the caller.
  Random rng(7);
  Sound burst = noiseBand(rng, 2500, 1.2, 0.02);
  assetgen::envelopeAD(burst, 0.001, 0.015);
  s.mix(burst, 0, 0.35);
  level(s, 0.7);
  return s;
}

Sound sparkle(uint64_t salt, double seconds) {
  Random rng(salt);
  static const int kScale[] = {84, 86, 88, 91, 93, 96, 98, 100};  // high C major pentatonic
  // The extra 0.6 seconds hold the tails: a ping starts before `seconds` and rings for at most
  // 0.6. A length of 0.8 gives 11 pings.
  Sound s = Sound::silence(seconds + 0.6);
  const int pings = static_cast<int>(seconds * 14);
  for (int i = 0; i < pings; ++i) {
    double at = rng.unit() * seconds;
    // The 8 has to match the number of entries in kScale.
    int note = kScale[rng.below(8)];
    s.mix(bell(noteHz(note), 0.35 + rng.unit() * 0.25), at, 0.3 + 0.4 * rng.unit());
  }
  s.fadeOut(0.3);
  level(s, 0.65);
  return s;
}

// Notes start `spacing` seconds apart and overlap while they ring. Three notes with a spacing of
// 0.1 and a ring of 0.8 take about 1 second.
Sound chime(const std::vector<int>& notes, double spacing, double ring) {
  Sound s;
  for (size_t i = 0; i < notes.size(); ++i)
    s.mix(bell(noteHz(notes[i]), ring), static_cast<double>(i) * spacing, 1.0);
  level(s, 0.7);
  return s;
}

Sound fanfare() {
  // G4 C5 E5 G5 ... held C6 with a triad under it; saw through a soft filter for a horn.
  struct N {
    int note;
    double at, len;
  };
  // Notes are MIDI numbers, times are seconds. The first three are short steps; 79 enters at 0.45
  // and is held for 0.9.
  const N notes[] = {{67, 0.0, 0.14}, {72, 0.15, 0.14}, {76, 0.3, 0.14}, {79, 0.45, 0.9}};
  Sound s;
  for (const N& n : notes) {
    Sound v = tone(Wave::Saw, noteHz(n.note), noteHz(n.note), n.len, 0.01);
    assetgen::lowPass(v, 2600);
    s.mix(v, n.at, 0.6);
    // A bell one octave up doubles the horn note and rings 0.4 seconds longer.
    s.mix(bell(noteHz(n.note + 12), n.len + 0.4), n.at, 0.35);
  }
  for (int chordNote : {60, 64, 67}) {
    Sound pad = tone(Wave::Triangle, noteHz(chordNote), noteHz(chordNote), 1.0, 0.02);
    s.mix(pad, 0.45, 0.25);
  }
  // The sparkle enters with the held note and the triad. It lasts 0.8 + 0.6 seconds, so it ends
  // last, at 1.85, and the fade below falls mainly on its tail.
  s.mix(sparkle(11, 0.8), 0.45, 0.5);
  s.fadeOut(0.25);
  level(s, 0.75);
  return s;
}

Sound water(uint64_t salt, double seconds) {
  Random rng(salt);
  Sound s = noiseBand(rng, 700, 0.7, seconds);
  s.gain(0.25);
  const int bubbles = static_cast<int>(seconds * 22);
  for (int i = 0; i < bubbles; ++i) {
    double f = 450 + rng.unit() * 900;
    Sound b = tone(Wave::Sine, f, f * (1.6 + rng.unit()), 0.04 + rng.unit() * 0.05, 0.003);
    // A bubble lasts at most 0.09 seconds and starts at least 0.1 before the end, so it fits
    // inside the noise. `seconds` has to be above 0.1, or the start time would be negative.
    s.mix(b, rng.unit() * (seconds - 0.1), 0.25 + 0.3 * rng.unit());
  }
  s.fadeIn(0.08);
  s.fadeOut(0.2);
  level(s, 0.6);
  return s;
}

Sound rubbing(uint64_t salt, double seconds) {
  Random rng(salt);
  Sound s = noiseBand(rng, 1400, 0.9, seconds);
  // Back and forth about five times a second.
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / assetgen::kSampleRate;
    // The absolute sine peaks every 0.2 seconds. The gain is 0.25 at t = 0, 1 at 0.1 and 0.25
    // again at 0.2, so the noise never stops between strokes; the power 0.7 widens the loud part.
    double stroke = 0.25 + 0.75 * std::pow(std::fabs(std::sin(3.14159 * 5 * t)), 0.7);
    s.samples[i] *= static_cast<float>(stroke);
  }
  assetgen::lowPass(s, 4000);
  s.fadeIn(0.05);
  s.fadeOut(0.1);
  level(s, 0.55);
  return s;
}

Sound pencil(uint64_t salt, double seconds) {
  Random rng(salt);
  Sound s = noiseBand(rng, 3800, 1.6, seconds);
  Sound grain = noiseBand(rng, 900, 2.0, seconds);
  s.mix(grain, 0, 0.3);
  // Short strokes with little gaps, about four a second.
  double strokeStart = 0;
  size_t i = 0;
  while (strokeStart < seconds) {
    double len = 0.16 + rng.unit() * 0.1;
    double gap = 0.04 + rng.unit() * 0.05;
    size_t a = static_cast<size_t>(strokeStart * assetgen::kSampleRate);
    // The ends are clipped to the sample count, as the last stroke or gap may run past it. If that
    // leaves a stroke empty, its loop doesn't run and b - a is not divided by.
    size_t b = std::min(s.samples.size(),
                        static_cast<size_t>((strokeStart + len) * assetgen::kSampleRate));
    size_t c = std::min(s.samples.size(),
                        static_cast<size_t>((strokeStart + len + gap) * assetgen::kSampleRate));
    for (i = a; i < b; ++i) {
      double t = static_cast<double>(i - a) / static_cast<double>(b - a);
      // The half sine brings the stroke up from zero and back, so it meets the silent gap without
      // a click; the random factor of 0.7 to 1 roughens it.
      s.samples[i] *= static_cast<float>(std::sin(3.14159 * t) * (0.7 + 0.3 * rng.unit()));
    }
    // Carries on from where the stroke loop left i, which is why i is declared outside both loops.
    for (; i < c; ++i) s.samples[i] = 0;
    strokeStart += len + gap;
  }
  level(s, 0.5);
  return s;
}

Sound whoosh(uint64_t salt, double seconds) {
  Random rng(salt);
  Sound s = Sound::silence(seconds);
  // Sweep the band's centre up and back down in short overlapping windows.
  const double win = 0.05;
  // Windows start half a window apart, so one swells while the one before dies away. Nothing is
  // added when `seconds` is 0.05 or less. The centre goes from 300 Hz to 2000 halfway and back,
  // and the gain follows the same curve.
  for (double at = 0; at < seconds - win; at += win / 2) {
    double t = at / seconds;
    double centre = 300 + 1700 * std::sin(3.14159 * t);
    Sound part = noiseBand(rng, centre, 1.0, win);
    for (size_t i = 0; i < part.samples.size(); ++i)
      part.samples[i] *=
          static_cast<float>(std::sin(3.14159 * static_cast<double>(i) / part.samples.size()));
    s.mix(part, at, std::sin(3.14159 * t));
  }
  level(s, 0.6);
  return s;
}

Sound shutter(uint64_t salt) {
  Random rng(salt);
  Sound s;
  // Two clicks 0.09 seconds apart; a burst lasts 0.05, so the first is over before the second
  // begins.
  for (double at : {0.0, 0.09}) {
    Sound c = noiseBand(rng, 2200, 1.5, 0.05);
    assetgen::envelopeAD(c, 0.001, 0.03);
    s.mix(c, at, 1.0);
    s.mix(tone(Wave::Sine, 900, 500, 0.04, 0.001), at, 0.3);
  }
  level(s, 0.7);
  return s;
}

Sound magicRise(uint64_t salt) {
  Sound s;
  const int notes[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
  // The 11 has to match the notes array. The last bell starts at 0.6, just after the sparkle
  // enters at 0.5, so the run leads into it.
  for (int i = 0; i < 11; ++i) s.mix(bell(noteHz(notes[i]), 0.9), i * 0.06, 0.6);
  s.mix(sparkle(salt, 1.0), 0.5, 0.5);
  level(s, 0.7);
  return s;
}

}  // namespace assets::sfx
