// The girl's room in the morning: the wall with its window and mirror, the dressing table, the
// rug, the school bag waiting on its hook, the five step buttons, the comb that does her hair,
// the scent that floats round her, the perfume spray, and the hand that shows how to fill it.

#include <cmath>

#include "assets/builders/HintHand.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/gettingready/GettingReady.h"

namespace assets::gettingready {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// Paints the girl's room and builds the moving things in it. roomPicture paints the still things
// back to front onto one full-size backdrop. Things that move or react become separate sprites: a
// helper draws each image, the PictureStore takes it, and a layout node places it. Backdrop
// heights are given upwards and go through down before they reach the pen, whose y runs downwards.
// The perfume and hand layouts add timelines, whose tracks find their nodes by name, so renaming a
// node means renaming its keys too.
constexpr double kFloorY = 150;    // where the wall meets the floor
constexpr double kTableTop = 200;  // the dressing table's top

void wall(Pen& pen) {
  pen.rect(0, 0, 960, down(kFloorY));
  pen.fillLinear(0, 0, Rgba::hex("#fff0dc"), 0, down(kFloorY), Rgba::hex("#ffd9e6"));
  // Little flowers and dots on the wallpaper.
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 17; ++col) {
      // Odd rows start 29 further right, half the column step of 58, so the marks form a diamond
      // grid. Row 0 runs from 24 to 952, row 1 from 53 to 981, where its last mark falls off the
      // right edge.
      const double x = 24 + col * 58 + (row % 2) * 29, y = 22 + row * 54;
      if (y > down(kFloorY + 10)) continue;
      if ((row + col) % 4 == 0) {
        for (int p = 0; p < 5; ++p) {
          const double a = p * 72 * 3.14159265 / 180;
          pen.circle(x + 4 * std::cos(a), y + 4 * std::sin(a), 2.6);
          pen.fill(kPink.withAlpha(0.45));
        }
        pen.circle(x, y, 2);
        pen.fill(kYellow.withAlpha(0.7));
      } else {
        pen.circle(x, y, 2.5);
        pen.fill(kOrange.withAlpha(0.16));
      }
    }
  }
}

void floorAndRug(Pen& pen) {
  scenery::plankFloor(pen, kFloorY, Rgba::hex("#e9b887"), Rgba::hex("#d49e68"));
  pen.ellipse(kGirlFeet.x, down(kGirlFeet.y - 4), 150, 30);
  pen.fillOutlined(Rgba::hex("#c6a8f0"), kOutline, 3);
  pen.ellipse(kGirlFeet.x, down(kGirlFeet.y - 4), 112, 20);
  pen.stroke(kWhite, 5);
}

void window(Pen& pen) {
  const double x = 640, y = down(560), w = 200, h = 170;
  pen.roundRect(x - 8, y - 8, w + 16, h + 16, 16);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.rect(x, y, w, h);
  pen.fillLinear(0, y, Rgba::hex("#8fd8ff"), 0, y + h, Rgba::hex("#e4f7ff"));
  // The view is clipped to the pane so that the sun, hill and tree can't spill over the frame. The
  // restore has to come before the bars and curtains, or they would be cut to the pane as well.
  pen.save();
  pen.rect(x, y, w, h);
  pen.clipToPath();
  scenery::sun(pen, x + 150, y + 46, 26);
  scenery::cloud(pen, x + 60, y + 60, 0.45);
  scenery::hill(pen, 2 * x + w, y + h, y + h - 40, 10, 0.6, kGrass);
  scenery::tree(pen, x + 46, y + h - 18, 0.45);
  pen.restore();
  pen.line(x + w / 2, y, x + w / 2, y + h, kWhite, 7);
  pen.line(x, y + h / 2, x + w, y + h / 2, kWhite, 7);
  // Curtains tied back at each side.
  for (double side : {-1.0, 1.0}) {
    const double cx = side < 0 ? x - 10 : x + w + 10;
    pen.blob({{cx - 22, y - 20},
              {cx + 22, y - 20},
              {cx + side * 10, y + h * 0.55},
              {cx + 18, y + h + 26},
              {cx - 18, y + h + 26},
              {cx - side * 10, y + h * 0.55}});
    pen.fillOutlined(Rgba::hex("#ff9fc6"), kOutline, 3);
    // The tie is drawn after the cloth to cover its waist: it starts at half the height and is 10
    // tall, and the waist at 0.55 lies 8.5 below that start.
    pen.roundRect(cx - 18, y + h * 0.5, 36, 10, 5);
    pen.fillOutlined(kYellow, kOutline, 2);
  }
  pen.roundRect(x - 40, y - 28, w + 80, 12, 6);  // the rail
  pen.fillOutlined(Rgba::hex("#c08850"), kOutline, 3);
}

