#pragma once
// What `sox FILE -n stat` says of a sound file: the same figures a person checks by hand.

#include <filesystem>
#include <optional>

namespace tbtest {

struct SoxStats {
  double seconds = 0;
  double maxAmplitude = 0;
  double rms = 0;
  double roughFrequency = 0;  // Hz, sox's estimate from the signal and its slope
};

// Empty when sox cannot decode the file.
std::optional<SoxStats> soxStats(const std::filesystem::path& file);

}  // namespace tbtest
