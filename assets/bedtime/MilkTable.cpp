// "WakeUpMilkMaking.csb", the milk table: a little table in front of the bed with a milk jug,
// a sugar bowl with its spoon and a glass, and the four fruits that come when the milk is
// drunk. Its timeline, in the order the stages play it:
//   1..61 jugAni | 70 MilkDrop (the jug pours) | 210 SpoonAni | 260 SpoonSugarDrop (two spoons
//   of sugar, a stir) | 445 MilkGlassAni | 490 GirlDrink (the glass to her lips and back)
//   665 RemoveItem (jug, sugar and glass go, the fruits pop in) | 740, 840, 940, 1040: rests,
//   fruit i is held | fruitAni i (745 + 100 i) | eat i (800 + 100 i): fruit i is eaten
// The group lies at the origin, so its children's places are the scene's.

#include <cmath>

#include "assets/bedtime/Bedtime.h"
#include "assets/builders/Motions.h"
#include "assets/builders/Palette.h"

namespace assets::bedtime {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const Rgba kMilk = Rgba::hex("#fffbea");
const Rgba kTableWood = Rgba::hex("#f0a868");

constexpr Vec2 kJugHome{492, 268};
constexpr Vec2 kSpoonHome{626, 282};
constexpr Vec2 kBowlAt{618, 236};
constexpr Vec2 kGlassHome{800, 265};
constexpr Vec2 kFruitHomes[4] = {{476, 250}, {580, 248}, {690, 250}, {800, 248}};
constexpr char32_t kFruits[4] = {U'\U0001F34E', U'\U0001F34C', U'\U0001F353', U'\U0001F347'};

// The glass in the scene: 80 x 120, the milk inside from 14 to 100 above its foot.
constexpr float kGlassW = 80, kGlassH = 120;

Image tablePicture() {
  Image img(500, 190);
  Pen pen(img);
  for (double x : {40.0, 430.0}) {  // legs
    pen.roundRect(x, 50, 30, 136, 10);
    pen.fillOutlined(kTableWood.lighter(-0.2), kOutline, 4);
  }
  pen.roundRect(20, 40, 460, 50, 12);  // the apron
  pen.fillOutlined(kTableWood.lighter(-0.08), kOutline, 4);
  for (int i = 0; i < 7; ++i) {
    pen.circle(60 + i * 64, 66, 7);
    pen.fill(kWhite.withAlpha(0.7));
  }
  pen.roundRect(4, 20, 492, 28, 12);  // the top
  pen.fillOutlined(kTableWood, kOutline, 4);
  return img;
}

Image jugPicture() {
  Image img(120, 130);
  Pen pen(img);
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_arc(cr, 26, 64, 20, 1.2, 5.1);  // the handle on the left
  pen.stroke(kOutline, 12);
  cairo_new_path(cr);
  cairo_arc(cr, 26, 64, 20, 1.2, 5.1);
  pen.stroke(Rgba::hex("#bfe3ff"), 6);
  pen.blob({{36, 16}, {92, 12}, {112, 8}, {96, 30}, {100, 80}, {92, 122}, {38, 122}, {30, 80}});
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.rect(34, 58, 66, 16);
  pen.fill(kBlue.withAlpha(0.75));
  pen.circle(66, 96, 10);
  pen.fill(kBlue.withAlpha(0.35));
  return img;
}

Image bowlPicture() {
  Image img(110, 70);
  Pen pen(img);
  pen.ellipse(55, 18, 50, 12);
  pen.fillOutlined(kWhite, kOutline, 3);  // the sugar inside
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 5, 18);
  cairo_curve_to(cr, 8, 70, 102, 70, 105, 18);
  cairo_curve_to(cr, 80, 30, 30, 30, 5, 18);
  cairo_close_path(cr);
  pen.fillOutlined(kPink, kOutline, 4);
  for (int i = 0; i < 4; ++i) {
    pen.circle(26 + i * 20, 44, 4);
    pen.fill(kWhite.withAlpha(0.8));
  }
  return img;
}

