// The buttons and pictures every scene shares: home, next, replay, camera, save, the sound
// button's two faces, the photo frame and the black band.

#include "assets/builders/Buttons.h"
#include "assets/builders/Palette.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using namespace palette;

// The frame laid over the screen while a photo is taken: a thick rounded border with dots,
// the middle left clear.
Image photoFrame() {
  Image img(960, 640);
  Pen pen(img);
  cairo_t* cr = pen.cr();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, 960, 640);
  cairo_new_sub_path(cr);
  // Inner opening with round corners (drawn by hand to keep one path).
  const double x = 34, y = 34, w = 960 - 68, h = 640 - 68, r = 40;
  cairo_arc(cr, x + w - r, y + r, r, -1.5708, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, 1.5708);
  cairo_arc(cr, x + r, y + h - r, r, 1.5708, 3.14159);
  cairo_arc(cr, x + r, y + r, r, 3.14159, 4.71239);
  cairo_close_path(cr);
  pen.fill(kPink, true);
  pen.stroke(kOutline, 5);
  pen.roundRect(x, y, w, h, r);
  pen.stroke(kWhite, 6);
  // Polka dots and little hearts along the border.
  for (int i = 0; i < 24; ++i) {
    double t = (i + 0.5) / 24.0;
    double px = 17 + t * (960 - 34);
    pen.circle(px, 17, 6);
    pen.fill(i % 2 ? kWhite : kYellow);
    pen.circle(px, 640 - 17, 6);
    pen.fill(i % 2 ? kYellow : kWhite);
  }
  for (int i = 0; i < 15; ++i) {
    double py = 17 + (i + 0.5) / 15.0 * (640 - 34);
    pen.heart(17, py, 16);
    pen.fill(kWhite);
    pen.heart(960 - 17, py, 16);
    pen.fill(kWhite);
  }
  return img;
}

Image blackBand() {
  // Stretched by the scenes (9.8 x 10) to cover the band above a squeezed scene.
  Image img(100, 64);
  Pen pen(img);
  pen.rect(0, 0, 100, 64);
  pen.fill(Rgba{0, 0, 0, 1});
  return img;
}

TB_RECIPE("shared/buttons", 1, [](assetgen::AssetTree& out) {
  writePng(out, "misc/home.png", roundButton(kButtonSize, kBerry, iconHome));
  writePng(out, "misc/next.png", roundButton(kButtonSize, kGreen.lighter(-0.1), iconNext));
  writePng(out, "misc/replay.png", roundButton(kButtonSize, kOrange, iconReplay));
  writePng(out, "misc/camera.png", roundButton(kButtonSize, kBlue, iconCamera));
  writePng(out, "misc/save.png", roundButton(kButtonSize, kTeal, iconSave));
  writePng(out, "misc/soundOn.png", roundButton(kButtonSize, kPurple, iconSoundOn));
  writePng(out, "misc/soundOff.png", roundButton(kButtonSize, Rgba::hex("#9a8aa8"), iconSoundOff));
});

TB_RECIPE("shared/frame-and-band", 1, [](assetgen::AssetTree& out) {
  writePng(out, "misc/frame.png", photoFrame());
  writePng(out, "misc/black.png", blackBand());
});

}  // namespace
}  // namespace assets
