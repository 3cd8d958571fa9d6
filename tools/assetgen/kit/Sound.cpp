/*
 * Synthesises, loads, shapes and encodes mono sample buffers. The generators take a zeroed buffer
 * from Sound::silence, fill it sample by sample and shape its loudness, while the filters, fades
 * and envelopes rework a buffer in place. Levels may pass 1 while sounds are being mixed, because
 * the limits are checked in writeSound, just before encoding. Speech and MP3 go through external
 * programs that exchange files in the caller's scratch folder, so speak reads its result back with
 * readWav and writeSound hands lame the output of wavBytes. Bad input and failed checks end in a
 * RecipeError.
 */
#include "tools/assetgen/kit/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Process.h"
#include "tools/assetgen/kit/Random.h"
#include "tools/assetgen/kit/ReadFile.h"
#include "tools/assetgen/kit/Recipe.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Wraps the phase to 0..1 with floor, so it may grow without limit or be negative. The triangle
// starts at -1, crosses 0 at p = 0.25, peaks at 1 at p = 0.5 and falls back.
double waveAt(Wave w, double phase) {  // phase in cycles
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(kTwoPi * p);
    case Wave::Triangle:
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square:
      // At 0.7 the square has about the RMS of a full-scale sine (0.707).
      return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

void putLE16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(x & 255);
  v.push_back(x >> 8);
}
void putLE32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 255);
}
uint32_t getLE32(const uint8_t* p) {
  // The top byte is widened to unsigned before the shift; as a promoted int, a value of 128 or
  // more would be shifted into the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t getLE16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Flattens a tree path into one file name, "a/b.mp3" to "a_b.mp3", so temporary files need no
// subfolders in scratch.
std::string fileTag(std::string_view path) {
  std::string s(path);
  for (char& c : s)
    if (c == '/') c = '_';
  return s;
}

}  // namespace

// A negative length gives an empty buffer, and a fraction of a sample is dropped.
Sound Sound::silence(double seconds) {
  Sound s;
  s.samples.assign(static_cast<size_t>(std::max(0.0, seconds) * kSampleRate), 0.f);
  return s;
}

size_t Sound::frames(double secondsValue) const {
  return static_cast<size_t>(std::max(0.0, secondsValue) * kSampleRate);
}

// Sums without clamping, so overlapping sounds can exceed 1 and may need normalize before
// writeSound accepts them. A start beyond the current end leaves zeros in the gap.
void Sound::mix(const Sound& other, double atSeconds, double g) {
  size_t start = frames(atSeconds);
  if (samples.size() < start + other.samples.size()) samples.resize(start + other.samples.size());
  for (size_t i = 0; i < other.samples.size(); ++i)
    samples[start + i] += static_cast<float>(other.samples[i] * g);
}

void Sound::gain(double g) {
  for (float& x : samples) x = static_cast<float>(x * g);
}

double Sound::peak() const {
  double p = 0;
  for (float x : samples) p = std::max(p, static_cast<double>(std::fabs(x)));
  return p;
}

double Sound::rms() const {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float x : samples) sum += static_cast<double>(x) * x;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

// A practically silent buffer is left alone, which avoids dividing by zero. A peak of 0.5 with a
// target of 0.8 gives a gain of 1.6.
void Sound::normalize(double target) {
  double p = peak();
  if (p > 1e-9) gain(target / p);
}

void Sound::fadeIn(double secs) {
  size_t n = std::min(samples.size(), frames(secs));
  for (size_t i = 0; i < n; ++i) samples[i] *= static_cast<float>(static_cast<double>(i) / n);
}

// Counting from i + 1 makes the very last sample exactly 0: over four samples the factors are
// 0.75, 0.5, 0.25 and 0. A fade longer than the sound is cut to its length.
void Sound::fadeOut(double secs) {
  size_t n = std::min(samples.size(), frames(secs));
  size_t start = samples.size() - n;
  for (size_t i = 0; i < n; ++i)
    samples[start + i] *= static_cast<float>(1.0 - static_cast<double>(i + 1) / n);
}

