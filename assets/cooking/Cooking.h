#pragma once
// Activity 8's content, cooking: the kitchen with its stove, pot, spoon and the shelf of
// ingredients, the chopping board with the pepper and the knife, the mother and her bubble;
// the dining room with its table, the three soup plates, the tray of bread and the three girls;
// and the sounds. The pieces are built here and assembled by the layout recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up). Both views are 960 x 640 groups: at rest the
// kitchen lies on the scene and the table waits one screen to the right, so each view's
// children are placed in the scene's coordinates.

#include <string>

#include "assets/builders/Layouts.h"
#include "assets/manifest/Cooking.h"

namespace assets::cooking {

namespace m = assets::manifest::cooking;

// --- the kitchen
inline constexpr float kCounterTop = 205;  // the counter's top surface
inline constexpr float kStoveTop = 250;    // where the pot stands
inline constexpr Vec2 kStoveSwitch = m::place::stoveHand;
// Every layer of the pot (its back, what is in it, its front) is one picture of this size
// centred here, so the pot can come closer as one.
inline constexpr engine::Size kPotBox{240, 170};
// The pot stands on the burner's prongs, so the flame shows under it.
inline constexpr Vec2 kPotCentre{218, kStoveTop + 107};
inline constexpr Vec2 kPotMouth{218, kStoveTop + 154};  // the middle of its opening
inline constexpr float kPotMouthRx = 104, kPotMouthRy = 22;
inline constexpr float kPotCloser = 1.2f;                      // "BowalComing"'s scale
inline constexpr Vec2 kSpoonOnCounter{352, kCounterTop + 10};  // lying, handle right
// The chopping board (ingredient 0) on the counter, and where the pepper lies on it.
inline constexpr Vec2 kBoardAt{600, 282};
inline constexpr engine::Size kBoardBox{240, 160};
inline constexpr Vec2 kPepperOnBoard{120, 88};  // in the board's space
// The shelf of ingredients 1 to 5.
inline constexpr float kShelfTop = 433;
inline constexpr Vec2 kShelfItems[5] = {{430, 478}, {520, 478}, {610, 478}, {700, 478}, {790, 478}};
inline constexpr Vec2 kMommyFeet{885, 12};
inline constexpr float kMommyScale = 1.15f;
inline constexpr Vec2 kMommyBubbleTip{838, 372};  // by her head; the bubble above-left
// The knife's edge when it waits over the pepper, by cut.
inline constexpr float kKnifeReadyY = 330, kKnifeDownY = 250;
inline constexpr float kKnifeCutX[m::kCuts] = {556, 605, 560, 575};

// --- the dining room
inline constexpr float kTableTop = 290;    // the back edge of the table top
inline constexpr float kTableFront = 140;  // its front edge
inline constexpr float kSeatX[m::kDiners] = {230, 480, 730};
inline constexpr float kGirlFeetY = 200;
inline constexpr float kGirlScale = 1.2f;
// Where a spoon or a bite reaches a girl's mouth.
inline constexpr float kMouthY = kGirlFeetY + 180 * kGirlScale;
inline constexpr float kPlaceY = 255;  // the plates' places on the table
inline constexpr engine::Size kPlateBox{150, 64};
inline constexpr Vec2 kTrayAt{480, 175};
inline constexpr engine::Size kTrayBox{400, 100};
inline constexpr Vec2 kPortionOnTray[m::kDiners] = {{75, 52}, {200, 52}, {325, 52}};
inline Vec2 place(int diner) {
  return {kSeatX[diner], kPlaceY};
}

// --- folders of the pictures
inline const std::string kScenes = "scenes/Cooking";
inline const std::string kDolls = "Armatures/Cooking";

// --- the kitchen's pictures (Kitchen.cpp)
Picture kitchenPicture(PictureStore& pics);
Picture stoveSwitchPicture(PictureStore& pics);
Picture flamePicture(PictureStore& pics);
// The pot's layers, each kPotBox: "back" (its back wall and dark inside), "front", "water",
// "soup" (the water once cooked), "bubbles", "steam".
Picture potPicture(PictureStore& pics, const std::string& layer);
Picture spoonPicture(PictureStore& pics);

// --- the ingredients (Ingredients.cpp)
Picture boardPicture(PictureStore& pics);
// The pepper whole (0) and after each cut (1 to 4), and its cut-off top.
Picture pepperPicture(PictureStore& pics, int cutState);
Picture pepperTopPicture(PictureStore& pics);
Picture knifePicture(PictureStore& pics);
// Ingredients 1 to 5 on the shelf: a carrot, a potato, salt, pepper, a jug of water.
Picture shelfItemPicture(PictureStore& pics, int item);
// What each solid ingredient is once in the pot (0 to 2), kPotBox each.
Picture inPotPicture(PictureStore& pics, int item);
Picture sprinklePicture(PictureStore& pics);  // grains falling from a shaker
Picture streamPicture(PictureStore& pics);    // water falling from the jug

// --- the dining room (Dining.cpp)
Picture diningRoomPicture(PictureStore& pics);
Picture tablePicture(PictureStore& pics);
Picture platePicture(PictureStore& pics);
Picture plateShadowPicture(PictureStore& pics);
Picture plateSoupPicture(PictureStore& pics);
Picture plateSpoonPicture(PictureStore& pics);
Picture plateSteamPicture(PictureStore& pics);
Picture trayPicture(PictureStore& pics);
Picture portionPicture(PictureStore& pics, int diner);

// --- sub-layouts, each with its own timeline
LayoutDocument mommyLayout(PictureStore& pics);    // Characters.cpp
LayoutDocument bubbleLayout(PictureStore& pics);   // Characters.cpp
LayoutDocument kitchenLayout(PictureStore& pics);  // SoupMaking.cpp
LayoutDocument diningLayout(PictureStore& pics,
                            const LayoutDocument (&girls)[m::kDiners]);  // Eating.cpp
}  // namespace assets::cooking
