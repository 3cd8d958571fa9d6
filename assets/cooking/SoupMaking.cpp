// "CookingSoupMaking.csb", the kitchen ("SoupBg"), with the timeline the scene plays on it.
//
// The timeline tells the soup's story from left to right: each ingredient's hint (looped while
// it waits; ingredient i's starts at the frame the scene pauses at while i is held, so that
// frame is its rest pose) followed by its drop into the pot; then the stove, the used things
// going, the pot coming closer, the spoon's hint and the stirring. A frame between two clips
// shows what the pot holds by then. Resting keys hold (KeyEase::Hold) until the clip that
// moves them, so no pause frame catches a thing halfway.

#include <string>

#include "assets/cooking/Cooking.h"

namespace assets::cooking {
namespace {

namespace node = m::node;
namespace clip = m::clip;

constexpr int kHintFrames = 40;
constexpr int kDropStarts[m::kIngredients] = {110, 210, 310, 410, 580, 750};
constexpr int kStove = 900, kAllOut = 1010, kCloser = 1070, kSpoonHint = 1140;
constexpr int kStir = m::frame::spoonWorking, kStirFrames = 180;

// The pot's layers and what shows in it.
const char* const kPotLayers[] = {"BowlBack", "Water",         "InPot0",  "InPot1",
                                  "InPot2",   node::bowlFront, "Bubbles", "Steam"};
// Where the jug's spout and the shakers' caps are while they pour.
constexpr Vec2 kJugOver = kPotMouth + Vec2{69, 50}, kSpout = kPotMouth + Vec2{22, 28};
constexpr Vec2 kShakerOver = kPotMouth + Vec2{30, 68}, kCap = kPotMouth + Vec2{37, 46};

Vec2 homeOf(int item) {
  return item == 0 ? kBoardAt : kShelfItems[item - 1];
}

// --- the hints: the waiting ingredient hops and wiggles.
void hint(TimelineBuilder& tl, int item) {
  const int f = m::frame::itemHeld[item], last = f + kHintFrames;
  const std::string name = node::items[item];
  tl.scale(name, f, 1.f);
  tl.scale(name, f + 12, 1.14f);
  tl.scale(name, f + 24, 0.96f);
  tl.scale(name, f + 32, 1.04f);
  tl.scale(name, last, 1.f);
  tl.rotation(name, f, 0);
  tl.rotation(name, f + 10, -7);
  tl.rotation(name, f + 20, 7);
  tl.rotation(name, f + 30, -3);
  tl.rotation(name, last, 0);
  tl.clip(clip::ItemAni[item], f, last);
}

// Ingredient `item` appears in the pot with a little bounce, at frame `f`.
void landsInPot(TimelineBuilder& tl, int item, int f) {
  const std::string pieces = "InPot" + std::to_string(item);
  tl.shown(pieces, 0, false);
  tl.shown(pieces, f, true);
  tl.scale(pieces, 0, 1.f, KeyEase::Hold);
  tl.scale(pieces, f, 0.6f);
  tl.scale(pieces, f + 8, 1.08f);
  tl.scale(pieces, f + 14, 1.f);
}

// A thing moved to `over` the pot, turned to `tilt`, then home again upright; every key of its
// position and rotation rests (holds) outside the clip.
void overThePot(TimelineBuilder& tl, int item, int f, Vec2 over, float tilt, int tiltAt, int backAt,
                int homeAt) {
  const std::string name = node::items[item];
  const Vec2 home = homeOf(item);
  tl.position(name, 0, home, KeyEase::Hold);
  tl.position(name, f, over, KeyEase::Hold);
  tl.position(name, backAt, over, KeyEase::QuadInOut);
  tl.position(name, homeAt, home, KeyEase::Hold);
  tl.rotation(name, f, 0);
  tl.rotation(name, tiltAt, tilt, KeyEase::Hold);
  tl.rotation(name, backAt, tilt);
  tl.rotation(name, homeAt, 0);
  tl.scale(name, f, 1.f);
}

void dropBoard(TimelineBuilder& tl) {
  // The board tips over the pot, the dice slide in, and the empty board goes back.
  const int f = kDropStarts[0];
  overThePot(tl, 0, f, kPotMouth + Vec2{80, 70}, -38, f + 10, f + 26, f + 38);
  const std::string pepper = std::string(node::items[0]) + "/" + node::pepper;
  tl.shown(pepper, 0, true);
  tl.shown(pepper, f + 16, false);
  landsInPot(tl, 0, f + 16);
  tl.clip(clip::Drop[0], f, f + 38);
}

void dropIn(TimelineBuilder& tl, int item) {
  // A carrot or a potato falls into the pot and is gone from the shelf.
  const int f = kDropStarts[item];
  const std::string name = node::items[item];
  const Vec2 above = kPotMouth + Vec2{0, 90}, inside = kPotMouth + Vec2{0, 4};
  tl.position(name, 0, homeOf(item), KeyEase::Hold);
  tl.position(name, f, above, KeyEase::QuadIn);
  tl.position(name, f + 16, inside, KeyEase::Hold);
  tl.rotation(name, f, 0);
  tl.rotation(name, f + 16, 40);
  tl.scale(name, f, 1.f);
  tl.scale(name, f + 16, 0.7f);
  tl.shown(name, 0, true);
  tl.shown(name, f + 16, false);
  landsInPot(tl, item, f + 14);
  tl.clip(clip::Drop[item], f, f + 30);
}

void shake(TimelineBuilder& tl, int item) {
  // Upside down over the pot, shaken for two seconds, the grains falling; then home.
  const int f = kDropStarts[item];
  const std::string name = node::items[item];
  const Vec2 over = kShakerOver;
  overThePot(tl, item, f, over, 160, f + 10, f + 90, f + 106);
  tl.position(name, f, over);
  for (int k = 0; k < 6; ++k) {  // shaking: up and down on the way
    tl.position(name, f + 14 + k * 12, over + Vec2{0, (k % 2) ? 0.f : 12.f}, KeyEase::SineInOut);
  }
  tl.position(name, f + 90, over, KeyEase::QuadInOut);
  tl.shown("Sprinkle", 0, false);
  tl.shown("Sprinkle", f + 14, true);
  tl.shown("Sprinkle", f + 86, false);
  tl.opacity("Sprinkle", f + 14, 255);
  for (int k = 1; k <= 6; ++k) tl.opacity("Sprinkle", f + 14 + k * 12, (k % 2) ? 120 : 255);
  tl.clip(clip::Drop[item], f, f + 106);
}

void pour(TimelineBuilder& tl) {
  // The jug tilts over the pot, the water runs and fills it; the empty jug goes home.
  const int f = kDropStarts[5];
  overThePot(tl, 5, f, kJugOver, -70, f + 16, f + 100, f + 118);
  tl.shown("Stream", 0, false);
  tl.shown("Stream", f + 18, true);
  tl.shown("Stream", f + 98, false);
  tl.shown("Water", 0, false);
  tl.shown("Water", f + 26, true);
  tl.opacity("Water", 0, 0, KeyEase::Hold);
  tl.opacity("Water", f + 26, 60);
  tl.opacity("Water", f + 96, 255);
  tl.picture("Water", 0, kScenes + "/pot_water.png");
  tl.clip(clip::Drop[5], f, f + 118);
}

void stoveOn(TimelineBuilder& tl) {
  // The switch turns, the flame lights and grows, the water starts to bubble and steam.
  const int f = kStove;
  tl.rotation(node::stove, 0, 0, KeyEase::Hold);
  tl.rotation(node::stove, f, 0, KeyEase::BounceOut);
  tl.rotation(node::stove, f + 14, 120);
  tl.shown("Flame", 0, false);
  tl.shown("Flame", f + 14, true);
  tl.number("Flame", TrackProperty::ScaleY, 0, 0.3f, KeyEase::Hold);
  tl.number("Flame", TrackProperty::ScaleY, f + 14, 0.3f);
  tl.number("Flame", TrackProperty::ScaleY, f + 32, 1.1f);
  tl.number("Flame", TrackProperty::ScaleY, f + 44, 0.92f);
  tl.number("Flame", TrackProperty::ScaleY, f + 58, 1.06f);
  tl.number("Flame", TrackProperty::ScaleY, f + 74, 0.96f);
  tl.number("Flame", TrackProperty::ScaleY, f + 100, 1.f);
  tl.shown("Bubbles", 0, false);
  tl.shown("Bubbles", f + 50, true);
  tl.scale("Bubbles", 0, 1.f, KeyEase::Hold);
  tl.scale("Bubbles", f + 50, 0.7f);
  tl.scale("Bubbles", f + 64, 1.05f);
  tl.scale("Bubbles", f + 78, 0.95f);
  tl.scale("Bubbles", f + 100, 1.f);
  tl.shown("Steam", 0, false);
  tl.shown("Steam", f + 60, true);
  tl.opacity("Steam", 0, 0, KeyEase::Hold);
  tl.opacity("Steam", f + 60, 0);
  tl.opacity("Steam", f + 100, 230);
  tl.clip(clip::StoveWorking, f, f + 100);
}

void allOut(TimelineBuilder& tl) {
  // The used board, shakers and jug fly up off the shelf and counter.
  const int f = kAllOut;
  for (int i = 0; i < m::kIngredients; ++i) {
    const std::string name = node::items[i];
    const Vec2 home = homeOf(i);
    tl.position(name, f, home, KeyEase::QuadIn);
    tl.position(name, f + 40 + (i % 3) * 4, home + Vec2{0, 360});
    tl.opacity(name, 0, 255, KeyEase::Hold);
    tl.opacity(name, f, 255);
    tl.opacity(name, f + 40, 0);
  }
  tl.clip(clip::AllitemOut, f, f + 50);
}

void potComesCloser(TimelineBuilder& tl) {
  // Every layer of the pot grows about its bottom, so it stays on the burner; the ladle leaves
  // the counter for the pot.
  const int f = kCloser, last = f + 60;
  const Vec2 lift{0, (kPotCloser - 1) * kPotBox.height / 2};
  for (const char* layer : kPotLayers) {
    tl.position(layer, 0, kPotCentre, KeyEase::Hold);
    tl.position(layer, f, kPotCentre, KeyEase::BounceOut);
    tl.position(layer, last - 10, kPotCentre + lift);
    tl.scale(layer, 0, 1.f, KeyEase::Hold);
    tl.scale(layer, f, 1.f, KeyEase::BounceOut);
    tl.scale(layer, last - 10, kPotCloser);
  }
  tl.position(node::spoon, 0, kSpoonOnCounter, KeyEase::Hold);
  tl.position(node::spoon, f + 10, kSpoonOnCounter, KeyEase::QuadInOut);
  tl.position(node::spoon, f + 34, kPotMouth + lift * 2 + Vec2{60, 110});
  tl.position(node::spoon, last, kPotMouth + lift * 2 + Vec2{22, 4}, KeyEase::Hold);
  tl.rotation(node::spoon, 0, 85, KeyEase::Hold);
  tl.rotation(node::spoon, f + 10, 85);
  tl.rotation(node::spoon, last, 20, KeyEase::Hold);
  tl.clip(clip::BowalComing, f, last);
}

Vec2 spoonInPot() {
  const Vec2 lift{0, (kPotCloser - 1) * kPotBox.height / 2};
  return kPotMouth + lift * 2 + Vec2{22, 4};
}

void spoonHint(TimelineBuilder& tl) {
  const int f = kSpoonHint;
  const Vec2 at = spoonInPot();
  tl.position(node::spoon, f, at);
  tl.position(node::spoon, f + 20, at + Vec2{0, 14});
  tl.position(node::spoon, f + 40, at, KeyEase::Hold);
  tl.rotation(node::spoon, f, 20);
  tl.rotation(node::spoon, f + 10, 10);
  tl.rotation(node::spoon, f + 30, 30);
  tl.rotation(node::spoon, f + 40, 20, KeyEase::Hold);
  tl.clip(clip::SpoonAni, f, f + 40);
}

void stirring(TimelineBuilder& tl) {
  // Three rounds of the ladle; the water turns into orange soup on the way.
  const int f = kStir, last = f + kStirFrames;
  const Vec2 at = spoonInPot();
  const Vec2 round[4] = {{-40, 6}, {-80, 0}, {-40, -6}, {0, 0}};
  tl.position(node::spoon, f, at);
  tl.rotation(node::spoon, f, 20);
  for (int r = 0; r < 3; ++r) {
    for (int q = 0; q < 4; ++q) {
      const int k = f + 15 * (4 * r + q + 1);
      tl.position(node::spoon, k, at + round[q]);
      tl.rotation(node::spoon, k, q % 2 ? 8.f : 28.f);
    }
  }
  tl.position(node::spoon, last, at);
  tl.rotation(node::spoon, last, 20);
  tl.picture("Water", f + 60, kScenes + "/pot_soup.png");
  for (int i = 0; i < 3; ++i) {
    const std::string pieces = "InPot" + std::to_string(i);
    tl.rotation(pieces, 0, 0, KeyEase::Hold);
    tl.rotation(pieces, f, 0);
    tl.rotation(pieces, f + 90, i % 2 ? -6.f : 6.f);
    tl.rotation(pieces, last, 0);
  }
  tl.clip(clip::SpoonWorking, f, last);
}

}  // namespace

LayoutDocument kitchenLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = sceneRoot(node::soupBg);
  addChild(doc.root, spriteOf("Kitchen", kitchenPicture(pics), {0, 0}, {0, 0}), 0);
  // The flame burns between the burner and the pot, which stands on the burner's prongs.
  LayoutNode flame =
      spriteOf("Flame", flamePicture(pics), {kPotCentre.x, kStoveTop - 4}, {0.5f, 0});
  flame.visible = false;
  addChild(doc.root, flame, 1);
  // The pot from the back to the front; what can be in it hidden until it is.
  auto potLayer = [&](const char* name, const char* picture, bool shown, int z) {
    LayoutNode n = spriteOf(name, potPicture(pics, picture), kPotCentre);
    n.visible = shown;
    addChild(doc.root, n, z);
  };
  potLayer("BowlBack", "back", true, 2);
  potLayer("Water", "water", false, 4);
  potPicture(pics, "soup");
  for (int i = 0; i < 3; ++i) {
    LayoutNode pieces = spriteOf("InPot" + std::to_string(i), inPotPicture(pics, i), kPotCentre);
    pieces.visible = false;
    addChild(doc.root, pieces, 5);
  }
  potLayer("Bubbles", "bubbles", false, 6);
  // The stream and the grains start over the pot and fall in behind its front.
  LayoutNode streamNode = spriteOf("Stream", streamPicture(pics), kSpout, {0.5f, 1.f});
  streamNode.visible = false;
  addChild(doc.root, streamNode, 3);
  LayoutNode sprinkle = spriteOf("Sprinkle", sprinklePicture(pics), kCap, {0.5f, 1.f});
  sprinkle.visible = false;
  addChild(doc.root, sprinkle, 7);
  LayoutNode spoon = spriteOf(node::spoon, spoonPicture(pics), kSpoonOnCounter, {0.5f, 0.15f});
  spoon.rotation = 85;
  spoon.scaleX = spoon.scaleY = 0.9f;
  addChild(doc.root, spoon, 8);
  addChild(doc.root, buttonOf(node::bowlFront, potPicture(pics, "front"), kPotCentre), 9);
  LayoutNode steam = spriteOf("Steam", potPicture(pics, "steam"), kPotCentre);
  steam.anchor = {0.5f, 0.5f * kPotBox.height / (kPotBox.height + 110)};  // the pot's centre
  steam.visible = false;
  addChild(doc.root, steam, 10);

  LayoutNode boardNode = buttonOf(node::items[0], boardPicture(pics), kBoardAt);
  for (int c = 1; c <= m::kCuts; ++c) pepperPicture(pics, c);
  boardNode.children.push_back(spriteOf(node::pepper, pepperPicture(pics, 0), kPepperOnBoard));
  LayoutNode top = spriteOf(node::pepperTop, pepperTopPicture(pics), kPepperOnBoard);
  top.visible = false;
  boardNode.children.push_back(top);
  addChild(doc.root, boardNode, 11);
  for (int i = 1; i < m::kIngredients; ++i) {
    addChild(doc.root, buttonOf(node::items[i], shelfItemPicture(pics, i), homeOf(i)), 11);
  }
  addChild(doc.root, buttonOf(node::stove, stoveSwitchPicture(pics), kStoveSwitch), 11);

  TimelineBuilder tl;
  for (int i = 0; i < m::kIngredients; ++i) hint(tl, i);
  dropBoard(tl);
  dropIn(tl, 1);
  dropIn(tl, 2);
  shake(tl, 3);
  shake(tl, 4);
  pour(tl);
  stoveOn(tl);
  allOut(tl);
  potComesCloser(tl);
  spoonHint(tl);
  stirring(tl);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::cooking
