// The canteen's props: the five foods as portions, the serving spoons resting in their dishes,
// the markers that ring the dishes a girl asks for, and the trays with their three plates.

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/eating/Eating.h"

namespace assets::eating {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// Each spoon's grip has its food's colour, so a child can match spoon and dish at a glance.
const Rgba kGrips[5] = {Rgba::hex("#9fd8f5"), kLeaf, kYellow, kOrange, Rgba::hex("#ff7a3d")};
const Rgba kSteel = Rgba::hex("#dfe6ee");
const Rgba kSteelDark = Rgba::hex("#a9b6c4");
const Rgba kTrays[3] = {Rgba::hex("#ff8a5b"), kBlue, kPurple};

constexpr int kSpoonWidth = 96, kSpoonHeight = 112;
constexpr double kBowlX = 34, kBowlY = 80;  // the spoon's bowl in its picture (y down)

Image spoonPicture(int spoon) {
  Image img(kSpoonWidth, kSpoonHeight);
  Pen pen(img);
  // A soft halo: the whole box is the spoon's to touch.
  pen.circle(48, 56, 46);
  pen.fill(kWhite.withAlpha(0.22));
  // The handle, from the bowl up to the right, with its coloured grip.
  pen.line(kBowlX + 8, kBowlY - 12, 84, 14, kOutline, 13);
  pen.line(kBowlX + 8, kBowlY - 12, 84, 14, kSteel, 7);
  pen.save();
  pen.translate(80, 18);
  pen.rotate(-48);
  pen.roundRect(-22, -8, 34, 16, 8);
  pen.fillOutlined(kGrips[spoon], kOutline, 3);
  pen.restore();
  // The bowl, seen a little from above.
  pen.ellipse(kBowlX, kBowlY, 28, 20);
  pen.fillOutlined(kSteel, kOutline, 3.5);
  pen.ellipse(kBowlX, kBowlY + 3, 19, 11);
  pen.fill(kSteelDark);
  pen.ellipse(kBowlX - 10, kBowlY - 7, 7, 3.5);
  pen.fill(kWhite.withAlpha(0.8));
  return img;
}

Image markerPicture() {
  // A golden ring around the dish, dashed like a "take me" line, with twinkles.
  Image img(196, 122);
  Pen pen(img);
  cairo_t* cr = pen.cr();
  pen.ellipse(98, 64, 88, 50);
  pen.stroke(kWhite.withAlpha(0.85), 11);
  const double dash[2] = {18, 10};
  cairo_set_dash(cr, dash, 2, 0);
  pen.ellipse(98, 64, 88, 50);
  pen.stroke(kYellow, 6);
  cairo_set_dash(cr, nullptr, 0, 0);
  struct Twinkle {
    double x, y, r;
  };
  for (const Twinkle& t : {Twinkle{22, 22, 11}, Twinkle{176, 26, 9}, Twinkle{180, 104, 7}}) {
    pen.star(t.x, t.y, t.r, t.r * 0.42, 4);
    pen.fillOutlined(kYellow, kOutline, 2);
  }
  return img;
}

Image trayPicture(int girl) {
  Image img(252, 86);
  Pen pen(img);
  pen.roundRect(3, 7, 246, 76, 20);
  pen.fill(kShadow);
  pen.roundRect(3, 3, 246, 76, 20);
  pen.fillOutlined(kTrays[girl], kOutline, 3.5);
  pen.roundRect(11, 10, 230, 62, 15);
  pen.stroke(kTrays[girl].lighter(0.35), 3);
  for (const Vec2& o : kSlotOffsets) {
    const double cx = 126 + o.x, cy = 41 - o.y;
    pen.ellipse(cx, cy, 36, 26);
    pen.fillOutlined(kWhite, kOutline, 2.5);
    pen.ellipse(cx, cy + 2, 26, 17);
    pen.stroke(kCream.lighter(-0.08), 2);
  }
  return img;
}

}  // namespace

Vec2 spoonHome(int spoon) {
  return m::place::dishes[spoon] + kSpoonInDish;
}

Vec2 mouthAtSeat(int girl) {
  // A classmate's mouth is 179 points above her feet (the paper doll's proportions).
  return kSeats[girl] + Vec2{0, 179 * kGirlScale};
}

int foodInSlot(int girl, int slot) {
  for (const m::Request& r : m::kRequests) {
    if (r.girl == girl && r.slot == slot) return r.spoon;
  }
  return 0;
}

Image foodPortion(int food, int size) {
  Image img(size, size);
  Pen pen(img);
  const double s = size / 72.0;
  pen.ellipse(36 * s, 58 * s, 28 * s, 8 * s);
  pen.fill(kShadow);
  pen.emoji(kFoodEmoji[food], 36 * s, 36 * s, 62 * s);
  return img;
}

Picture foodPicture(int food) {
  return {kScenes + "/food/" + std::to_string(food + 1) + ".png", 72, 72};
}

void writeSharedPictures(PictureStore& pics) {
  for (int food = 0; food < 5; ++food) pics.add(foodPicture(food).path, foodPortion(food, 72));
  pics.add(kScenes + "/marker.png", markerPicture());
}

LayoutNode spoonNode(PictureStore& pics, int spoon) {
  const Picture p =
      pics.add(kScenes + "/spoon" + std::to_string(spoon + 1) + ".png", spoonPicture(spoon));
  LayoutNode n = buttonOf(m::node::spoons[spoon], p, spoonHome(spoon));
  // The portion it carries sits in its bowl, shown only while the spoon is carried.
  LayoutNode food = spriteOf(m::node::spoonFood, foodPicture(spoon),
                             {static_cast<float>(kBowlX), kSpoonHeight - kBowlY + 14.f});
  food.scaleX = food.scaleY = 0.66f;
  food.visible = false;
  n.children.push_back(std::move(food));
  return n;
}

LayoutNode markerNode(int request) {
  const Picture p{kScenes + "/marker.png", 196, 122};
  LayoutNode n =
      spriteOf(m::node::markers[request], p, m::place::dishes[m::kRequests[request].spoon]);
  n.visible = false;
  return n;
}

LayoutNode trayNode(PictureStore& pics, int girl) {
  const Picture p =
      pics.add(kScenes + "/tray" + std::to_string(girl + 1) + ".png", trayPicture(girl));
  LayoutNode n = buttonOf(m::node::trays[girl], p, {kGirlWaiting.x, kServingTray.y});
  for (int slot = 0; slot < 3; ++slot) {
    LayoutNode food = spriteOf(m::node::traySlots[slot], foodPicture(foodInSlot(girl, slot)),
                               Vec2{126, 43} + kSlotOffsets[slot]);
    food.visible = false;
    n.children.push_back(std::move(food));
  }
  return n;
}

}  // namespace assets::eating
