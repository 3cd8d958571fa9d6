#pragma once
// Sound files made in code, so the audio tests need no fixtures on disk.

#include <cmath>
#include <cstdint>
#include <string>

namespace engine::testing {

// A mono 16-bit PCM WAV of a sine tone.
inline std::string wavTone(int milliseconds, int rate = 22050) {
  const uint32_t samples = static_cast<uint32_t>(rate * milliseconds / 1000);
  std::string out;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  out += "RIFF";
  u32(36 + samples * 2);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * 2));
  u16(2);
  u16(16);
  out += "data";
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) {
    const double s = std::sin(2 * M_PI * 440.0 * i / rate) * 8000;
    u16(static_cast<uint16_t>(static_cast<int16_t>(s)));
  }
  return out;
}

}  // namespace engine::testing