void dressingTable(Pen& pen) {
  // The mirror on the wall, and the table under it.
  const double mx = 485, my = down(395);
  pen.ellipse(mx, my, 78, 96);
  pen.fillOutlined(Rgba::hex("#f2c66a"), kOutline, 4);
  pen.ellipse(mx, my, 64, 82);
  pen.fillLinear(mx - 60, my - 80, Rgba::hex("#e8f6ff"), mx + 60, my + 80, Rgba::hex("#b9dcf5"));
  pen.stroke(kOutline, 3);
  pen.polygon({{mx - 34, my - 50}, {mx - 14, my - 66}, {mx + 20, my + 40}, {mx + 2, my + 56}});
  pen.fill(kWhite.withAlpha(0.45));
  const double x0 = 388, x1 = 582, top = down(kTableTop);
  pen.roundRect(x0, top, x1 - x0, 18, 6);
  pen.fillOutlined(Rgba::hex("#f7f0ff"), kOutline, 3);
  pen.roundRect(x0 + 14, top + 18, x1 - x0 - 28, 46, 6);
  pen.fillOutlined(Rgba::hex("#d9c2f5"), kOutline, 3);
  pen.roundRect((x0 + x1) / 2 - 16, top + 36, 32, 8, 4);
  pen.fillOutlined(kYellow, kOutline, 2);
  // Both feet are inset by 22; the right one starts 34 before x1 because it is 12 wide itself.
  // They begin 4 inside the drawer front, which ends at top + 64, so no gap shows.
  for (double x : {x0 + 22, x1 - 34}) {  // short feet on the floor
    pen.roundRect(x, top + 60, 12, 22, 5);
    pen.fillOutlined(Rgba::hex("#b99ae0"), kOutline, 3);
  }
}

void schoolBag(Pen& pen) {
  // On a hook by the door: the bag that goes to school once she is ready.
  const double cx = 925, cy = down(300);
  pen.circle(cx, cy - 70, 7);
  pen.fillOutlined(Rgba::hex("#c08850"), kOutline, 2);
  pen.line(cx - 18, cy - 40, cx, cy - 68, kOutline, 4);
  pen.line(cx + 18, cy - 40, cx, cy - 68, kOutline, 4);
  pen.roundRect(cx - 36, cy - 44, 72, 88, 18);
  pen.fillOutlined(kRed, kOutline, 3.5);
  pen.roundRect(cx - 36, cy - 44, 72, 34, 16);
  pen.fillOutlined(kRed.lighter(-0.15), kOutline, 3);
  pen.roundRect(cx - 20, cy + 8, 40, 26, 8);
  pen.fillOutlined(kYellow, kOutline, 2.5);
  pen.star(cx, cy + 21, 8, 3.5, 5);
  pen.fill(kWhite);
}

void buttonBar(Pen& pen) {
  pen.roundRect(8, down(608), 96, 608 - 112, 40);
  pen.fill(kWhite.withAlpha(0.55));
  pen.roundRect(8, down(608), 96, 608 - 112, 40);
  pen.stroke(kWhite, 3);
}

Image combPicture() {
  Image img(132, 52);
  Pen pen(img);
  pen.roundRect(4, 4, 124, 18, 9);
  pen.fillOutlined(Rgba::hex("#ff6fae"), kOutline, 3);
  for (int i = 0; i < 14; ++i) {
    // Teeth start at 18, above the spine's lower edge at 22, so they join it. The last one runs
    // from 10 + 13 * 8.3 = 117.9 to 122.9, still under the spine, which ends at 128.
    pen.roundRect(10 + i * 8.3, 18, 5, 30, 2.5);
    pen.fillOutlined(Rgba::hex("#ff6fae"), kOutline, 1.6);
  }
  pen.ellipse(36, 10, 16, 3);
  pen.fill(kWhite.withAlpha(0.6));
  return img;
}

