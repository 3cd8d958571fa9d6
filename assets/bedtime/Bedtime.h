#pragma once
// Activity 10's content, "Bedtime": the girl's bedroom in the evening with the girl sitting up
// in bed and her mother beside it, the milk table with its jug, sugar and glass and the four
// fruits, the story book, the six sleeping masks, the night with its clock, the morning bubble,
// the closing overlay of the whole game, and the sounds. The pieces are built here and put
// together by the layout recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up). The milk table, the book and the night are
// full-screen groups at the origin, so their children's coordinates are the scene's.

#include <string>
#include <vector>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"
#include "assets/manifest/Bedtime.h"

namespace assets::bedtime {

namespace m = assets::manifest::bedtime;

// --- where things are
inline constexpr Vec2 kGirlFeet{300, 150};  // under the blanket: she sits up in bed
inline constexpr float kGirlScale = 1.3f;
// The mother beside the bed: her mouth is where the hand shows fruits 2 and 3 the way.
inline constexpr Vec2 kMommyFeet{646.89f, 156.34f};
inline constexpr float kMommyScale = 1.1f;
inline constexpr Vec2 kStageButtons[3] = {{896, 548}, {896, 440}, {896, 332}};
inline constexpr Vec2 kWallClockAt{80, 568};
inline constexpr Vec2 kFlowersAt{748, 494};  // the vase on the shelf
inline constexpr Vec2 kPopUpTip{392, 424};   // the morning bubble's tail, by her face
inline constexpr Vec2 kGridIn{560, 138};     // the mask grid, when it is in
inline constexpr Vec2 kGridAway{560, -190};  // below the screen
inline constexpr float kGridScale = 0.85f;
inline constexpr Vec2 kMilkAway{0, -420};       // the milk table, below the screen
inline constexpr Vec2 kBookAway{-560, 0};       // the story book, off the left edge
inline constexpr Vec2 kBookCover{232, 214};     // the closed book, the cover the player taps
inline constexpr Vec2 kNightClockAt{228, 160};  // the alarm clock of the night

// Where the girl's and the mother's faces are in the scene (their bones carried through their
// scales; checked against the dolls when they are made).
Vec2 girlMouth();
Vec2 girlEyes();
Vec2 mommyMouth();
Vec2 mommyEyes();

// --- folders of the pictures
inline const std::string kScenes = "scenes/WakeUp";
inline const std::string kDolls = "Armatures/WakeUp";
inline const std::string kMasks = "scenes/eyeMask";  // "eyeMask/1.png" to "6.png"

// --- the characters, each a sub-layout with "Breath" (and the mother's reading)
LayoutDocument girlLayout(PictureStore& pics);
LayoutDocument mommyLayout(PictureStore& pics);
// The mask as each face wears it: the picture is the same, so each doll's "eyeMask" node is
// scaled to its face.
inline constexpr float kGirlMaskScale = 0.78f;
inline constexpr float kMommyMaskScale = 0.66f;

// --- the room
Picture roomPicture(PictureStore& pics);
Picture blanketPicture(PictureStore& pics);
Picture morningPicture(PictureStore& pics);  // the window in the morning sun, at morningAt()
Vec2 morningAt();
Picture pillow(PictureStore& pics);
Picture lampGlow(PictureStore& pics);  // the reading lamp's light, which the night puts out
inline constexpr Vec2 kPillowAt{300, 318};
inline constexpr Vec2 kLampGlowAt{816, 520};
inline constexpr Vec2 kBlanketAt{345, 178};
LayoutNode stageButton(PictureStore& pics, int index);
LayoutDocument wallClockLayout(PictureStore& pics);
LayoutDocument popUpLayout(PictureStore& pics);

// --- the stages' boards, each with its own timeline
LayoutDocument milkLayout(PictureStore& pics);
LayoutDocument bookLayout(PictureStore& pics);
LayoutDocument nightLayout(PictureStore& pics);
// The six sleeping masks ("eyeMask/1.png" ...) and the grid's pictures of them.
void writeMasks(PictureStore& pics);
std::vector<assetgen::Image> maskItems();

// --- the closing overlay of the whole game
LayoutDocument endOverlayLayout(PictureStore& pics);

}  // namespace assets::bedtime
