#pragma once
// The picture of choice `n` in a folder of numbered pictures (`folder` + "3.png"): the scenes
// show the coat, dress or cap the player chose by its number.

#include <string>

namespace tumbleberry {

inline std::string numberedPicture(const std::string& folder, int n) {
  return folder + std::to_string(n) + ".png";
}

}  // namespace tumbleberry
