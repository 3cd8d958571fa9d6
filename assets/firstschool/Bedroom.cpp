// The bedroom of the morning: the room, the blanket the girl sleeps under, the alarm clock,
// the clouds that carry her into her dream, and the two speech bubbles (the flowers on the
// window sill are the shared flower pot, assets/shared/FlowerPot.h).

#include <algorithm>
#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/builders/SpeechBubble.h"
#include "assets/firstschool/FirstSchool.h"
#include "assets/manifest/FirstDaySchool.h"

namespace assets::firstschool {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

void wallpaper(Pen& pen) {
  pen.rect(0, 0, 960, down(140));
  pen.fillLinear(0, 0, Rgba::hex("#ffe1f0"), 0, down(140), Rgba::hex("#f8c9e2"));
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 17; ++col) {
      // Odd rows shift by 29, half the column step of 58, which staggers the marks like bricks.
      // The last column of an odd row lands at 30 + 16 * 58 + 29 = 987, beyond the 960 edge, and
      // is not seen.
      const double x = 30 + col * 58 + (row % 2) * 29, y = 24 + row * 56;
      if (y > down(150)) continue;
      // Every third mark is a star. Adding the row to the column moves the stars along by one from
      // row to row, so they run in diagonals instead of columns.
      if ((row + col) % 3 == 0) {
        pen.star(x, y, 7, 3, 5);
        pen.fill(kWhite.withAlpha(0.55));
      } else {
        pen.circle(x, y, 3.5);
        pen.fill(kBerry.withAlpha(0.18));
      }
    }
  }
}

void floorboards(Pen& pen) {
  pen.rect(0, down(140), 960, 140);
  pen.fill(Rgba::hex("#eab47a"));
  for (int i = 0; i < 5; ++i)
    pen.line(0, down(140) + 14 + i * 28, 960, down(140) + 14 + i * 28, Rgba::hex("#d39a5e"), 2);
  // The short joints between planks. i % 5 drops each joint into one of the five rows and its 28
  // pixels span exactly one plank, so both the 14 offset and the 28 step must match the long lines
  // above. In the fifth row a joint starts 126 below the floor's top and runs off the bottom of
  // the 140 high floor.
  for (int i = 0; i < 12; ++i) {
    const double y = down(140) + 14 + (i % 5) * 28;
    pen.line(40 + i * 83, y, 40 + i * 83, y + 28, Rgba::hex("#d39a5e"), 2);
  }
  // Painted after the wall and the floor because it straddles their meeting line and hides the
  // seam.
  pen.rect(0, down(146), 960, 12);  // the skirting board
  pen.fillOutlined(kWhite, kOutline, 2);
  pen.ellipse(700, down(70), 230, 44);  // a round rug
  pen.fillOutlined(Rgba::hex("#9fd8f5"), kOutline, 3);
  pen.ellipse(700, down(70), 170, 30);
  pen.stroke(kWhite, 5);
}

void window(Pen& pen) {
  const double x = 330, y = down(560), w = 230, h = 230;
  pen.roundRect(x - 10, y - 10, w + 20, h + 20, 16);
  pen.fillOutlined(kWhite, kOutline, 4);
  // The clip holds the sky and the landscape inside the pane, and the translate lets the scenery
  // be placed from the pane's own corner. The restore ends both, so the bars, curtains and sill
  // that follow are in room coordinates again and may reach past the glass.
  pen.save();
  pen.rect(x, y, w, h);
  pen.clipToPath();
  pen.rect(x, y, w, h);
  pen.fillLinear(0, y, Rgba::hex("#bfeaff"), 0, y + h, Rgba::hex("#ffe2b0"));
  pen.translate(x, y);
  scenery::sun(pen, 70, 150, 34);
  scenery::cloud(pen, 160, 62, 0.55);
  scenery::hill(pen, w, h, h - 46, 8, 1.0, kGrass);
  pen.restore();
  pen.rect(x, y, w, h);
  pen.stroke(kOutline, 3);
  pen.line(x + w / 2, y, x + w / 2, y + h, kWhite, 8);
  pen.line(x, y + h / 2, x + w, y + h / 2, kWhite, 8);
  // Curtains, tied back.
  for (double side : {-1.0, 1.0}) {
    // The curtain's middle line, 24 outside the pane: 306 on the left and 584 on the right. The
    // cloth is 60 wide at the top, so it overlaps the glass by 6 and covers the side of the frame.
    const double cx = side < 0 ? x - 24 : x + w + 24;
    pen.blob({{cx - 30, y - 24},
              {cx + 30, y - 24},
              {cx + 18 * -side, y + 120},
              {cx + 30, y + h + 30},
              {cx - 30, y + h + 30},
              {cx - 14 * side, y + 120}});
    pen.fillOutlined(kPink, kOutline, 3);
    pen.roundRect(cx - 20, y + 112, 40, 12, 6);
    pen.fillOutlined(kYellow, kOutline, 2);
  }
  pen.roundRect(x - 40, down(336), w + 80, 16, 6);  // the sill
  pen.fillOutlined(kWhite, kOutline, 3);
}