Image mistHeart(const Rgba& colour) {
  Image img(34, 32);
  Pen pen(img);
  pen.heart(17, 17, 28);
  pen.fillOutlined(colour, kWhite, 2.5);
  return img;
}

Image mistCloud() {
  Image img(120, 80);
  Pen pen(img);
  for (int i = 0; i < 5; ++i) {
    pen.circle(24 + i * 18, 40 + (i % 2 ? -10 : 8), 22);
    pen.fill(Rgba::hex("#ffd6ecb0"));
  }
  return img;
}

// --- the perfume spray: a glass bottle filling with pink scent, a bulb that squeezes out puffs

constexpr float kSprayW = 124, kSprayH = 148;

Image sprayBottle() {
  Image img(90, 110);
  Pen pen(img);
  pen.roundRect(8, 30, 74, 76, 26);
  // The glass has to stay see-through, because perfumeLayout puts the bottle in front of the
  // liquid.
  pen.fill(Rgba::hex("#eaf7ffb0"));
  pen.roundRect(8, 30, 74, 76, 26);
  pen.stroke(kOutline, 3.5);
  pen.roundRect(32, 8, 26, 24, 5);  // the neck and its golden cap
  pen.fillOutlined(Rgba::hex("#f2c66a"), kOutline, 3);
  pen.roundRect(14, 10, 22, 10, 4);  // the nozzle, pointing to the girl
  pen.fillOutlined(Rgba::hex("#f2c66a"), kOutline, 2.5);
  pen.ellipse(26, 52, 6, 14);
  pen.fill(kWhite.withAlpha(0.7));
  return img;
}

Image sprayLiquid() {
  Image img(66, 60);
  Pen pen(img);
  pen.roundRect(2, 2, 62, 56, 20);
  pen.fill(Rgba::hex("#ff7fbf"));
  pen.ellipse(33, 8, 26, 5);
  pen.fill(Rgba::hex("#ffb3d9"));
  return img;
}

Image sprayBulb() {
  Image img(40, 64);
  Pen pen(img);
  pen.line(6, 6, 20, 20, kOutline, 3);
  pen.ellipse(22, 34, 14, 18);
  pen.fillOutlined(kBerry, kOutline, 3);
  pen.ellipse(18, 28, 4, 6);
  pen.fill(kWhite.withAlpha(0.5));
  pen.line(22, 52, 22, 60, kYellow, 3);
  pen.circle(22, 60, 3.5);
  pen.fill(kYellow);
  return img;
}

Image puffPicture() {
  Image img(60, 44);
  Pen pen(img);
  for (int i = 0; i < 4; ++i) {
    pen.circle(14 + i * 11, 22 + (i % 2 ? -6 : 5), 12);
    pen.fillOutlined(kWhite.withAlpha(0.9), Rgba::hex("#ff8fc8"), 2);
  }
  // The second pass, 2 smaller in radius, paints over the pink lines left inside the cloud, so the
  // outline stays on its outer edge. Merged into one loop, later circles would draw their outlines
  // across earlier ones.
  for (int i = 0; i < 4; ++i) {
    pen.circle(14 + i * 11, 22 + (i % 2 ? -6 : 5), 10);
    pen.fill(kWhite.withAlpha(0.95));
  }
  pen.star(44, 12, 7, 2.5, 4);
  pen.fill(kYellow);
  return img;
}

}  // namespace

Picture roomPicture(PictureStore& pics) {
  Image img(960, 640);
  {
    // The inner block ends the pen's life before the image is moved into the store.
    Pen pen(img);
    wall(pen);
    floorAndRug(pen);
    window(pen);
    dressingTable(pen);
    schoolBag(pen);
    buttonBar(pen);
  }
  return pics.add(kScenes + "/room.png", std::move(img));
}

// index must be 0 to 4. It picks the colour, icon, node name, button entry and file name together,
// so those lists have to keep the same order.
LayoutNode stepButton(PictureStore& pics, int index) {
  static const Rgba kColours[5] = {kBlue, kPink, kOrange, kPurple, kTeal};
  static const char32_t kIcons[5] = {U'\U0001F453', U'\U0001F457', U'\U0001F45F', U'\U0001F380',
                                     U'\U0001F9F4'};
  Image img(88, 88);
  {
    Pen pen(img);
    scenery::emojiBadge(pen, 44, 44, 40, kColours[index], kIcons[index]);
  }
  const Picture p = pics.add(kScenes + "/step" + std::to_string(index) + ".png", std::move(img));
  return buttonOf(m::node::stepButtons[index], p, kStepButtons[index]);
}

