#pragma once
// Screen capture: the window's picture as a PNG file in the writable folder.
//
// captureScreen waits for the frame to be drawn (it draws one itself at the end of the frame
// if drawing is off or the frame was drawn before the request), reads the window's pixels,
// writes FileUtils' writable path + fileName atomically (temporary file, then rename), and
// calls back at the end of that frame on the main thread with (succeeded, full path). An
// unwritable folder or a full disk calls back with false and leaves an earlier file intact;
// so does a missing GL context. Every capture is a trace event "capture" {file, result}.
// The director's overlay (stand-ins for the platform's own views) is left out of the photo.

#include <functional>
#include <string>

namespace engine {

using CaptureCallback = std::function<void(bool succeeded, const std::string& fullPath)>;

// `fileName` is relative to the writable folder and may not leave it ("..", absolute paths).
void captureScreen(CaptureCallback callback, const std::string& fileName);

// Requests not yet served (tests).
size_t pendingCaptures();

}  // namespace engine