// Painted from back to front: the foot board comes after the mattress and covers its right end
// (450 to 470), and the pillow comes last so that it lies on top.
void bed(Pen& pen) {
  // Headboard with a heart, the frame and the pillow; the blanket is its own sprite.
  pen.roundRect(24, down(420), 70, 300, 30);
  pen.fillOutlined(Rgba::hex("#c98ee8"), kOutline, 4);
  pen.heart(59, down(360), 34);
  pen.fill(kPink);
  pen.roundRect(30, down(262), 450, 150, 20);
  pen.fillOutlined(Rgba::hex("#b779dc"), kOutline, 4);
  pen.roundRect(40, down(262), 430, 30, 14);  // mattress
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.roundRect(450, down(300), 40, 188, 16);  // foot board
  pen.fillOutlined(Rgba::hex("#c98ee8"), kOutline, 4);
  pen.blob(
      {{60, down(252)}, {150, down(250)}, {160, down(290)}, {110, down(302)}, {52, down(290)}});
  pen.fillOutlined(kCream, kOutline, 3);
}

void furniture(Pen& pen) {
  // The night stand where the clock rings, with a little lamp.
  pen.roundRect(525, down(232), 120, 112, 10);
  pen.fillOutlined(Rgba::hex("#ffb36b"), kOutline, 4);
  pen.line(530, down(180), 640, down(180), kOutline, 3);
  pen.circle(585, down(150), 5);
  pen.fill(kOutline);
  pen.circle(585, down(200), 5);
  pen.fill(kOutline);
  // The table top goes over the upper edge of the drawers and overhangs them by 10 on both sides
  // (515 to 655 against 525 to 645).
  pen.roundRect(515, down(240), 140, 14, 6);
  pen.fillOutlined(Rgba::hex("#ffc88a"), kOutline, 3);
  // A shelf with books and a teddy, a picture on the wall, the school bag ready by the door.
  pen.roundRect(700, down(470), 200, 14, 5);
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.emoji(U'\U0001F4DA', 745, down(508), 64);
  pen.emoji(U'\U0001F9F8', 850, down(512), 74);
  pen.roundRect(140, down(590), 120, 96, 8);
  pen.fillOutlined(Rgba::hex("#ffd23f"), kOutline, 4);
  pen.rect(152, down(578), 96, 72);
  pen.fill(Rgba::hex("#bfeaff"));
  pen.emoji(U'\U0001F308', 200, down(542), 62);
  pen.emoji(U'\U0001F392', 900, down(96), 96);
}

Image zzzPicture() {
  Image img(110, 90);
  Pen pen(img);
  const Rgba ink = Rgba::hex("#7150b8");
  pen.text("Z", 24, 78, 30, ink, true, &kWhite, 5);
  pen.text("z", 56, 50, 26, ink, true, &kWhite, 5);
  pen.text("z", 84, 26, 20, ink, true, &kWhite, 4);
  return img;
}

