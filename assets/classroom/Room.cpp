// The class room itself: the wall with its pins for the pictures and the notice board, the
// floor, the teacher's desk and her microphone, the two double desks in wood and in the six
// colours of the colour panel, the children's pictures and the five task buttons.

#include <array>

#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/classroom/ClassRoom.h"
#include "tools/assetgen/kit/Random.h"

namespace assets::classroom {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// Design heights are measured upwards from the bottom edge, while the pen measures downwards from
// the top, so heights pass through here before drawing. The floor shows the fit: it starts at
// down(kFloorTop), is kFloorTop tall, and so ends exactly at kDesignHeight.
double down(double designY) {
  return kDesignHeight - designY;
}

// The desks' six colours, in the order of the swatches (texture numbers 1 to 6).
const std::array<Rgba, 6> kDeskColours = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
// Kept out of kDeskColours because wood has no swatch and its file is wood.png rather than a
// number.
const Rgba kWood = Rgba::hex("#e0ae72");

void wall(Pen& pen) {
  pen.rect(0, 0, 960, down(kFloorTop));
  pen.fillLinear(0, 0, Rgba::hex("#c4ecec"), 0, down(kFloorTop), Rgba::hex("#e6faf3"));
  // The lower wall, a shade darker, under a rail.
  pen.rect(0, down(300), 960, 300 - kFloorTop);
  pen.fill(Rgba::hex("#a9dccd"));
  // The rail runs from height 304 to 294, so it covers the seam at 300 where the two wall colours
  // meet.
  pen.rect(0, down(304), 960, 10);
  pen.fillOutlined(kWhite, kOutline, 2);
  // Little stars painted along the top.
  for (int i = 0; i < 12; ++i) {
    pen.star(40 + i * 80, 24 + (i % 2) * 10, 9, 4, 5);
    pen.fill(kWhite.withAlpha(0.7));
  }
}

void floorboards(Pen& pen) {
  pen.rect(0, down(kFloorTop), 960, kFloorTop);
  pen.fill(Rgba::hex("#f0c48e"));
  for (int i = 0; i < 18; ++i) {
    // The boards' upper ends lie 56 apart and their lower ends 100 apart, which makes the lines
    // fan out towards the viewer. Board 8 goes from 428 to 430, nearly upright, while board 0 goes
    // from -20 to -370 and leaves the picture on the left.
    const double top = 56 * i - 20, bottom = (i - 8.5) * 100 + 480;
    pen.line(top, down(kFloorTop), bottom, 640, Rgba::hex("#daa468"), 2);
  }
  // This strip reaches 6 above and 6 below the floor's edge. Drawn last, it hides the upper ends
  // of the board lines.
  pen.rect(0, down(kFloorTop) - 6, 960, 12);
  pen.fillOutlined(kWhite, kOutline, 2);
}

// Where the pictures go: a red pin and a pale dashed frame on the wall.
void pictureSpots(Pen& pen) {
  for (const Vec2& at : kPictureSpots) {
    // Cairo copies the dash lengths during the call, so the temporary array need not outlive this
    // statement.
    cairo_set_dash(pen.cr(), std::array<double, 2>{8, 7}.data(), 2, 0);
    pen.roundRect(at.x - 62, down(at.y) - 50, 124, 100, 8);
    pen.stroke(kWhite.withAlpha(0.9), 3);
    // The dash pattern stays set on the cairo context. Without this return to solid lines it would
    // carry over to the pin's outline and to whatever is stroked next with the same pen.
    cairo_set_dash(pen.cr(), nullptr, 0, 0);
    pen.circle(at.x, down(at.y) - 58, 6);
    pen.fillOutlined(kRed, kOutline, 2);
  }
}

void noticeBoard(Pen& pen) {
  // Turns the board's centre into its top left corner: half of 256 across and half of 176 down.
  // Everything below is placed from this corner.
  const double x = kNoticeBoard.x - 128, y = down(kNoticeBoard.y) - 88;
  pen.roundRect(x, y + 5, 256, 176, 14);
  pen.fill(kShadow);
  pen.roundRect(x, y, 256, 176, 14);
  pen.fillOutlined(Rgba::hex("#b87a44"), kOutline, 3);
  pen.roundRect(x + 12, y + 12, 232, 152, 8);
  pen.fill(Rgba::hex("#e2b27a"));
  // The fixed seed keeps the cork's speckles the same from run to run, so the room picture does
  // not change by itself.
  assetgen::Random rng(571);
  for (int i = 0; i < 60; ++i) {
    // For unit() between 0 and 1 the centres stay 16 in from the board's edge. The cork starts at
    // 12, so a speckle of radius 1.6 cannot spill onto the frame.
    pen.circle(x + 16 + rng.unit() * 224, y + 16 + rng.unit() * 144, 1.6);
    pen.fill(Rgba::hex("#c48d55"));
  }
  const Rgba pins[4] = {kBlue, kYellow, kGreen, kPink};
  const double px[4] = {x + 20, x + 236, x + 20, x + 236},
               py[4] = {y + 20, y + 20, y + 156, y + 156};
  for (int i = 0; i < 4; ++i) {
    pen.circle(px[i], py[i], 5);
    pen.fillOutlined(pins[i], kOutline, 1.5);
  }
}

void wallClock(Pen& pen, double cx, double cy) {
  pen.circle(cx, cy, 34);
  pen.fillOutlined(kWhite, kOutline, 4);
  for (int i = 0; i < 12; ++i) {
    // Each mark is the same short line below a turned origin. The save and restore keep the turns
    // from adding up and leave the hands after the loop in plain picture coordinates.
    pen.save();
    pen.translate(cx, cy);
    pen.rotate(i * 30);
    pen.line(0, -27, 0, -22, kOutline, 2.5);
    pen.restore();
  }
  pen.line(cx, cy, cx, cy - 22, kOutline, 4);
  pen.line(cx, cy, cx + 15, cy + 6, kOutline, 4);
  pen.circle(cx, cy, 4);
  pen.fill(kRed);
}

void alphabetPoster(Pen& pen, double cx, double cy) {
  pen.roundRect(cx - 58, cy - 74, 116, 148, 10);
  pen.fillOutlined(kWhite, kOutline, 3);
  const char* rows[3] = {"A B C", "1 2 3", "\xE2\x98\x85 \xE2\x99\xA5"};
  const Rgba ink[3] = {kRed, kBlue, kGreen};
  for (int i = 0; i < 3; ++i) pen.text(rows[i], cx, cy - 34 + i * 42, 28, ink[i]);
}

// A double desk seen from the front: the top in perspective, the front panel, two legs.
Image deskImage(const Rgba& colour, int desk) {
  Image img(270, 112);
  Pen pen(img);
  // Every painted shade of the desk's body comes from the one colour passed in, so wood and the
  // six paints share this drawing code.
  const Rgba top = colour.lighter(0.25), front = colour, edge = colour.lighter(-0.18);
  pen.polygon({{26, 4}, {244, 4}, {266, 30}, {4, 30}});
  pen.fillOutlined(top, kOutline, 3);
  pen.rect(4, 30, 262, 10);
  pen.fillOutlined(edge, kOutline, 3);
  // The panel starts at 40, where the edge above it ends, and stops at 90, where the legs begin.
  // Moving one of these parts means moving its neighbours too.
  pen.rect(16, 40, 238, 50);
  pen.fillOutlined(front, kOutline, 3);
  // Two little cubby holes and a sheen on the panel.
  for (double x : {44.0, 158.0}) {
    pen.roundRect(x, 52, 68, 26, 6);
    pen.fillOutlined(front.lighter(-0.3), kOutline, 2);
  }
  pen.line(24, 46, 246, 46, kWhite.withAlpha(0.35), 3);
  for (double x : {18.0, 236.0}) {
    pen.rect(x, 90, 16, 20);
    pen.fillOutlined(edge, kOutline, 3);
  }
  // Each desk keeps its own things: books on the first, a pencil pot on the second.
  if (desk == 0) {
    pen.roundRect(30, 10, 46, 12, 3);
    pen.fillOutlined(kBlue, kOutline, 2);
    pen.roundRect(34, 1, 40, 11, 3);
    pen.fillOutlined(kRed, kOutline, 2);
  } else {
    // Any desk number other than 0 lands here; writeDeskColours passes 0 and 1.
    pen.roundRect(24, 2, 22, 22, 4);
    pen.fillOutlined(kTeal, kOutline, 2);
    pen.line(30, 2, 27, -10, kYellow, 4);
    pen.line(38, 2, 41, -8, kRed, 4);
  }
  return img;
}

Image teacherDeskImage() {
  Image img(224, 124);
  Pen pen(img);
  const Rgba wood = Rgba::hex("#c98a4b");
  pen.polygon({{18, 6}, {206, 6}, {220, 28}, {4, 28}});
  pen.fillOutlined(wood.lighter(0.25), kOutline, 3);
  pen.rect(4, 28, 216, 92);
  pen.fillOutlined(wood, kOutline, 3);
  pen.roundRect(22, 42, 180, 30, 6);
  pen.fillOutlined(wood.lighter(-0.15), kOutline, 2);
  pen.circle(112, 57, 5);
  pen.fill(kYellow);
  pen.roundRect(22, 80, 180, 30, 6);
  pen.fillOutlined(wood.lighter(-0.15), kOutline, 2);
  pen.circle(112, 95, 5);
  pen.fill(kYellow);
  // An apple for the teacher.
  pen.circle(182, 12, 11);
  pen.fillOutlined(kRed, kOutline, 2);
  pen.ellipse(187, 0, 5, 3);
  pen.fill(kLeaf);
  return img;
}

Image microphoneImage() {
  Image img(76, 106);
  Pen pen(img);
  // Painted from the foot upwards, each part covering the joint with the one before: the collar
  // hides the top of the stem, and the head overlaps the collar.
  pen.ellipse(38, 98, 30, 7);
  pen.fillOutlined(Rgba::hex("#5a5a6e"), kOutline, 3);
  pen.rect(34, 44, 8, 52);
  pen.fillOutlined(Rgba::hex("#8a8aa0"), kOutline, 2.5);
  pen.roundRect(24, 30, 28, 22, 6);
  pen.fillOutlined(kBerry, kOutline, 3);
  pen.circle(38, 24, 21);
  pen.fillOutlined(Rgba::hex("#cfd3e0"), kOutline, 3);
  for (int row = -2; row <= 2; ++row) {
    for (int col = -2; col <= 2; ++col) {
      // Trims the 5 by 5 grid to a round patch. Row 2, column 1 gives 5 and stays; row 2, column 2
      // gives 8 and is dropped, so just the four corners go. The farthest dots sit about 15.7 from
      // the centre, inside the head's radius of 21.
      if (row * row + col * col > 5) continue;
      pen.circle(38 + col * 7, 24 + row * 7, 1.8);
      pen.fill(Rgba::hex("#7a7f96"));
    }
  }
  pen.ellipse(30, 14, 6, 4);
  pen.fill(kWhite.withAlpha(0.8));
  return img;
}

// A child's picture in a wooden frame.
Image framedPicture(const Rgba& paper, char32_t emoji, const Rgba& crayon) {
  Image img(120, 98);
  Pen pen(img);
  pen.roundRect(2, 5, 116, 91, 6);
  pen.fill(kShadow);
  pen.roundRect(2, 2, 116, 91, 6);
  pen.fillOutlined(Rgba::hex("#c98a4b"), kOutline, 3);
  // The paper is inset 10 from the frame on all sides, so a change to the frame's size has to be
  // repeated here.
  pen.rect(12, 12, 96, 71);
  pen.fill(paper);
  // A crayon line of grass and a sun in the corner, as children draw them.
  pen.line(12, 76, 108, 74, crayon, 5);
  pen.circle(96, 24, 8);
  pen.fill(kYellow);
  pen.emoji(emoji, 56, 46, 50);
  return img;
}

}  // namespace

