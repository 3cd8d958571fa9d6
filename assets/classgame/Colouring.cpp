// The colouring page, "GameClassPuzzleColouring.csb": a cat on the grass with a ball of yarn
// under the sun, drawn in full colour, and over each of its four parts ("Draw0" the cat,
// "Draw1" the grass, "Draw2" the yarn, "Draw3" the sun) and over the cat's eyes ("CatEye") a
// grey copy of that part alone. Rubbing a pencil over a grey part fades it, so the colour
// underneath comes through. The four pencils, one colour per part (the green one also for the
// eyes), lie at the right; "PencilAni" c wiggles pencil c to show which one to pick.
//
// Each grey copy covers exactly what of its part is seen: the grass has the cat and the yarn
// cut out of it, so a coloured cat is never hidden by grey grass.

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/classgame/ClassGame.h"

namespace assets::classgame {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const Rgba kGrey = Rgba::hex("#cfcfd6");
const Rgba kGreyDark = Rgba::hex("#b3b3bd");

// The parts' colours, and so their pencils'.
const Rgba kCatOrange = Rgba::hex("#ff9a2e");
const Rgba kGrassGreen = Rgba::hex("#5fc23c");
const Rgba kYarnPink = Rgba::hex("#ff5fa2");
const Rgba kSunYellow = Rgba::hex("#ffd23f");
const Rgba kPencilColours[m::kParts] = {kCatOrange, kGrassGreen, kYarnPink, kSunYellow};

// Each part's box in the page (bottom-left corner and size); the grey copy's sprite is it.
struct Box {
  Vec2 origin;
  int width, height;
};
const Box kPartBoxes[m::kParts] = {{{228, 62}, 248, 348},  // the cat, tail included
                                   {{kGrassLeft - 6, kGrassBottom - 6}, 690, 82},
                                   {{kYarn.x - 62, kYarn.y - 62}, 124, 124},
                                   {{kSun.x - 72, kSun.y - 72}, 144, 144}};
const Box kEyeBox{{kCatEyes.x - 48, kCatEyes.y - 32}, 96, 64};
// Each grey copy is placed by its middle, where the scene sparkles over a finished part.
Vec2 middleOf(const Box& b) {
  return b.origin + Vec2{b.width / 2.f, b.height / 2.f};
}

struct Look {
  Rgba fill, dark;
};
Look coloured(const Rgba& c) {
  return {c, c.lighter(-0.25)};
}
Look grey() {
  return {kGrey, kGreyDark};
}

void catTailPath(Pen& pen) {
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 400, 96);
  cairo_curve_to(cr, 470, 100, 470, 210, 430, 250);
  pen.stroke(kOutline, 34, true);
}

// The cat: tail, body, head and ears, face without the eyes.
void cat(Pen& pen, const Look& look) {
  catTailPath(pen);
  pen.stroke(look.fill, 26);
  pen.ellipse(kCatBody.x, kCatBody.y, 92, 84);
  pen.fillOutlined(look.fill, kOutline, 4);
  pen.ellipse(kCatBody.x, kCatBody.y - 20, 50, 46);
  pen.fill(look.fill.lighter(0.35));
  for (int side : {-1, 1}) {
    const double x = kCatHead.x + side * 40;
    pen.polygon({{x - side * 22, kCatHead.y + 40},
                 {x + side * 12, kCatHead.y + 104},
                 {x + side * 30, kCatHead.y + 30}});
    pen.fillOutlined(look.fill, kOutline, 4);
    pen.polygon({{x - side * 8, kCatHead.y + 46},
                 {x + side * 10, kCatHead.y + 86},
                 {x + side * 20, kCatHead.y + 40}});
    pen.fill(look.dark);
  }
  pen.circle(kCatHead.x, kCatHead.y, 66);
  pen.fillOutlined(look.fill, kOutline, 4);
  // Stripes on the forehead, the nose, the smile and the whiskers.
  for (int i = -1; i <= 1; ++i)
    pen.line(kCatHead.x + i * 14, kCatHead.y + 60, kCatHead.x + i * 10, kCatHead.y + 40, look.dark,
             5);
  pen.polygon({{kCatHead.x - 8, kCatHead.y - 16},
               {kCatHead.x + 8, kCatHead.y - 16},
               {kCatHead.x, kCatHead.y - 26}});
  pen.fill(kPink);
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), kCatHead.x - 9, kCatHead.y - 28, 9, 3.4, 6.1);
  pen.stroke(kOutline, 3);
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), kCatHead.x + 9, kCatHead.y - 28, 9, 3.4, 6.1);
  pen.stroke(kOutline, 3);
  for (int side : {-1, 1}) {
    for (int w = 0; w < 2; ++w) {
      pen.line(kCatHead.x + side * 24, kCatHead.y - 20 - w * 8, kCatHead.x + side * 62,
               kCatHead.y - 12 - w * 18, kOutline, 2.5);
    }
  }
  // Front paws.
  for (int side : {-1, 1}) {
    pen.ellipse(kCatBody.x + side * 34, kCatBody.y - 78, 26, 14);
    pen.fillOutlined(look.fill.lighter(0.2), kOutline, 3.5);
  }
}

