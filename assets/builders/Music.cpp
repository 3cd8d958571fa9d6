#include "assets/builders/Music.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::kSampleRate;
using assetgen::noteHz;
using assetgen::Random;
using assetgen::Sound;

void mixWrapped(Sound& loop, const Sound& part, double at, double gain) {
  const size_t n = loop.samples.size();
  size_t start = static_cast<size_t>(at * kSampleRate) % n;
  for (size_t i = 0; i < part.samples.size(); ++i)
    loop.samples[(start + i) % n] += static_cast<float>(part.samples[i] * gain);
}

bool inScale(int midi) {  // C major
  static const bool kMajor[12] = {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
  return kMajor[((midi % 12) + 12) % 12];
}

// Nearest note of the chord (in any octave) to `near`, within the range.
int nearestChordTone(const std::vector<int>& chord, int near, int lo, int hi) {
  int best = near, bestDist = 100;
  for (int n = lo; n <= hi; ++n) {
    bool tone = std::any_of(chord.begin(), chord.end(), [n](int c) { return (n - c) % 12 == 0; });
    if (tone && std::abs(n - near) < bestDist) {
      best = n;
      bestDist = std::abs(n - near);
    }
  }
  return best;
}

struct Note {
  double beat;  // from the bar's start
  double length;
  int midi;
};

// One bar of melody over `chord`: a rhythm from a small set, chord tones on strong beats,
// steps of the scale between them.
std::vector<Note> melodyBar(Random& rng, const std::vector<int>& chord, int& last, int lo, int hi,
                            bool cadence) {
  static const std::vector<std::vector<double>> kRhythms = {
      {1, 1, 1, 1},     {1, 0.5, 0.5, 1, 1}, {0.5, 0.5, 1, 0.5, 0.5, 1},
      {1.5, 0.5, 1, 1}, {1, 1, 2},           {0.5, 0.5, 0.5, 0.5, 2}};
  const std::vector<double>& rhythm =
      cadence ? kRhythms[4]
              : kRhythms[static_cast<size_t>(rng.below(static_cast<int>(kRhythms.size())))];
  std::vector<Note> out;
  double beat = 0;
  for (double len : rhythm) {
    bool strong = std::fmod(beat, 2.0) == 0.0;
    int target;
    if (strong || cadence) {
      target = nearestChordTone(chord, last + rng.below(5) - 2, lo, hi);
    } else {
      int step = rng.below(2) ? 1 : -1;
      target = last + step;
      while (!inScale(target)) target += step;
      if (target < lo || target > hi) target = last - step * 2;
      while (!inScale(target)) target -= step;
    }
    target = std::clamp(target, lo, hi);
    out.push_back({beat, len, target});
    last = target;
    beat += len;
  }
  return out;
}

Sound kick() {
  Sound s = assetgen::tone(assetgen::Wave::Sine, 130, 45, 0.18, 0.002);
  return s;
}

Sound shaker(Random& rng) {
  Sound s = assetgen::noiseBand(rng, 7000, 1.5, 0.05);
  assetgen::envelopeAD(s, 0.002, 0.04);
  return s;
}

}  // namespace

Sound composeLoop(const SongSpec& spec) {
  const double beat = 60.0 / spec.bpm;
  const size_t bars = spec.chords.size();
  const double barSeconds = 4 * beat;
  Sound loop = Sound::silence(barSeconds * static_cast<double>(bars));
  Random rng(spec.salt);

  // Melody: the first phrase (4 bars) is made, then repeated with small changes, a new phrase,
  // and the first again, so the tune is easy to remember.
  std::vector<std::vector<Note>> melody(bars);
  int last = (spec.melodyLow + spec.melodyHigh) / 2;
  std::vector<std::vector<Note>> phraseA;
  for (size_t b = 0; b < bars; ++b) {
    const size_t phrase = (b / 4) % 4, inPhrase = b % 4;
    const bool cadence = inPhrase == 3;
    if (phrase == 0 || phrase == 2) {
      melody[b] = melodyBar(rng, spec.chords[b], last, spec.melodyLow, spec.melodyHigh, cadence);
      if (phrase == 0) phraseA.push_back(melody[b]);
    } else {
      // Phrase A again, each note moved to the nearest tone of this bar's chord when needed.
      melody[b] = phraseA[inPhrase];
      for (Note& n : melody[b])
        if (cadence || phrase == 1)
          n.midi = nearestChordTone(spec.chords[b], n.midi, spec.melodyLow, spec.melodyHigh);
    }
  }

  for (size_t b = 0; b < bars; ++b) {
    const double t0 = barSeconds * static_cast<double>(b);
    const std::vector<int>& chord = spec.chords[b];
    for (const Note& n : melody[b]) {
      Sound v = assetgen::pluck(noteHz(n.midi), std::max(0.35, n.length * beat * 1.6));
      mixWrapped(loop, v, t0 + n.beat * beat, 0.55);
      mixWrapped(loop, assetgen::bell(noteHz(n.midi + 12), 0.4), t0 + n.beat * beat, spec.bells);
    }
    // Chords off the beat (beats 2 and 4), soft and short, like a ukulele strum.
    for (double onBeat : {1.0, 3.0}) {
      for (size_t k = 0; k < chord.size(); ++k) {
        Sound c = assetgen::pluck(noteHz(chord[k]), beat * 0.9);
        assetgen::lowPass(c, 3000);
        mixWrapped(loop, c, t0 + onBeat * beat + 0.012 * static_cast<double>(k), 0.16);
      }
    }
    // Bass on 1 and 3: the root, then the fifth.
    for (int i = 0; i < 2; ++i) {
      int root = chord[0] - 24 + (i == 1 ? 7 : 0);
      Sound bass =
          assetgen::tone(assetgen::Wave::Triangle, noteHz(root), noteHz(root), beat * 1.6, 0.01);
      mixWrapped(loop, bass, t0 + i * 2 * beat, 0.32);
    }
    if (spec.drums > 0) {
      for (int i = 0; i < 4; i += 2) mixWrapped(loop, kick(), t0 + i * beat, 0.4 * spec.drums);
      for (int e = 0; e < 8; ++e)
        mixWrapped(loop, shaker(rng), t0 + e * beat / 2, (e % 2 ? 0.05 : 0.09) * spec.drums);
    }
  }
  loop.normalize(0.8);
  return loop;
}

}  // namespace assets
