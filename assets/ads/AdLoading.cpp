// The loading overlay shown while the full-screen ad is fetched: a soft veil over the whole
// scene, the bar's track and the bar that fills it.

#include "assets/builders/Palette.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Canvas.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using namespace palette;
using assetgen::Image;
using assetgen::Pen;
using assetgen::Rgba;

constexpr int kTrackW = 520, kTrackH = 44;
constexpr int kBarW = 500, kBarH = 28;

// The veil: the scene shows through, dimmed, with the word the wait is about.
Image veil() {
  Image img(960, 640);
  Pen pen(img);
  pen.rect(0, 0, 960, 640);
  pen.fill(Rgba::hex("#2b1d3acc"));
  // A few berries bouncing along above the bar, in the game's colours.
  const Rgba berries[] = {kBerry, kPurple, kBlue, kTeal, kYellow};
  for (int i = 0; i < 5; ++i) {
    const double x = 480 - 120 + i * 60;
    const double y = 360 - (i % 2) * 14;
    pen.circle(x, y, 20);
    pen.fillOutlined(berries[i], kOutline, 4);
    pen.circle(x - 6, y - 7, 5);
    pen.fill(Rgba::hex("#ffffff99"));
  }
  pen.text("Loading...", 480, 440, 40, kWhite);
  return img;
}

Image track() {
  Image img(kTrackW, kTrackH);
  Pen pen(img);
  pen.roundRect(2, 2, kTrackW - 4, kTrackH - 4, (kTrackH - 4) / 2.0);
  pen.fillOutlined(Rgba::hex("#ffffff33"), kWhite, 4);
  return img;
}

Image bar() {
  Image img(kBarW, kBarH);
  Pen pen(img);
  pen.roundRect(0, 0, kBarW, kBarH, kBarH / 2.0);
  pen.fillLinear(0, 0, kPink, kBarW, 0, kBerry);
  pen.roundRect(8, 4, kBarW - 16, kBarH / 3.0, kBarH / 6.0);
  pen.fill(Rgba::hex("#ffffff66"));
  return img;
}

TB_RECIPE("ads/loading-overlay", 1, [](assetgen::AssetTree& out) {
  writePng(out, "misc/Adloading/bg.png", veil());
  writePng(out, "misc/Adloading/strip.png", track());
  writePng(out, "misc/Adloading/bar.png", bar());
});

}  // namespace
}  // namespace assets
