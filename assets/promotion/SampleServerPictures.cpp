// The sample promotion server's pictures: the exit sheet (four app icons), the new-apps sheet
// (four tiles) and the full-screen promotion, for the made-up apps of SampleApps.h.

#include <string>

#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/promotion/SampleApps.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using namespace palette;
using assetgen::Image;
using assetgen::Pen;
using promotion::SampleApp;

// One app's icon in the square of side `side` at (x, y): a rounded tile in the app's colour,
// its emoji, and its name on a band along the bottom.
void appIcon(Pen& pen, const SampleApp& app, double x, double y, double side) {
  const Rgba colour = Rgba::hex(app.colour);
  const double m = side * 0.05, r = side * 0.2, w = side - 2 * m;
  pen.roundRect(x + m, y + m + side * 0.02, w, w, r);
  pen.fill(kShadow);
  pen.roundRect(x + m, y + m, w, w, r);
  pen.fillLinear(0, y + m, colour.lighter(0.35), 0, y + m + w, colour.lighter(-0.15), true);
  pen.stroke(kOutline, side * 0.025);
  pen.circle(x + side * 0.5, y + side * 0.42, side * 0.3);
  pen.fill(kWhite.withAlpha(0.35));
  pen.emoji(app.emoji, x + side * 0.5, y + side * 0.42, side * 0.5);
  pen.roundRect(x + m * 2, y + side * 0.74, side - 4 * m, side * 0.17, side * 0.08);
  pen.fill(kWhite.withAlpha(0.9));
  const double size = side * (std::string(app.name).size() > 11 ? 0.095 : 0.11);
  pen.text(app.name, x + side * 0.5, y + side * 0.83, size, kOutline);
}

Image sheet(const SampleApp (&apps)[4], int side) {
  Image img(side * 2, side * 2);
  Pen pen(img);
  for (int i = 0; i < 4; ++i) appIcon(pen, apps[i], (i % 2) * side, (i / 2) * side, side);
  return img;
}

// The full-screen promotion: a title, the app's crown in a spotlight, sparkles, and a big
// "Play now!" button. The panel lays its own close button over the top right corner.
Image promotionPicture() {
  const SampleApp& app = promotion::kPromotedApp;
  const Rgba colour = Rgba::hex(app.colour);
  Image img(960, 640);
  Pen pen(img);
  pen.rect(0, 0, 960, 640);
  pen.fillLinear(0, 0, colour.lighter(0.55), 0, 640, colour.lighter(-0.05));
  for (int i = 0; i < 14; ++i) {
    pen.save();
    pen.translate(480, 330);
    pen.rotate(i * 360.0 / 14);
    pen.polygon({{0, 0}, {-60, -700}, {60, -700}});
    pen.fill(kWhite.withAlpha(0.12));
    pen.restore();
  }
  pen.circle(480, 330, 170);
  pen.fillRadial(480, 330, 170, kWhite.withAlpha(0.9), kWhite.withAlpha(0.0));
  pen.emoji(app.emoji, 480, 320, 220);
  const char32_t around[] = {U'\U0001F484', U'\U0001F485', U'\U0001F457', U'\U0001F380'};
  const double places[][2] = {{200, 250}, {760, 250}, {220, 450}, {740, 450}};
  for (int i = 0; i < 4; ++i) pen.emoji(around[i], places[i][0], places[i][1], 110);
  for (int i = 0; i < 12; ++i) {
    pen.star(80 + i * 73, i % 2 ? 560 : 140, 14, 6, 5, i * 9.0);
    pen.fill(kYellow);
  }
  scenery::bubbleText(pen, app.name, 480, 95, 78, kYellow);
  pen.text("a new game from Qorlin", 480, 165, 30, kWhite, true, &kOutline, 6);
  pen.roundRect(330, 520, 300, 84, 42);
  pen.fillOutlined(kGreen, kOutline, 5);
  pen.text("Play now!", 480, 575, 44, kWhite, true, &kOutline, 7);
  return img;
}

std::string under(const char* file) {
  return std::string(promotion::kPictureFolder) + "/" + file;
}

TB_RECIPE("promotion/sample-server", 2, [](assetgen::AssetTree& out) {
  writePng(out, under(promotion::kExitSheetFile), sheet(promotion::kExitApps, 200));
  writePng(out, under(promotion::kNewAppsSheetFile), sheet(promotion::kNewApps, 150));
  writePng(out, under(promotion::kPromotionFile), promotionPicture());
});

}  // namespace
}  // namespace assets