// In a buffer that is quiet throughout, both ends meet at its end and only the padding survives,
// so the result is at most `pad` seconds long.
void Sound::trimSilence(double threshold, double pad) {
  size_t first = 0, last = samples.size();
  while (first < samples.size() && std::fabs(samples[first]) < threshold) ++first;
  while (last > first && std::fabs(samples[last - 1]) < threshold) --last;
  size_t p = frames(pad);
  // The indices are unsigned, so the padding is subtracted only when it cannot go below zero.
  first = first > p ? first - p : 0;
  last = std::min(samples.size(), last + p);
  samples = std::vector<float>(samples.begin() + static_cast<long>(first),
                               samples.begin() + static_cast<long>(last));
}

// Adds up the phase step by step instead of computing it from the time, so the wave stays
// continuous while the frequency moves. Both frequencies must be above zero: the glide works on
// their ratio, and 440 to 880 Hz passes 622 Hz halfway.
Sound tone(Wave wave, double f0, double f1, double seconds, double attack) {
  Sound s = Sound::silence(seconds);
  const size_t n = s.samples.size();
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    double f = f0 * std::pow(f1 / f0, t);
    phase += f / kSampleRate;
    s.samples[i] = static_cast<float>(waveAt(wave, phase));
  }
  envelopeAD(s, attack, seconds - attack);
  return s;
}

// Sums five sine partials. Higher ones are weaker and die sooner: the last fades over seconds /
// 6.6, the first over the whole length.
Sound bell(double freq, double seconds) {
  static const double ratios[] = {1.0, 2.01, 2.76, 4.07, 5.43};
  static const double gains[] = {1.0, 0.45, 0.3, 0.16, 0.08};
  Sound s = Sound::silence(seconds);
  const size_t n = s.samples.size();
  for (int k = 0; k < 5; ++k) {
    double f = freq * ratios[k];
    // Keeps partials well below half the sample rate, where they would alias. With freq = 4000 the
    // fourth would lie at 16280 Hz, so only the first three sound.
    if (f > 16000) continue;
    double decay = seconds / (1.0 + k * 1.4);
    for (size_t i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      // exp(-6.9) is about 0.001, so a partial is down 60 dB after its decay time. The 2 ms ramp
      // avoids a click at the start.
      double env = std::exp(-6.9 * t / decay) * std::min(1.0, t / 0.002);
      s.samples[i] += static_cast<float>(gains[k] * env * std::sin(kTwoPi * f * t));
    }
  }
  // The gains add up to 1.99, so halving keeps the peak below 1 even if all partials line up.
  s.gain(0.5);
  return s;
}

// The overtones fade at a fixed rate, to about 5% after 0.1 s whatever the length, and leave a
// nearly pure fundamental. The amplitudes add up to 1.5, so the factor 0.6 bounds the peak at 0.9.
Sound pluck(double freq, double seconds) {
  Sound s = Sound::silence(seconds);
  const size_t n = s.samples.size();
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double env = std::exp(-5.0 * t / seconds) * std::min(1.0, t / 0.003);
    double env4 = std::exp(-30.0 * t);
    double v = std::sin(kTwoPi * freq * t) + 0.35 * env4 * std::sin(kTwoPi * freq * 4 * t) +
               0.15 * std::sin(kTwoPi * freq * 2 * t) * env4;
    s.samples[i] = static_cast<float>(0.6 * env * v);
  }
  return s;
}

// Draws one random number per sample, so the length also decides how far `rng` advances for
// whatever uses it next. `q` must be above zero.
Sound noiseBand(Random& rng, double centre, double q, double seconds) {
  Sound s = Sound::silence(seconds);
  // Two-pole resonant band-pass (RBJ cookbook form), constant 0 dB peak gain.
  double w0 = kTwoPi * centre / kSampleRate;
  double alpha = std::sin(w0) / (2 * q);
  double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w0), a2 = 1 - alpha;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& out : s.samples) {
    double x = rng.signedUnit();
    // The filter's middle feed-forward coefficient is zero, so x1 has no term here and serves only
    // to become x2.
    double y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    out = static_cast<float>(y);
  }
  // A narrow band lets little of the noise through, so the level is set afterwards.
  s.normalize(0.8);
  return s;
}

// Multiplies into what is there. The ramp leads into a decay that starts at exactly 1 and is down
// 60 dB after `decay` seconds; the lower bound on `decay` prevents a division by zero when the
// attack fills the whole sound.
void envelopeAD(Sound& s, double attack, double decay) {
  const size_t n = s.samples.size();
  size_t a = std::min(n, s.frames(attack));
  double d = std::max(1e-4, decay) * kSampleRate;
  for (size_t i = 0; i < n; ++i) {
    double env = i < a ? static_cast<double>(i) / std::max<size_t>(1, a)
                       : std::exp(-6.9 * static_cast<double>(i - a) / d);
    s.samples[i] *= static_cast<float>(env);
  }
}