Image ringPicture() {
  Image img(150, 130);
  Pen pen(img);
  cairo_t* cr = pen.cr();
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 2; ++i) {
      // cairo_arc draws a straight line from any current point to the start of the arc, so each
      // arc begins on an empty path.
      cairo_new_path(cr);
      const double r = 54 + i * 14;
      if (side < 0) {
        // Cairo measures angles from the right-hand side, so this arc is centred on pi, the left
        // of the clock, and the other branch on 0, its right. The outer radius is 54 + 14 = 68,
        // which with the stroke stays inside the 150 wide picture.
        cairo_arc(cr, 75, 70, r, 3.14159 * 0.82, 3.14159 * 1.18);
      } else {
        cairo_arc(cr, 75, 70, r, -3.14159 * 0.18, 3.14159 * 0.18);
      }
      pen.stroke(kOrange, 5);
    }
  }
  return img;
}

// The canvas grows with the cloud, from 160 x 80 at scale 1: a scale of 2.6 gives 416 x 208.
Image cloudPicture(double scale) {
  const int w = static_cast<int>(160 * scale), h = static_cast<int>(80 * scale);
  Image img(w, h);
  Pen pen(img);
  scenery::cloud(pen, w / 2.0, h / 2.0 + 4 * scale, scale);
  return img;
}

}  // namespace

// Draws an emoji with one or two centred lines of text under it; an empty line2 means a single
// line. Only the width is fitted, so the caller must pass a height with room for the text, and a
// width above 12.
assetgen::Image caption(const std::string& line1, const std::string& line2, char32_t emoji,
                        int width, int height, const Rgba& ink) {
  Image img(width, height);
  Pen pen(img);
  // At most 64, and less in a low picture: a height of 150 gives 63, so the text area starts at
  // 71.
  const double emojiSize = std::min(64.0, height * 0.42);
  pen.emoji(emoji, width / 2.0, emojiSize / 2 + 4, emojiSize);
  // Shrinks a line in proportion when it is wider than the picture less 6 on each side, and never
  // enlarges it. In a 300 wide picture, a line measuring 360 at size 30 comes out at 30 * 288 /
  // 360 = 24.
  auto fit = [&](const std::string& s, double size) {
    const double w = pen.textWidth(s, size);
    return w > width - 12 ? size * (width - 12) / w : size;
  };
  // Both lines take the smaller of the two sizes, so a long line shrinks its neighbour too and
  // they match.
  const double size = std::min(fit(line1, 30), line2.empty() ? 30.0 : fit(line2, 30));
  const double top = emojiSize + 8;
  if (line2.empty()) {
    pen.text(line1, width / 2.0, top + (height - top) / 2 + size * 0.35, size, ink);
  } else {
    pen.text(line1, width / 2.0, top + size * 0.9, size, ink);
    pen.text(line2, width / 2.0, top + size * 2.05, size, ink);
  }
  return img;
}

Picture bedroomPicture(PictureStore& pics) {
  Image img(960, 640);
  {
    Pen pen(img);
    wallpaper(pen);
    floorboards(pen);
    window(pen);
    bed(pen);
    furniture(pen);
  }
  return pics.add(kScenes + "/bedroom.png", std::move(img));
}

Picture blanketPicture(PictureStore& pics) {
  // Covers the bed from the girl's waist to its foot, so legs never show, lying or sitting.
  Image img(330, 150);
  {
    Pen pen(img);
    pen.blob({{6, 24}, {90, 12}, {200, 4}, {322, 10}, {324, 144}, {4, 144}});
    pen.fillOutlined(Rgba::hex("#ffd23f"), kOutline, 4);
    for (int i = 0; i < 6; ++i) {
      pen.save();
      pen.heart(36 + i * 52, 80 + (i % 2) * 26, 26);
      pen.fill(kBerry.withAlpha(0.55));
      pen.restore();
    }
    pen.rect(4, 128, 320, 16);
    pen.fill(Rgba::hex("#ffb33f"));
  }
  return pics.add(kScenes + "/blanket.png", std::move(img));
}

