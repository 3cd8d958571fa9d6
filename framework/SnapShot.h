#pragma once
// A photo of the dressed-up girl: while the camera and home buttons step aside and the photo
// frame lies over the screen, the whole screen is captured into the photo file once that frame
// has been drawn. An activity that shows the photo at once puts it in its snapshot card (a
// layout with "frame"/"pic" and the clip "snap") and gives the buttons back a moment later;
// the photo scene reads the same file with loadPhoto().
//
//   SnapShot snapShot{*this};
//   snapShot.loadCard("snapShot.csb", 3);                         // once, when loading
//   snapShot.take({homeButton, cameraButton, frameSprite},         // on the camera button
//                 [this](bool ok, const std::string& path) { onScreenShot(ok, path); });
//   void onScreenShot(bool ok, const std::string& path) { snapShot.showInCard(ok, path); }
//
// An activity that leaves for the photo scene instead also puts its sound button and its
// closing overlay out of the picture and undoes a banner squeeze (Buttons' last three), and
// on a failed capture gives everything back with restoreAfter().

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Capture.h"

namespace engine {
class Node;
class Sprite;
class Texture;
class Timeline;
}  // namespace engine

namespace tumbleberry {

class loadAd;

class SnapShot {
 public:
  static constexpr const char* kPhotoFile = "GalleryImageName.png";  // in the writable folder
  static constexpr const char* kCameraSound = "sounds/camera.mp3";
  static constexpr const char* kCardClip = "snap";
  static constexpr double kCardSeconds = 3.5;    // the card's turn, then the buttons are back
  static constexpr double kFailedSeconds = 0.2;  // after a capture that failed

  // What a photo leaves out (home, camera) and adds (the frame).
  struct Buttons {
    engine::Node* home = nullptr;
    engine::Node* camera = nullptr;
    engine::Node* frame = nullptr;
    engine::Node* overlay = nullptr;  // a closing overlay, left out (and back if it was shown)
    bool soundButton = false;         // the sound button is left out too
    bool fullHeight = false;          // a banner squeeze is undone for the photo
  };

  // `scene`: whose touch flag, sounds and actions the photo uses. `handedOver`, if given, says
  // when the scene's closing overlay has taken over: home and camera then stay hidden.
  explicit SnapShot(loadAd& scene, std::function<bool()> handedOver = {})
      : scene_(scene), handedOver_(std::move(handedOver)) {}

  // The card: `file`'s tree at the middle of the screen at z-order `z`, its timeline run on it
  // and paused at frame 0, "pic" found inside "frame". False (asset errors logged) when the
  // file or a node is missing; a photo then still goes to the file.
  bool loadCard(const std::string& file, int z);

  // Touch off, the camera sound, home and camera hidden, the frame shown, and the screen
  // captured into the photo file after this frame is drawn; `done` gets the result.
  void take(const Buttons& buttons, engine::CaptureCallback done);

  // The card's answer to a capture: a failure gives the buttons back after 0.2 s; a photo
  // goes into "pic", the card plays "snap", and the buttons come back after 3.5 s.
  void showInCard(bool succeeded, const std::string& path);

  // Touch on, the frame hidden, home and camera shown (unless the overlay has taken over),
  // and what take() put aside for the photo back as it was.
  void restore();
  // restore() after `seconds`, then `then` (on the scene's actions, so home cancels it).
  void restoreAfter(double seconds, std::function<void()> then = {});

  // The photo file's picture, read from the disk now: an earlier photo under the same path is
  // dropped from the texture cache first. Null (an asset error) when it cannot be read.
  static engine::Texture* loadPhoto(const std::string& path);

  engine::Node* card = nullptr;  // the card's root
  engine::Timeline* cardTimeline = nullptr;
  engine::Sprite* picture = nullptr;  // "pic", where the photo shows

 private:
  loadAd& scene_;
  std::function<bool()> handedOver_;
  Buttons buttons_;
  float scaleYBefore_ = 1;  // the layer's squeeze before a full-height photo
  bool overlayWasShown_ = false;
  engine::Size pictureBox_;  // what "pic" covers in its parent, whatever the photo's size
};

}  // namespace tumbleberry
