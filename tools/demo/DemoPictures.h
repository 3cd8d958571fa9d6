#pragma once
// The demo draws its own pictures at start-up, pixel by pixel, so it needs no asset tree.

#include <string>

namespace demo {

// Writes the demo's PNGs into `folder`; false if any could not be written.
bool writePictures(const std::string& folder);

}  // namespace demo