// The outline of the cat, filled: what the grass must not cover.
void catSilhouette(Pen& pen) {
  catTailPath(pen);
  pen.stroke(kWhite, 34);
  pen.ellipse(kCatBody.x, kCatBody.y, 94, 86);
  pen.fill(kWhite);
  pen.circle(kCatHead.x, kCatHead.y, 68);
  pen.fill(kWhite);
  for (int side : {-1, 1}) {
    pen.ellipse(kCatBody.x + side * 34, kCatBody.y - 78, 28, 16);
    pen.fill(kWhite);
  }
}

void eyes(Pen& pen, const Look& look) {
  for (int side : {-1, 1}) {
    const double x = kCatEyes.x + side * 24;
    pen.ellipse(x, kCatEyes.y, 16, 19);
    pen.fillOutlined(look.fill, kOutline, 3.5);
    pen.ellipse(x, kCatEyes.y - 1, 6, 13);
    pen.fill(kOutline);
    pen.circle(x + 5, kCatEyes.y + 7, 4);
    pen.fill(kWhite);
  }
}

void grass(Pen& pen, const Look& look) {
  std::vector<std::pair<double, double>> top;
  top.push_back({kGrassLeft, kGrassBottom});
  for (double x = kGrassLeft; x <= kGrassRight; x += 26) {
    top.push_back({x, kGrassTop - 14});
    top.push_back({x + 13, kGrassTop});
  }
  top.push_back({kGrassRight, kGrassTop - 14});
  top.push_back({kGrassRight, kGrassBottom});
  pen.polygon(top);
  pen.fillOutlined(look.fill, kOutline, 4);
  for (double x = kGrassLeft + 40; x < kGrassRight; x += 70)
    pen.line(x, kGrassBottom + 14, x + 10, kGrassBottom + 40, look.dark, 4);
}

void yarn(Pen& pen, const Look& look) {
  cairo_t* cr = pen.cr();
  // The loose end, curling away on the grass (inside the part's box).
  cairo_new_path(cr);
  cairo_move_to(cr, kYarn.x + 30, kYarn.y - 40);
  cairo_curve_to(cr, kYarn.x + 50, kYarn.y - 58, kYarn.x + 20, kYarn.y - 60, kYarn.x + 54,
                 kYarn.y - 54);
  pen.stroke(kOutline, 7, true);
  pen.stroke(look.fill, 4);
  pen.circle(kYarn.x, kYarn.y, 50);
  pen.fillOutlined(look.fill, kOutline, 4);
  // The strands, wound round inside the ball.
  pen.save();
  pen.circle(kYarn.x, kYarn.y, 48);
  pen.clipToPath();
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, kYarn.x - 60 + i * 30, kYarn.y + 20 - i * 10, 52, -0.9, 0.6);
    pen.stroke(look.dark, 3.5);
  }
  pen.restore();
}

void sun(Pen& pen, const Look& look) {
  for (int i = 0; i < 12; ++i) {
    pen.save();
    pen.translate(kSun.x, kSun.y);
    pen.rotate(i * 30);
    pen.roundRect(-6, 46, 12, 22, 6);
    pen.fillOutlined(look.fill, kOutline, 3);
    pen.restore();
  }
  pen.circle(kSun.x, kSun.y, 42);
  pen.fillOutlined(look.fill, kOutline, 4);
  pen.circle(kSun.x - 14, kSun.y + 8, 5);
  pen.fill(kOutline);
  pen.circle(kSun.x + 14, kSun.y + 8, 5);
  pen.fill(kOutline);
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), kSun.x, kSun.y - 2, 16, 3.5, 5.9);
  pen.stroke(kOutline, 3.5);
}