Picture zzz(PictureStore& pics) {
  return pics.add(kScenes + "/zzz.png", zzzPicture());
}

LayoutNode clockNode(PictureStore& pics) {
  Image clock(100, 100);
  {
    Pen pen(clock);
    pen.emoji(U'\u23F0', 50, 50, 96);
  }
  LayoutNode node =
      buttonOf(m::node::clock, pics.add(kScenes + "/clock.png", std::move(clock)), kClockAt);
  // A child of the clock, so it moves with it; its arcs are wider than the 100 pixel clock and
  // show on either side. It starts fully transparent and nothing here keys it, so the user of this
  // node has to raise the opacity.
  LayoutNode ring = spriteOf("Ring", pics.add(kScenes + "/clockRing.png", ringPicture()), {50, 54});
  ring.opacity = 0;
  node.children.push_back(ring);
  return node;
}

LayoutDocument cloudLayout(PictureStore& pics) {
  // Four big clouds waiting beyond the right edge; "CloudMove" sweeps them across in a second.
  LayoutDocument doc;
  doc.root = boxGroup("CloudBg", {0, 0}, {kDesignWidth, kDesignHeight});
  const double scales[4] = {2.6, 2.0, 2.4, 1.8};
  const Vec2 from[4] = {{1250, 470}, {1400, 250}, {1600, 380}, {1180, 120}};
  TimelineBuilder tl;
  for (int i = 0; i < 4; ++i) {
    // The sprite and its keys share this name, which is how the timeline finds its cloud.
    const std::string name = "Cloud" + std::to_string(i + 1);
    const Picture p =
        pics.add(kScenes + "/cloud" + std::to_string(i + 1) + ".png", cloudPicture(scales[i]));
    doc.root.children.push_back(spriteOf(name, p, from[i]));
    tl.position(name, 1, from[i], KeyEase::Linear);
    // All four travel the same 1980 to the left at constant speed, and drift 20 up or down in
    // turn. That must carry the farthest one off the screen: Cloud3 goes from 1600 to -380, and
    // half its 384 width still leaves it 188 beyond the left edge. A larger scale or a start
    // farther right needs a longer run.
    tl.position(name, 60, {from[i].x - 1980, from[i].y + (i % 2 ? 20.f : -20.f)}, KeyEase::Linear);
  }
  tl.clip(m::clip::CloudMove, 1, 60);
  doc.timeline = tl.build();
  return doc;
}

// Only n == 1 gives the mother's bubble; any other number gives the girl's. The number also goes
// into the root name and the picture folder, which keeps the pictures of the two bubbles apart.
LayoutDocument popUpLayout(PictureStore& pics, int n) {
  SpeechBubbleSpec spec;
  spec.rootName = "PopUp" + std::to_string(n);
  spec.folder = kScenes + "/popup" + std::to_string(n);
  spec.width = 330;
  spec.height = 170;
  const Rgba ink = Rgba::hex("#7a2a5a");
  if (n == 1) {
    // The mother, standing on the right of her bubble.
    spec.tailLeft = false;
    // The bubble takes two captions, and the mother's are the same, while the girl's below differ.
    // At 300 x 150 they leave a margin of 15 and 10 inside the 330 x 170 bubble.
    return speechBubble(pics, spec,
                        caption("Wake up, sweetie!", "It's school day!", U'\u2600', 300, 150, ink),
                        caption("Wake up, sweetie!", "It's school day!", U'\u2600', 300, 150, ink));
  }
  spec.tailLeft = true;
  spec.fill = Rgba::hex("#fff6d6");
  return speechBubble(pics, spec,
                      caption("Yay! My first", "school day!", U'\U0001F3EB', 300, 150, ink),
                      caption("I love my school!", "Best day ever!", U'\U0001F496', 300, 150, ink));
}

// The bedroom pieces that only the main layout uses.
LayoutNode zzzNode(PictureStore& pics) {
  // The position is in room coordinates, above and to the right of the pillow, so it has to follow
  // if the bed is moved.
  return spriteOf("Zzz", zzz(pics), {178, 398});
}

}  // namespace assets::firstschool