// The spoon standing in the bowl, its scoop in the sugar; its box is a finger wide.
Image spoonPicture() {
  Image img(72, 120);
  Pen pen(img);
  pen.roundRect(28, 6, 16, 80, 8);
  pen.fillOutlined(kPurple.lighter(0.2), kOutline, 3);
  pen.heart(36, 20, 9);
  pen.fill(kWhite);
  pen.ellipse(36, 98, 17, 20);
  pen.fillOutlined(Rgba::hex("#e8ecf4"), kOutline, 3);
  pen.ellipse(36, 96, 10, 12);
  pen.fill(kWhite);  // a heap of sugar on it
  return img;
}

Image glassPicture() {
  Image img(static_cast<int>(kGlassW), static_cast<int>(kGlassH));
  Pen pen(img);
  pen.polygon({{6, 6}, {74, 6}, {66, 114}, {14, 114}});
  pen.fill(Rgba::hex("#cfeaff").withAlpha(0.55));
  pen.polygon({{6, 6}, {74, 6}, {66, 114}, {14, 114}});
  pen.stroke(kOutline, 4);
  pen.line(20, 20, 24, 96, kWhite.withAlpha(0.9), 5);
  return img;
}

// The milk in the glass, anchored at its bottom so it fills by its height.
Image milkPicture() {
  Image img(58, 86);
  Pen pen(img);
  pen.polygon({{0, 0}, {58, 0}, {52, 86}, {6, 86}});
  pen.fillOutlined(kMilk, Rgba::hex("#e4d8b8"), 2);
  pen.ellipse(29, 3, 29, 4);
  pen.fill(Rgba::hex("#f2ead8"));
  return img;
}

Image streamPicture() {
  Image img(20, 120);
  Pen pen(img);
  pen.roundRect(4, 0, 12, 120, 6);
  pen.fillOutlined(kMilk, Rgba::hex("#d8d0c0"), 2);
  return img;
}

Image sugarPicture() {
  Image img(50, 60);
  Pen pen(img);
  for (int i = 0; i < 14; ++i) {
    const double x = 8 + std::fmod(i * 13.7, 34), y = 6 + std::fmod(i * 17.3, 48);
    pen.rect(x, y, 4, 4);
    pen.fill(kWhite);
    pen.rect(x, y, 4, 4);
    pen.stroke(Rgba::hex("#c8c0b0"), 1);
  }
  return img;
}

Image fruitPicture(char32_t emoji) {
  Image img(96, 96);
  Pen pen(img);
  pen.ellipse(48, 86, 30, 7);
  pen.fill(kShadow);
  pen.emoji(emoji, 48, 46, 80);
  return img;
}

void keyHome(TimelineBuilder& tl, const std::string& node, int frame, Vec2 home) {
  tl.position(node, frame, home);
  tl.rotation(node, frame, 0);
  tl.scale(node, frame, 1);
}

void jug(TimelineBuilder& tl) {
  const std::string j = m::node::milkItems[0];
  keyHome(tl, j, 0, kJugHome);
  // jugAni: the jug wiggles, "pour me".
  keyHome(tl, j, 1, kJugHome);
  tl.rotation(j, 16, -7);
  tl.scale(j, 16, 1.1f);
  tl.rotation(j, 31, 0);
  tl.scale(j, 31, 1.0f);
  tl.rotation(j, 46, 7);
  tl.rotation(j, 61, 0);
  tl.clip(m::clip::jugAni, 1, 61);
  // MilkDrop: up over the glass, tipped, the milk runs in; back to its place.
  const int f = m::frame::milkDrop;
  keyHome(tl, j, f, kJugHome);
  tl.position(j, f + 26, {728, 385});
  tl.rotation(j, f + 26, 0);
  tl.rotation(j, f + 40, 62);
  tl.rotation(j, f + 104, 62);
  tl.position(j, f + 104, {728, 385});
  tl.rotation(j, f + 114, 0);
  keyHome(tl, j, f + 130, kJugHome);
  tl.shown("Stream", 0, false);
  tl.shown("Stream", f + 42, true);
  tl.shown("Stream", f + 102, false);
  tl.position("Stream", 0, {802, 330});
  const std::string milk = std::string(m::node::milkItems[2]) + "/Milk";
  tl.number(milk, TrackProperty::ScaleY, 0, 0.f);
  tl.number(milk, TrackProperty::ScaleY, f + 46, 0.f);
  tl.number(milk, TrackProperty::ScaleY, f + 104, 0.72f);
  tl.clip(m::clip::MilkDrop, f, f + 130);
}