// The decay runs linearly from 1 to `sustain`: with 0.6 its midpoint is 0.8. The sustain has no
// length of its own and fills what remains.
void envelopeADSR(Sound& s, double attack, double decay, double sustain, double release) {
  const size_t n = s.samples.size();
  size_t a = s.frames(attack), d = s.frames(decay), r = s.frames(release);
  for (size_t i = 0; i < n; ++i) {
    double env;
    if (i < a)
      env = static_cast<double>(i) / std::max<size_t>(1, a);
    else if (i < a + d)
      env = 1.0 - (1.0 - sustain) * static_cast<double>(i - a) / std::max<size_t>(1, d);
    else
      env = sustain;
    // The release scales whichever stage is active, so a sound too short to reach its sustain
    // still fades out. Adding r to i avoids the unsigned wrap of n - r when the release is longer
    // than the sound.
    if (i + r >= n) env *= static_cast<double>(n - i) / std::max<size_t>(1, r);
    s.samples[i] *= static_cast<float>(env);
  }
}

void lowPass(Sound& s, double cutoff) {
  double k = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
  double y = 0;
  for (float& x : s.samples) {
    y += k * (x - y);
    x = static_cast<float>(y);
  }
}

// Subtracts a running low-pass of the input, which also removes a constant offset.
void highPass(Sound& s, double cutoff) {
  double k = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
  double low = 0;
  for (float& x : s.samples) {
    low += k * (x - low);
    x = static_cast<float>(x - low);
  }
}

// Note 69 is 440 Hz and twelve notes double it; note 60 gives about 261.6 Hz.
double noteHz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<uint8_t> wavBytes(const Sound& s) {
  std::vector<uint8_t> v;
  const uint32_t dataBytes = static_cast<uint32_t>(s.samples.size() * 2);
  v.insert(v.end(), {'R', 'I', 'F', 'F'});
  // Counts what follows this field: 36 more header bytes and the samples. One second has 88200
  // data bytes in a file of 88244.
  putLE32(v, 36 + dataBytes);
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLE32(v, 16);
  putLE16(v, 1);  // PCM
  putLE16(v, 1);  // mono
  putLE32(v, kSampleRate);
  putLE32(v, kSampleRate * 2);
  putLE16(v, 2);
  putLE16(v, 16);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  putLE32(v, dataBytes);
  for (float x : s.samples) {
    // Clamping first makes an overshoot saturate instead of wrapping to the opposite sign.
    long q = std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
    putLE16(v, static_cast<uint16_t>(static_cast<int16_t>(q)));
  }
  return v;
}

// Walks the chunks and skips unknown ones, then averages the channels and resamples if needed.
// Anything it cannot handle throws, so a caller never gets a partly read sound.
Sound readWav(const fs::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) throw RecipeError("cannot read " + path.string());
  const std::vector<uint8_t>& b = *bytes;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    throw RecipeError("not a WAV file: " + path.string());
  int channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    uint32_t size = getLE32(b.data() + pos + 4);
    size_t body = pos + 8;
    // espeak-ng streams with a placeholder size; trust the file's end instead.
    size_t avail = b.size() - body;
    if (size > avail) size = static_cast<uint32_t>(avail);
    if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && size >= 16) {
      channels = getLE16(b.data() + body + 2);
      rate = static_cast<int>(getLE32(b.data() + body + 4));
      bits = getLE16(b.data() + body + 14);
    } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
      data = b.data() + body;
      dataSize = size;
    }
    // Chunks are padded to an even length, so one of 5 bytes advances by 6.
    pos = body + size + (size & 1);
  }
  if (!data || bits != 16 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000)
    throw RecipeError("unsupported WAV file: " + path.string());
  // The division drops an incomplete last frame.
  const size_t frameCount = dataSize / (2 * static_cast<size_t>(channels));
  std::vector<double> src(frameCount);
  for (size_t i = 0; i < frameCount; ++i) {
    double sum = 0;
    for (int c = 0; c < channels; ++c)
      sum += static_cast<int16_t>(getLE16(data + (i * channels + c) * 2)) / 32768.0;
    src[i] = sum / channels;
  }
  Sound out;
  if (rate == kSampleRate) {
    out.samples.assign(src.begin(), src.end());
    return out;
  }
  // Catmull-Rom resampling: smooth enough for speech, deterministic, no library.
  const double step = static_cast<double>(rate) / kSampleRate;
  const size_t n = static_cast<size_t>(static_cast<double>(frameCount) / step);
  out.samples.resize(n);
  // Repeats the first and last sample beyond the ends, because the curve reads one neighbour
  // before and two after. With no frames n is 0 and this is not called.
  auto at = [&](long i) {
    return src[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(frameCount) - 1))];
  };
  for (size_t i = 0; i < n; ++i) {
    // Splits the source position into an index and a fraction: at 22050 Hz the step is 0.5, so
    // output 3 lies at 1.5, halfway between samples 1 and 2.
    double x = static_cast<double>(i) * step;
    long k = static_cast<long>(x);
    double t = x - static_cast<double>(k);
    double p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
    out.samples[i] = static_cast<float>(
        p1 +
        0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0))));
  }
  return out;
}