LayoutNode combNode(PictureStore& pics) {
  LayoutNode comb = spriteOf("Comb", pics.add(kScenes + "/comb.png", combPicture()), {0, 0});
  comb.visible = false;
  return comb;
}

LayoutNode mistNode(PictureStore& pics) {
  LayoutNode mist = LayoutNode::group("Mist");
  mist.opacity = 0;
  mist.position = girlBody();
  mist.children.push_back(
      spriteOf("Cloud", pics.add(kScenes + "/mistCloud.png", mistCloud()), {10, 60}));
  const Rgba colours[3] = {kPink, kBerry, Rgba::hex("#c8a8ff")};
  Picture hearts[3];
  for (int c = 0; c < 3; ++c) {
    hearts[c] =
        pics.add(kScenes + "/mistHeart" + std::to_string(c + 1) + ".png", mistHeart(colours[c]));
  }
  for (int i = 0; i < 6; ++i) {
    // The hearts stand 36 apart from -90 to 90, at heights -60 and -10 in turn. Six nodes share
    // three pictures: Heart4 has i = 3, and 3 % 3 brings back the first.
    const float x = -90.f + i * 36.f, y = -60.f + (i % 2) * 50.f;
    mist.children.push_back(spriteOf("Heart" + std::to_string(i + 1), hearts[i % 3], {x, y}));
  }
  return mist;
}

