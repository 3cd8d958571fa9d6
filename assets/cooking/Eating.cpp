// "CookingEating.csb", the dining room ("EatingBg"), with the timeline the scene plays on it.
//
// The timeline serves the soup from left to right: each plate comes to the front of the table
// and waits (its hint looped; plate i's hint starts at the frame the scene pauses at while i is
// held), then settles on its place before its girl; the tray of bread comes; each girl's bread
// waits and is eaten; each girl's soup steams and is drunk. Resting keys hold until the clip
// that moves them.

#include <string>

#include "assets/cooking/Cooking.h"

namespace assets::cooking {
namespace {

namespace node = m::node;
namespace clip = m::clip;

constexpr int kPlateCome[m::kDiners] = {300, 440, 580};
constexpr int kPlateDrop[m::kDiners] = {400, 540, 680};
constexpr int kTrayCome = 720;
constexpr int kBreadHint[m::kDiners] = {770, 880, 990};
constexpr int kEat[m::kDiners] = {820, 930, 1040};
constexpr int kSoupHint[m::kDiners] = {1100, 1240, 1380};
constexpr int kDrink[m::kDiners] = {1150, 1290, 1430};
constexpr int kHintFrames = 40;

constexpr float kOffRight = 1110;     // where the plates wait before they come
constexpr Vec2 kTrayAway{480, -130};  // below the screen
constexpr Vec2 kPlateSoup{75, 36};    // in the plate's space
constexpr Vec2 kPlateSpoon{116, 36};  // the spoon's bowl, in the plate's space
constexpr Vec2 kPlateSteam{70, 46};
constexpr float kSpoonRest = 30;

std::string plateChild(int i, const char* child) {
  return std::string(node::plates[i]) + "/" + child;
}

// A girl's mouth in the space of whatever sits on the table at `origin` (its bottom-left).
Vec2 mouthFrom(int diner, Vec2 origin) {
  return Vec2{kSeatX[diner] + 6, kMouthY} - origin;
}

void plateComes(TimelineBuilder& tl, int i) {
  const int f = kPlateCome[i];
  const std::string plate = node::plates[i];
  const Vec2 home = m::place::plateHomes[i];
  tl.position(plate, 0, {kOffRight, home.y}, KeyEase::Hold);
  tl.position(plate, f, {kOffRight, home.y}, KeyEase::CubicOut);
  tl.position(plate, f + 40, home, KeyEase::Hold);
  tl.clip(clip::plateCome[i], f, f + 40);
}

void plateWaits(TimelineBuilder& tl, int i) {
  const int f = m::frame::plateHeld[i], last = f + kHintFrames;
  const std::string plate = node::plates[i];
  tl.scale(plate, f, 1.f);
  tl.scale(plate, f + 14, 1.1f);
  tl.scale(plate, f + 28, 0.97f);
  tl.scale(plate, last, 1.f);
  tl.rotation(plate, f, 0);
  tl.rotation(plate, f + 10, -4);
  tl.rotation(plate, f + 30, 4);
  tl.rotation(plate, last, 0);
  tl.clip(clip::plateAni[i], f, last);
}

void plateSettles(TimelineBuilder& tl, int i) {
  // Put down from a little above its place, with a soft squash.
  const int f = kPlateDrop[i];
  const std::string plate = node::plates[i];
  tl.position(plate, f, place(i) + Vec2{0, 18}, KeyEase::QuadIn);
  tl.position(plate, f + 10, place(i), KeyEase::Hold);
  tl.scale(plate, f, 1.f);
  tl.rotation(plate, f, 0);
  tl.number(plate, TrackProperty::ScaleX, f + 10, 1.1f);
  tl.number(plate, TrackProperty::ScaleY, f + 10, 0.88f);
  tl.number(plate, TrackProperty::ScaleX, f + 20, 0.97f);
  tl.number(plate, TrackProperty::ScaleY, f + 20, 1.04f);
  tl.scale(plate, f + 30, 1.f);
  tl.clip(clip::PlateDrop[i], f, f + 30);
}

void trayComes(TimelineBuilder& tl) {
  tl.position(node::tray, 0, kTrayAway, KeyEase::Hold);
  tl.position(node::tray, kTrayCome, kTrayAway, KeyEase::BounceOut);
  tl.position(node::tray, kTrayCome + 40, kTrayAt, KeyEase::Hold);
  tl.clip(clip::TrayCome, kTrayCome, kTrayCome + 40);
}

std::string portion(int i) {
  return std::string(node::tray) + "/" + node::trayItems[i];
}

void breadWaits(TimelineBuilder& tl, int i) {
  const int f = kBreadHint[i], last = f + kHintFrames;
  const std::string bread = portion(i);
  tl.scale(bread, f, 1.f);
  tl.scale(bread, f + 12, 1.18f);
  tl.scale(bread, f + 26, 0.95f);
  tl.scale(bread, last, 1.f);
  tl.rotation(bread, f, 0);
  tl.rotation(bread, f + 10, -8);
  tl.rotation(bread, f + 22, 8);
  tl.rotation(bread, last, 0);
  tl.clip(clip::CookAni[i], f, last);
}

void breadEaten(TimelineBuilder& tl, int i) {
  // Up to the girl's mouth in an arc, smaller on the way, and gone at the bite.
  const int f = kEat[i];
  const std::string bread = portion(i);
  const Vec2 from = kPortionOnTray[i];
  const Vec2 mouth = mouthFrom(i, kTrayAt - Vec2{kTrayBox.width / 2, kTrayBox.height / 2});
  tl.position(bread, 0, from, KeyEase::Hold);
  tl.position(bread, f, from, KeyEase::QuadOut);
  tl.position(bread, f + 14, (from + mouth) * 0.5f + Vec2{0, 70}, KeyEase::QuadIn);
  tl.position(bread, f + 28, mouth, KeyEase::Hold);
  tl.scale(bread, f, 1.f);
  tl.scale(bread, f + 28, 0.55f);
  tl.scale(bread, f + 40, 0.3f, KeyEase::Hold);
  tl.rotation(bread, f, 0);
  tl.rotation(bread, f + 28, -20, KeyEase::Hold);
  tl.shown(bread, 0, true);
  tl.shown(bread, f + 40, false);
  tl.clip(clip::Eat[i], f, f + 50);
}

void soupSteams(TimelineBuilder& tl, int i) {
  const int f = kSoupHint[i], last = f + kHintFrames;
  const std::string steam = plateChild(i, "steam"), spoon = plateChild(i, "spoon");
  tl.scale(steam, f, 1.f);
  tl.scale(steam, f + 20, 1.3f);
  tl.scale(steam, last, 1.f);
  tl.opacity(steam, f, 200);
  tl.opacity(steam, f + 20, 255);
  tl.opacity(steam, last, 200);
  tl.rotation(spoon, f, kSpoonRest);
  tl.rotation(spoon, f + 10, kSpoonRest - 12);
  tl.rotation(spoon, f + 30, kSpoonRest + 12);
  tl.rotation(spoon, last, kSpoonRest);
  tl.clip(clip::SoupAni[i], f, last);
}

void soupDrunk(TimelineBuilder& tl, int i) {
  // The spoon goes to her mouth three times while the soup goes down; the steam is gone.
  const int f = kDrink[i], last = f + 80;
  const std::string steam = plateChild(i, "steam"), spoon = plateChild(i, "spoon");
  const std::string soup = plateChild(i, "soup");
  const Vec2 mouth = mouthFrom(i, place(i) - Vec2{kPlateBox.width / 2, kPlateBox.height / 2});
  tl.scale(steam, 0, 1.f, KeyEase::Hold);
  tl.scale(steam, f, 1.f);
  tl.opacity(steam, 0, 200, KeyEase::Hold);
  tl.opacity(steam, f, 200);
  tl.opacity(steam, f + 20, 0, KeyEase::Hold);
  tl.shown(steam, 0, true);
  tl.shown(steam, f + 20, false);
  tl.position(spoon, 0, kPlateSpoon, KeyEase::Hold);
  tl.rotation(spoon, 0, kSpoonRest, KeyEase::Hold);
  for (int k = 0; k < 3; ++k) {
    const int s = f + k * 26;
    tl.position(spoon, s, kPlateSoup, KeyEase::QuadOut);
    tl.rotation(spoon, s, 0);
    tl.position(spoon, s + 12, mouth + Vec2{0, -6}, KeyEase::QuadIn);
    tl.rotation(spoon, s + 12, -25);
  }
  tl.position(spoon, last, kPlateSpoon, KeyEase::Hold);
  tl.rotation(spoon, last, kSpoonRest, KeyEase::Hold);
  tl.scale(soup, 0, 1.f, KeyEase::Hold);
  tl.scale(soup, f, 1.f);
  tl.scale(soup, f + 70, 0.5f, KeyEase::Hold);
  tl.clip(clip::DrinkSoup[i], f, last);
}

struct PlatePictures {
  Picture plate, soup, spoon, steam;
};

LayoutNode plateNode(const PlatePictures& pics, int i) {
  const Vec2 home = m::place::plateHomes[i];
  LayoutNode plate = buttonOf(node::plates[i], pics.plate, {kOffRight, home.y});
  plate.children.push_back(spriteOf("soup", pics.soup, kPlateSoup));
  LayoutNode spoon = spriteOf("spoon", pics.spoon, kPlateSpoon, {0.5f, 0.15f});
  spoon.rotation = kSpoonRest;
  plate.children.push_back(spoon);
  LayoutNode steam = spriteOf("steam", pics.steam, kPlateSteam, {0.5f, 0});
  steam.opacity = 200;
  plate.children.push_back(steam);
  return plate;
}

LayoutNode trayNode(PictureStore& pics) {
  LayoutNode tray = buttonOf(node::tray, trayPicture(pics), kTrayAway);
  for (int i = 0; i < m::kDiners; ++i) {
    tray.children.push_back(
        buttonOf(node::trayItems[i], portionPicture(pics, i), kPortionOnTray[i]));
  }
  return tray;
}

}  // namespace

LayoutDocument diningLayout(PictureStore& pics, const LayoutDocument (&girls)[m::kDiners]) {
  LayoutDocument doc;
  doc.root = sceneRoot(node::eatingBg);
  addChild(doc.root, spriteOf("Room", diningRoomPicture(pics), {0, 0}, {0, 0}), 0);
  for (int i = 0; i < m::kDiners; ++i) {
    LayoutNode girl = embed(girls[i], node::girls[i], {kSeatX[i], kGirlFeetY});
    girl.scaleX = girl.scaleY = kGirlScale;
    addChild(doc.root, girl, 1);
  }
  addChild(doc.root, spriteOf("Table", tablePicture(pics), {0, 0}, {0, 0}), 2);
  const Picture shadow = plateShadowPicture(pics);
  for (int i = 0; i < m::kDiners; ++i) {
    LayoutNode place = buttonOf(node::plateShadows[i], shadow, cooking::place(i));
    place.visible = false;
    addChild(doc.root, place, 3);
  }
  const PlatePictures plate{platePicture(pics), plateSoupPicture(pics), plateSpoonPicture(pics),
                            plateSteamPicture(pics)};
  for (int i = 0; i < m::kDiners; ++i) addChild(doc.root, plateNode(plate, i), 4);
  // Where a touch makes a girl drink: her plate and her up to the chin.
  for (int i = 0; i < m::kDiners; ++i) {
    addChild(doc.root, boxGroup(node::drinkSpots[i], {kSeatX[i] - 80, kPlaceY - 35}, {160, 200}),
             5);
  }
  addChild(doc.root, trayNode(pics), 6);

  TimelineBuilder tl;
  for (int i = 0; i < m::kDiners; ++i) {
    plateComes(tl, i);
    plateWaits(tl, i);
    plateSettles(tl, i);
  }
  trayComes(tl);
  for (int i = 0; i < m::kDiners; ++i) {
    breadWaits(tl, i);
    breadEaten(tl, i);
  }
  for (int i = 0; i < m::kDiners; ++i) {
    soupSteams(tl, i);
    soupDrunk(tl, i);
  }
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::cooking