// Both level checks come before any file is touched, and a WAV needs no scratch folder at all.
void writeSound(AssetTree& out, std::string_view path, const Sound& s, const fs::path& scratch) {
  const std::string where = "sound '" + std::string(path) + "'";
  if (s.samples.empty() || s.rms() < 0.005) throw RecipeError(where + " is silent");
  if (s.peak() > 1.0) throw RecipeError(where + " clips (peak " + std::to_string(s.peak()) + ")");
  std::vector<uint8_t> wav = wavBytes(s);
  if (path.ends_with(".wav")) {
    out.write(path, wav);
    return;
  }
  if (!path.ends_with(".mp3")) throw RecipeError(where + ": name must end in .wav or .mp3");
  fs::create_directories(scratch);
  const std::string tag = fileTag(path);
  const fs::path wavPath = scratch / (tag + ".wav");
  const fs::path mp3Path = scratch / (tag + ".mp3");
  {
    // The inner block closes the stream, which flushes it before lame opens the file.
    std::ofstream f(wavPath, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    if (!f) throw RecipeError(where + ": cannot write " + wavPath.string());
  }
  // Constant bit rate, no replay-gain analysis: the same input gives the same bytes.
  runProgramOrThrow({"lame", "--quiet", "-b", "96", "--cbr", "-m", "m", "--noreplaygain", "-q", "2",
                     wavPath.string(), mp3Path.string()},
                    scratch / (tag + ".lame.log"));
  // A missing file becomes an empty one, so the size check below reports both cases.
  std::vector<uint8_t> mp3 = readFileBytes(mp3Path).value_or(std::vector<uint8_t>{});
  if (mp3.size() < 256) throw RecipeError(where + ": lame wrote no data");
  out.write(path, mp3);
  // Reached only on success; after a throw the temporary files stay in scratch beside the log.
  fs::remove(wavPath);
  fs::remove(mp3Path);
}

Sound speak(std::string_view sentence, const Voice& voice, const fs::path& scratch) {
  fs::create_directories(scratch);
  // The file name only needs to be unique within the recipe's scratch folder.
  std::string tag = "speech_" + std::to_string(std::hash<std::string_view>{}(sentence));
  const fs::path wavPath = scratch / (tag + ".wav");
  // The "--" ends the options, so a sentence that starts with a dash is still read as text.
  runProgramOrThrow({"espeak-ng", "-v", voice.name, "-s", std::to_string(voice.wordsPerMinute),
                     "-p", std::to_string(voice.pitch), "-g", std::to_string(voice.wordGap), "-w",
                     wavPath.string(), "--", std::string(sentence)},
                    scratch / (tag + ".log"));
  Sound s = readWav(wavPath);
  fs::remove(wavPath);
  s.trimSilence(0.01, 0.06);
  // Relies on the trim above: a silent recording shrinks to the 0.06 s of padding and fails the
  // length test.
  if (s.seconds() < 0.3 || s.rms() < 0.01)
    throw RecipeError("espeak-ng said nothing for \"" + std::string(sentence) + "\"");
  // Filtering changes the peak, so it precedes normalize; the fades after it can only lower the
  // level.
  highPass(s, 80);
  s.normalize(0.89);
  s.fadeIn(0.01);
  s.fadeOut(0.04);
  return s;
}

}  // namespace assetgen