Picture roomPicture(PictureStore& pics) {
  Image img(960, 640);
  {
    Pen pen(img);
    // The wall must come first, since its fill would cover the things hanging on it. The floor
    // follows, and its white strip closes the seam between the two.
    wall(pen);
    floorboards(pen);
    pictureSpots(pen);
    noticeBoard(pen);
    wallClock(pen, 532, down(585));
    alphabetPoster(pen, 900, down(520));
  }
  return pics.add(kScenes + "/room.png", std::move(img));
}

Picture teacherDeskPicture(PictureStore& pics) {
  return pics.add(kScenes + "/teacherDesk.png", teacherDeskImage());
}

Picture microphonePicture(PictureStore& pics) {
  return pics.add(kScenes + "/mike.png", microphoneImage());
}

std::vector<Picture> wallPictures(PictureStore& pics) {
  // The three arrays are read with the same index, so one picture's paper, emoji and crayon share
  // a position. Picture 0 is stored as tags1.png and comes first in the returned list.
  const Rgba paper[3] = {Rgba::hex("#bfe8ff"), Rgba::hex("#ffd6e8"), Rgba::hex("#c9f2d8")};
  const char32_t emoji[3] = {U'\U0001F308', U'\U0001F33B', U'\U0001F431'};
  const Rgba crayon[3] = {kGreen, kLeaf, kBlue};
  std::vector<Picture> out;
  for (int i = 0; i < 3; ++i) {
    out.push_back(pics.add(kScenes + "/tags" + std::to_string(i + 1) + ".png",
                           framedPicture(paper[i], emoji[i], crayon[i])));
  }
  return out;
}