LayoutDocument perfumeLayout(PictureStore& pics) {
  LayoutDocument doc;
  // The spray's box is what the perfume must touch: the whole bottle with its bulb.
  doc.root = boxGroup(m::node::perfume, {0, 0}, {kSprayW, kSprayH});
  doc.root.anchor = {0.5f, 0.5f};  // placed by its middle
  // The bottle's middle inside the box. The liquid and bulb take their x from it, but their
  // heights and the nozzle are plain numbers fitted to this place, so moving the bottle means
  // changing them too.
  const Vec2 bottleAt{48, 58};
  // Anchored at the middle of its bottom edge, so scaleY raises the surface while the base stays
  // at 10.
  LayoutNode liquid = spriteOf("Liquid", pics.add(kScenes + "/sprayLiquid.png", sprayLiquid()),
                               {bottleAt.x, 10}, {0.5f, 0.0f});
  liquid.scaleY = 0.15f;
  doc.root.children.push_back(liquid);
  LayoutNode bottle =
      spriteOf("Bottle", pics.add(kScenes + "/sprayBottle.png", sprayBottle()), bottleAt);
  bottle.localZ = 1;
  doc.root.children.push_back(bottle);
  // The anchor is 8 from the left and about 6 from the top of the 40 by 64 picture, close to where
  // the tube starts, so a squeeze shrinks the bulb towards the tube.
  LayoutNode bulb = spriteOf("Bulb", pics.add(kScenes + "/sprayBulb.png", sprayBulb()),
                             {bottleAt.x + 14, 96}, {0.2f, 0.9f});
  bulb.localZ = 1;
  doc.root.children.push_back(bulb);
  const Picture puff = pics.add(kScenes + "/sprayPuff.png", puffPicture());
  const Vec2 nozzle{10, 106};
  for (int i = 0; i < 3; ++i) {
    LayoutNode p = spriteOf("Puff" + std::to_string(i + 1), puff, nozzle);
    p.opacity = 0;
    p.localZ = 2;
    doc.root.children.push_back(p);
  }

  TimelineBuilder tl;
  // The scent poured in rises, then three squeezes of the bulb send puffs towards the girl.
  tl.number("Liquid", TrackProperty::ScaleY, 0, 0.15f);
  tl.number("Liquid", TrackProperty::ScaleY, 2, 0.15f, KeyEase::QuadOut);
  tl.number("Liquid", TrackProperty::ScaleY, 34, 1.f);
  tl.scale("Bulb", 0, 1.f);
  for (int i = 0; i < 3; ++i) {
    // Squeezes start at 44, 90 and 136, after the liquid is full at 34. A puff leaves at f + 6, as
    // the bulb nears its smallest at f + 7, and has faded at f + 46. The first is gone at 90 and
    // the second appears at 96, so they don't overlap.
    const int f = 44 + i * 46;
    const std::string name = "Puff" + std::to_string(i + 1);
    tl.scale("Bulb", f, 1.f, KeyEase::QuadIn);
    tl.scale("Bulb", f + 7, 0.72f, KeyEase::QuadOut);
    tl.scale("Bulb", f + 16, 1.f);
    tl.position(name, 0, nozzle, KeyEase::Hold);
    tl.position(name, f + 6, nozzle, KeyEase::QuadOut);
    tl.position(name, f + 46, nozzle + Vec2{-150, 70});
    // The puff returns to the nozzle after its opacity has reached 0, so the jump isn't seen.
    tl.position(name, f + 47, nozzle);
    tl.scale(name, f + 6, 0.4f, KeyEase::QuadOut);
    tl.scale(name, f + 46, 1.7f);
    tl.scale(name, f + 47, 0.4f);
    // Hold keeps the puff hidden until f + 6; an eased key would fade it in slowly while the
    // bottle is still filling.
    tl.opacity(name, 0, 0, KeyEase::Hold);
    tl.opacity(name, f + 6, 255);
    tl.opacity(name, f + 30, 220);
    tl.opacity(name, f + 46, 0);
  }
  // The end is the last puff's final key, 136 + 47 = 183, so a change to the number or spacing of
  // puffs has to be made here too. Frame 0, the rest pose, lies outside the clip.
  tl.clip(m::clip::ShowerWorking, 1, 44 + 2 * 46 + 47);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument handIndicatorLayout(PictureStore& pics) {
  // The shared hand's pictures (made with the map's hand), pressing on the perfume and
  // dragging it across to the spray, again and again.
  PictureStore shared(pics.tree(), false);
  HintHandSpec spec;
  spec.tilt = -18;
  LayoutDocument doc = hintHand(shared, m::node::handIndicator, spec);
  // The drag is an offset from the perfume's home, so the hand ends on the spray only if this
  // layout's origin is placed at that home.
  const Vec2 to = (kSprayAt - m::place::perfumeHome);
  const Vec2 hover{10, 30};
  TimelineBuilder tl;
  tl.position("Hand", 0, hover, KeyEase::QuadIn);
  tl.position("Hand", 16, {0, 0}, KeyEase::Hold);
  tl.position("Hand", 24, {0, 0}, KeyEase::QuadInOut);
  tl.position("Hand", 78, to);
  tl.position("Hand", 88, to + hover, KeyEase::Hold);
  // Hold keeps the hand at the spray from 88 and it jumps back here. Its opacity is 0 from 94 to
  // 99, which hides the jump, and frame 100 has the same pose as frame 0, so the loop joins up.
  tl.position("Hand", 100, hover);
  tl.opacity("Hand", 0, 255, KeyEase::Hold);
  tl.opacity("Hand", 88, 255);
  tl.opacity("Hand", 94, 0, KeyEase::Hold);
  tl.opacity("Hand", 99, 0);
  tl.opacity("Hand", 100, 255);
  tl.scale("Hand", 0, 1.f);
  tl.scale("Hand", 16, 0.9f, KeyEase::Hold);
  tl.scale("Hand", 80, 0.9f);
  tl.scale("Hand", 88, 1.f);
  tl.position("Ring", 0, {0, 0}, KeyEase::Hold);
  // The ring changes ends at 23, between its first pulse, faded out at 22, and its second, which
  // starts at 78.
  tl.position("Ring", 23, to, KeyEase::Hold);
  tl.opacity("Ring", 0, 0, KeyEase::Hold);
  tl.opacity("Ring", 16, 255);
  tl.opacity("Ring", 22, 0, KeyEase::Hold);
  tl.opacity("Ring", 78, 255);
  tl.opacity("Ring", 96, 0);
  tl.scale("Ring", 0, 0.4f, KeyEase::Hold);
  tl.scale("Ring", 16, 0.4f);
  tl.scale("Ring", 22, 1.2f, KeyEase::Hold);
  tl.scale("Ring", 78, 0.4f);
  tl.scale("Ring", 96, 1.3f);
  tl.clip(m::clip::HandPointerAni2, 0, 100);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::gettingready
