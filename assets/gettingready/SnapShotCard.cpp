// "snapShot.csb": the card the new photo appears in. A white flash, then a photo card pops up
// over the room with a slight tilt, holds, and flies away towards the camera button. Its
// "frame" holds "pic", where the scene puts the photo (a full-screen picture shown at 0.44,
// so any photo of the screen's shape fills it); until then "pic" shows a placeholder.
//
// The root is the design size, so the scene places it by its middle; frame 0, the rest pose,
// shows nothing.

#include "assets/builders/Palette.h"
#include "assets/gettingready/GettingReady.h"

namespace assets::gettingready {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr int kCardW = 470, kCardH = 380;
constexpr float kPhotoScale = 0.44f;
constexpr Vec2 kCardAt{480, 336};
constexpr Vec2 kCardAway{400, 56};  // the camera button

Image cardPicture() {
  Image img(kCardW, kCardH);
  Pen pen(img);
  pen.roundRect(6, 12, kCardW - 12, kCardH - 16, 14);
  pen.fill(kShadow);
  pen.roundRect(6, 6, kCardW - 12, kCardH - 16, 14);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.rect(22, 22, 426, 286);
  pen.fill(Rgba::hex("#ece4f4"));
  // The strip under the photo: hearts and a camera.
  for (int i = 0; i < 3; ++i) {
    pen.heart(140 + i * 95, 336, 22);
    pen.fill(i == 1 ? kBerry : kPink);
  }
  pen.emoji(U'\U0001F4F7', 92, 334, 34);
  pen.emoji(U'\U0001F4F7', 378, 334, 34);
  // A strip of tape holding it.
  pen.save();
  pen.translate(kCardW / 2.0, 8);
  pen.rotate(-4);
  pen.rect(-54, -12, 108, 26);
  pen.fill(Rgba::hex("#ffd23fc0"));
  pen.restore();
  return img;
}

Image placeholderPicture() {
  Image img(960, 640);
  Pen pen(img);
  pen.rect(0, 0, 960, 640);
  pen.fill(Rgba::hex("#d9c8ee"));
  pen.emoji(U'\U0001F4F7', 480, 320, 260);
  return img;
}

Image flashPicture() {
  Image img(96, 64);
  Pen pen(img);
  pen.rect(0, 0, 96, 64);
  pen.fill(kWhite);
  return img;
}

}  // namespace

LayoutDocument snapShotLayout(PictureStore& pics) {
  const std::string folder = kScenes + "/snapShot";
  LayoutDocument doc;
  doc.root = sceneRoot("snapShot");
  LayoutNode flash = spriteOf("Flash", pics.add(folder + "/flash.png", flashPicture()),
                              {kDesignWidth / 2, kDesignHeight / 2});
  flash.scaleX = flash.scaleY = 10;  // stretched over the screen
  flash.opacity = 0;
  doc.root.children.push_back(flash);
  LayoutNode card =
      spriteOf(m::node::cardFrame, pics.add(folder + "/card.png", cardPicture()), kCardAt);
  card.visible = false;
  card.scaleX = card.scaleY = 0;
  card.localZ = 1;
  LayoutNode pic =
      spriteOf(m::node::cardPicture, pics.add(folder + "/placeholder.png", placeholderPicture()),
               {kCardW / 2.0f, kCardH - 22 - 143.f});
  pic.scaleX = pic.scaleY = kPhotoScale;
  card.children.push_back(pic);
  doc.root.children.push_back(card);

  const std::string frame = m::node::cardFrame;
  TimelineBuilder tl;
  tl.opacity("Flash", 0, 0, KeyEase::Hold);
  tl.opacity("Flash", 1, 255);
  tl.opacity("Flash", 18, 0);
  tl.shown(frame, 0, false);
  tl.shown(frame, 8, true);
  tl.position(frame, 0, kCardAt, KeyEase::Hold);
  tl.scale(frame, 0, 0, KeyEase::Hold);
  tl.scale(frame, 8, 0, KeyEase::QuadOut);
  tl.scale(frame, 28, 1.08f);
  tl.scale(frame, 38, 1.f, KeyEase::Hold);
  tl.rotation(frame, 0, 0, KeyEase::Hold);
  tl.rotation(frame, 8, -14);
  tl.rotation(frame, 28, 2);
  tl.rotation(frame, 38, -3, KeyEase::Hold);
  // Held for two seconds and a half, then away to the camera.
  tl.position(frame, 166, kCardAt, KeyEase::QuadIn);
  tl.position(frame, 192, kCardAway);
  tl.scale(frame, 166, 1.f, KeyEase::QuadIn);
  tl.scale(frame, 192, 0.08f);
  tl.rotation(frame, 166, -3, KeyEase::QuadIn);
  tl.rotation(frame, 192, 12);
  tl.shown(frame, 194, false);
  tl.position(frame, 196, kCardAt);
  tl.scale(frame, 196, 0);
  tl.rotation(frame, 196, 0);
  tl.clip(m::clip::snap, 0, 196);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::gettingready