// The desk counts from 0 but its folder from 1: desk 0 is stored as table1/wood.png.
Picture woodenDesk(PictureStore& pics, int desk) {
  return pics.add(kScenes + "/table" + std::to_string(desk + 1) + "/wood.png",
                  deskImage(kWood, desk));
}

void writeDeskColours(PictureStore& pics) {
  for (int desk = 0; desk < 2; ++desk) {
    for (int c = 0; c < 6; ++c) {
      // Writes twelve files, from table1/1.png to table2/6.png; table2/3.png, for example, is the
      // second desk in yellow. The returned pictures are dropped, so the path is all this function
      // leaves to find them by.
      pics.add(kScenes + "/table" + std::to_string(desk + 1) + "/" + std::to_string(c + 1) + ".png",
               deskImage(kDeskColours[c], desk));
    }
  }
}

// The images are returned without being added to a store, which is left to the caller. Entry c
// matches desk file c + 1, because both take their colour from kDeskColours; reordering that table
// changes both together.
std::vector<Image> swatchPictures() {
  std::vector<Image> out;
  for (int c = 0; c < 6; ++c) {
    Image img(112, 112);
    Pen pen(img);
    // A splash of paint with a white shine.
    pen.blob({{56, 8},
              {78, 20},
              {104, 30},
              {96, 60},
              {104, 88},
              {72, 92},
              {56, 106},
              {36, 94},
              {8, 86},
              {18, 56},
              {8, 26},
              {34, 22}});
    pen.fillOutlined(kDeskColours[c], kOutline, 4);
    pen.ellipse(42, 40, 12, 8);
    pen.fill(kWhite.withAlpha(0.6));
    out.push_back(std::move(img));
  }
  return out;
}

LayoutNode taskButton(PictureStore& pics, int b, const Picture& firstPicture) {
  // Button 1 shows the picture handed in and returns before anything is drawn, so no task1.png is
  // written here and the second entries of the two arrays below are mere placeholders.
  if (b == 1) return buttonOf(m::node::taskButtons[1], firstPicture, kTaskButtons[1]);
  const Rgba colour[5] = {kBerry, kWhite, kTeal, kOrange, kBlue};
  const char32_t icon[5] = {U'\U0001F3A4', 0, U'\U0001F48E', U'\U0001F3A8', U'\U0001F4C5'};
  Image img(84, 84);
  {
    Pen pen(img);
    scenery::emojiBadge(pen, 42, 42, 38, colour[b], icon[b]);
  }
  // The number in the name is b itself, counted from 0, unlike the tags and table names. It also
  // indexes arrays of five, so b must lie between 0 and 4.
  const Picture p = pics.add(kScenes + "/task" + std::to_string(b) + ".png", std::move(img));
  return buttonOf(m::node::taskButtons[b], p, kTaskButtons[b]);
}

}  // namespace assets::classroom
