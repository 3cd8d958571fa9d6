#pragma once
// Activity 7's content, lunch in the canteen: the canteen with its counter and five dishes,
// the serving spoons and the markers at the dishes, the trays, the foods, the dining room with
// its table, the bubbles, the falling food, the hint hand, and the sounds. The teacher and the
// three classmates are the shared ones (assets/shared/ClassTeacher.h, LunchGirls.h). The
// pieces are built here and assembled by the layout recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up); the main layout's root lies on the scene.

#include <string>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"
#include "assets/manifest/Eating.h"

namespace assets::eating {

namespace m = assets::manifest::eating;

// --- where things are
inline constexpr Vec2 kServingGirl = m::place::servingGirl;
inline constexpr Vec2 kServingTray = m::place::servingTray;
inline constexpr Vec2 kTeacherAt{250, 186};
inline constexpr Vec2 kTeacherAway{-190, 186};
inline constexpr Vec2 kGirlWaiting{-160, 190};  // off the left edge, before she comes
inline constexpr Vec2 kGirlGone{1160, 190};     // off the right edge, on her way to the table
inline constexpr float kTeacherScale = 1.1f;
inline constexpr float kGirlScale = 1.25f;
// Where the bubbles' tails point: beside the speakers' mouths.
inline constexpr Vec2 kTeacherPopAt{322, 420};
inline constexpr Vec2 kGirlPopAt{562, 404};
// The table: the girls' seats, and their trays before them.
inline constexpr Vec2 kSeats[3] = {{170, 140}, {480, 140}, {790, 140}};
inline constexpr float kTableTrayY = 166;
// A tray's slots, from its centre.
inline constexpr Vec2 kSlotOffsets[3] = {{-80, 5}, {0, 5}, {80, 5}};
// The spoon rests in its dish, a little up and to the right of the dish's middle.
inline constexpr Vec2 kSpoonInDish{16, 30};

Vec2 spoonHome(int spoon);
// The place of girl g's mouth at her seat (where a bite goes).
Vec2 mouthAtSeat(int girl);

// --- folders of the pictures
inline const std::string kScenes = "scenes/Eating";
inline const std::string kDolls = "Armatures/Eating";

// --- the five foods, one per dish: rice, broccoli, corn, spaghetti, carrots
inline constexpr char32_t kFoodEmoji[5] = {U'\U0001F35A', U'\U0001F966', U'\U0001F33D',
                                           U'\U0001F35D', U'\U0001F955'};
// The food of girl g's tray slot: the food of the spoon of the request landing there.
int foodInSlot(int girl, int slot);

// A portion of a food as it lies on a tray, a spoon or the table (72 x 72), and the pictures
// several props share (the portions, the marker), written once before the props use them.
Picture foodPicture(int food);
assetgen::Image foodPortion(int food, int size);
void writeSharedPictures(PictureStore& pics);

// --- the rooms (full-screen or counter-wide pictures)
Picture canteenPicture(PictureStore& pics);
Picture counterPicture(PictureStore& pics);
Picture diningRoomPicture(PictureStore& pics);
Picture tablePicture(PictureStore& pics);

// --- the props on the counter
LayoutNode spoonNode(PictureStore& pics, int spoon);
LayoutNode markerNode(int request);
LayoutNode trayNode(PictureStore& pics, int girl);

// --- the bubbles, the falling food and the hint hand (sub-layouts with their own clips)
LayoutDocument teacherPopLayout(PictureStore& pics);
LayoutDocument girlPopLayout(PictureStore& pics, int girl);
LayoutDocument fallenItemLayout(PictureStore& pics, int girl);
LayoutDocument handLayout(assetgen::AssetTree& out);

}  // namespace assets::eating
