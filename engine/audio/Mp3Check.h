#pragma once
// A structural check of an MP3 file before it is decoded: the decoder plays a truncated or
// damaged file without a word (it skips what it cannot read), so a broken asset would go
// unnoticed. The check walks the chain of MPEG audio frames from the first to the last byte:
// an ID3v2 tag may come first and an ID3v1 tag last; every frame header must be valid and
// agree with the first one, and the last frame must end exactly where the file (or its tag)
// ends. It cannot see damage inside a frame's audio data.
//
// Bounded: one pass over the bytes, no allocation.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// "" for a sound file, else the reason ("truncated: the frame at byte 4170 needs 417 bytes,
// 120 are left").
std::string mp3Problem(std::span<const uint8_t> bytes);

// Reads the file (at most kMaxMp3Bytes) and checks it; the reason also covers a file that
// cannot be read.
std::string mp3FileProblem(const std::string& fullPath);
inline constexpr size_t kMaxMp3Bytes = 64u << 20;

}  // namespace engine