void part(Pen& pen, int i, const Look& look) {
  switch (i) {
    case 0:
      cat(pen, look);
      break;
    case 1:
      grass(pen, look);
      break;
    case 2:
      yarn(pen, look);
      break;
    default:
      sun(pen, look);
      break;
  }
}

// The page in colour, as it is when everything has been coloured.
Image colouredPage() {
  Image img(960, 640);
  {
    Pen pen(img);
    pen.roundRect(96, down(446), 844, 434, 18);
    pen.fill(kShadow);
    pen.roundRect(90, down(450), 844, 434, 18);
    pen.fillOutlined(kWhite, kOutline, 4);
    pen.roundRect(828, down(432), 100, 414, 16);  // the pencils' case
    pen.fillOutlined(Rgba::hex("#bfe6ff"), kOutline, 3);
    pen.text("Colour me!", 420, down(418), 32, kBerry, true, &kWhite, 3);
    pen.emoji(U'\U0001F58D', 570, down(416), 40);
  }
  DesignPen pen(img, {0, 0});
  grass(*pen, coloured(kGrassGreen));
  cat(*pen, coloured(kCatOrange));
  eyes(*pen, coloured(kGrassGreen));
  yarn(*pen, coloured(kYarnPink));
  sun(*pen, coloured(kSunYellow));
  return img;
}

Image greyPart(int i) {
  const Box& b = kPartBoxes[i];
  Image img(b.width, b.height);
  DesignPen pen(img, b.origin);
  part(*pen, i, grey());
  if (i == 0) eyes(*pen, grey());
  if (i == 1) {  // the cat and the yarn lie on the grass
    cairo_set_operator(pen->cr(), CAIRO_OPERATOR_DEST_OUT);
    catSilhouette(*pen);
    pen->circle(kYarn.x, kYarn.y, 52);
    pen->fill(kWhite);
    cairo_set_operator(pen->cr(), CAIRO_OPERATOR_OVER);
  }
  return img;
}

Image greyEyes() {
  Image img(kEyeBox.width, kEyeBox.height);
  DesignPen pen(img, kEyeBox.origin);
  eyes(*pen, grey());
  return img;
}

std::string numbered(const char* stem, int i) {
  return stem + std::to_string(i);
}

}  // namespace

LayoutDocument colouringLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::colouringBg, kPanelBelow, {kDesignWidth, kDesignHeight});
  addChild(
      doc.root,
      spriteOf("Page", pics.add(kScenes + "/colourPage.png", colouredPage()), {0, 0}, {0.f, 0.f}),
      0);
  // The grass lies under the cat, the yarn and the sun beside it, the eyes on top.
  const int z[m::kParts] = {2, 1, 3, 3};
  for (int i = 0; i < m::kParts; ++i) {
    const Picture p = pics.add(kScenes + "/grey" + std::to_string(i) + ".png", greyPart(i));
    addChild(doc.root, spriteOf(numbered(m::node::partStem, i), p, middleOf(kPartBoxes[i])), z[i]);
  }
  addChild(
      doc.root,
      spriteOf(m::node::catEye, pics.add(kScenes + "/greyEyes.png", greyEyes()), middleOf(kEyeBox)),
      4);
  for (int i = 0; i < m::kParts; ++i) {
    const Picture p = pics.add(kScenes + "/crayon" + std::to_string(i) + ".png",
                               pencilPicture(kPencilColours[i]));
    addChild(doc.root,
             buttonOf(numbered(m::node::colourPencilStem, i), p, kPencilHomes[i], kPencilTip), 5);
  }

  // Pencil c's hint: it lifts a little and wiggles about its tip, ending at rest where the
  // scene pauses the page while the pencil is held.
  TimelineBuilder tl;
  for (int i = 0; i < m::kParts; ++i) {
    const std::string pencil = numbered(m::node::colourPencilStem, i);
    const int f = i == 0 ? 0 : m::frame::pencilPause[i - 1], last = m::frame::pencilPause[i];
    tl.rotation(pencil, 0, 0);
    tl.scale(pencil, 0, 1.f);
    tl.rotation(pencil, f, 0);
    tl.rotation(pencil, f + 16, -14);
    tl.rotation(pencil, f + 32, 10);
    tl.rotation(pencil, f + 48, -6);
    tl.rotation(pencil, last, 0);
    tl.scale(pencil, f, 1.f);
    tl.scale(pencil, f + 20, 1.18f);
    tl.scale(pencil, f + 50, 1.1f);
    tl.scale(pencil, last, 1.f);
    tl.clip(numbered(m::clip::pencilAniStem, i), f, last);
  }
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::classgame