void sugar(TimelineBuilder& tl) {
  const std::string s = m::node::milkItems[1];
  keyHome(tl, s, 0, kSpoonHome);
  // SpoonAni: the spoon bobs in the bowl.
  keyHome(tl, s, 210, kSpoonHome);
  tl.position(s, 230, kSpoonHome + Vec2{0, 14});
  tl.position(s, 250, kSpoonHome);
  tl.clip(m::clip::SpoonAni, 210, 250);
  // SpoonSugarDrop: two spoonfuls tipped into the glass (at 0.5 s and 1.5 s), then a stir.
  const int f = m::frame::sugarDrop;
  const Vec2 over{800, 402};
  keyHome(tl, s, f, kSpoonHome);
  for (int spoonful = 0; spoonful < 2; ++spoonful) {
    const int at = f + spoonful * 60;
    if (spoonful > 0) tl.position(s, at, kSpoonHome);  // a second spoonful from the bowl
    tl.position(s, at + 24, over);
    tl.rotation(s, at + 24, 0);
    tl.rotation(s, at + 34, 55);
    tl.rotation(s, at + 46, 55);
    tl.rotation(s, at + 54, 0);
    tl.position(s, at + 54, over);
  }
  for (int i = 0; i < 4; ++i) {  // the stir: to and fro in the glass
    tl.position(s, f + 128 + i * 8, {810, 336});
    tl.position(s, f + 132 + i * 8, {790, 336});
  }
  tl.position(s, f + 160, {800, 380});
  keyHome(tl, s, f + 180, kSpoonHome);
  for (int spoonful = 0; spoonful < 2; ++spoonful) {
    const int at = f + 30 + spoonful * 60;
    tl.shown("Sugar", at, true);
    tl.position("Sugar", at, {806, 352});
    tl.opacity("Sugar", at, 255);
    tl.position("Sugar", at + 20, {802, 304});
    tl.opacity("Sugar", at + 20, 0);
    tl.shown("Sugar", at + 22, false);
  }
  tl.shown("Sugar", 0, false);
  tl.position("Sugar", 0, {806, 352});
  tl.opacity("Sugar", 0, 255);
  tl.clip(m::clip::SpoonSugarDrop, f, f + 180);
}

void glass(TimelineBuilder& tl) {
  const std::string g = m::node::milkItems[2];
  const std::string milk = g + "/Milk";
  keyHome(tl, g, 0, kGlassHome);
  // MilkGlassAni: the full glass calls her.
  keyHome(tl, g, 445, kGlassHome);
  tl.scale(g, 465, 1.14f);
  tl.scale(g, 485, 1.0f);
  tl.clip(m::clip::MilkGlassAni, 445, 485);
  // GirlDrink: to her lips, tipped, the milk goes down, and back to the table, empty.
  const int f = m::frame::girlDrink;
  const Vec2 lips = girlMouth() + Vec2{46, -34};
  keyHome(tl, g, f, kGlassHome);
  tl.position(g, f + 40, lips);
  tl.rotation(g, f + 40, 0);
  tl.rotation(g, f + 56, -42);
  tl.number(milk, TrackProperty::ScaleY, f + 60, 0.72f);
  tl.number(milk, TrackProperty::ScaleY, f + 124, 0.f);
  tl.rotation(g, f + 128, -42);
  tl.position(g, f + 128, lips);
  tl.rotation(g, f + 142, 0);
  keyHome(tl, g, f + 170, kGlassHome);
  tl.clip(m::clip::GirlDrink, f, f + 170);
}

// RemoveItem: the jug, the sugar and the glass hop off the table, and the fruits pop in.
void removeItems(TimelineBuilder& tl) {
  const int f = 665;
  const std::string items[4] = {m::node::milkItems[0], m::node::milkItems[1], m::node::milkItems[2],
                                "SugarBowl"};
  for (int i = 0; i < 4; ++i) {
    const int at = f + i * 5;
    tl.shown(items[i], 0, true);
    tl.shown(items[i], at + 24, false);
    tl.opacity(items[i], 0, 255);
    tl.opacity(items[i], at, 255);
    tl.opacity(items[i], at + 24, 0, KeyEase::Hold);
    tl.scale(items[i], at, 1, KeyEase::QuadIn);
    tl.scale(items[i], at + 24, 0.2f, KeyEase::Hold);
  }
  for (int i = 0; i < 4; ++i) {
    const std::string fruit = m::node::fruits[i];
    const int at = f + 20 + i * 6;
    tl.shown(fruit, 0, false);
    tl.shown(fruit, at, true);
    popIn(tl, fruit, at, {14, 1.2f, 8});
    tl.opacity(fruit, 0, 255);
    tl.rotation(fruit, 0, 0);
  }
  tl.clip(m::clip::RemoveItem, f, f + 63);
}

void fruits(TimelineBuilder& tl) {
  for (int i = 0; i < 4; ++i) {
    const std::string fruit = m::node::fruits[i];
    const int rest = m::frame::fruitPause[i], hint = rest + 5, bite = rest + 60;
    // fruitAni i: the fruit bounces and wobbles, "take me".
    tl.scale(fruit, hint, 1.0f);
    tl.rotation(fruit, hint, 0);
    tl.scale(fruit, hint + 20, 1.2f);
    tl.rotation(fruit, hint + 12, -10);
    tl.rotation(fruit, hint + 28, 10);
    tl.scale(fruit, hint + 40, 1.0f);
    tl.rotation(fruit, hint + 40, 0);
    tl.clip(m::clip::fruitAni[i], hint, hint + 40);
    // eat i: three bites and it is gone.
    tl.scale(fruit, bite, 1.0f, KeyEase::Hold);
    tl.scale(fruit, bite + 6, 0.8f, KeyEase::Hold);
    tl.scale(fruit, bite + 14, 0.55f, KeyEase::Hold);
    tl.scale(fruit, bite + 22, 0.3f);
    tl.opacity(fruit, bite, 255);
    tl.opacity(fruit, bite + 28, 0, KeyEase::Hold);
    tl.shown(fruit, bite + 30, false);
    tl.scale(fruit, bite + 30, 0.f, KeyEase::Hold);
    tl.clip(m::clip::eat[i], bite, bite + 30);
  }
}

}  // namespace

LayoutDocument milkLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::milk);
  addChild(doc.root,
           spriteOf("Table", pics.add(kScenes + "/table.png", tablePicture()), {660, 136}), 0);
  addChild(doc.root,
           buttonOf(m::node::milkItems[0], pics.add(kScenes + "/jug.png", jugPicture()), kJugHome),
           3);
  addChild(doc.root,
           spriteOf("SugarBowl", pics.add(kScenes + "/sugarBowl.png", bowlPicture()), kBowlAt), 2);
  LayoutNode spoon =
      buttonOf(m::node::milkItems[1], pics.add(kScenes + "/spoon.png", spoonPicture()), kSpoonHome);
  addChild(doc.root, spoon, 1);
  LayoutNode glassNode =
      buttonOf(m::node::milkItems[2], pics.add(kScenes + "/glass.png", glassPicture()), kGlassHome);
  LayoutNode milk = spriteOf("Milk", pics.add(kScenes + "/milk.png", milkPicture()),
                             {kGlassW / 2, 14}, {0.5f, 0});
  milk.scaleY = 0;
  milk.localZ = -1;
  glassNode.children.push_back(milk);
  addChild(doc.root, glassNode, 3);
  LayoutNode stream =
      spriteOf("Stream", pics.add(kScenes + "/stream.png", streamPicture()), {802, 330});
  stream.visible = false;
  addChild(doc.root, stream, 2);
  LayoutNode sugarNode =
      spriteOf("Sugar", pics.add(kScenes + "/sugar.png", sugarPicture()), {806, 352});
  sugarNode.visible = false;
  addChild(doc.root, sugarNode, 4);
  for (int i = 0; i < 4; ++i) {
    LayoutNode fruit = buttonOf(
        m::node::fruits[i],
        pics.add(kScenes + "/fruit" + std::to_string(i + 1) + ".png", fruitPicture(kFruits[i])),
        kFruitHomes[i]);
    fruit.visible = false;
    fruit.scaleX = fruit.scaleY = 0;
    addChild(doc.root, fruit, 5);
  }
  TimelineBuilder tl;
  jug(tl);
  sugar(tl);
  glass(tl);
  removeItems(tl);
  fruits(tl);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::bedtime
