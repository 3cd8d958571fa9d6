#pragma once
// Activity 9's content, "Sleeping": the girl's bedroom at night with her mother, the phone
// she calls her friend on (and the friend in the phone's bubble), the powder puff and the
// shine it leaves, the night-dress and night-cap grids (the night wear is shared with the
// bedtime activity), the music box with its three lullabies, the hint hands and the sounds.
// The pieces are built here and assembled by the layout recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up).

#include <string>
#include <vector>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"
#include "assets/manifest/Sleeping.h"

namespace assets::sleeping {

namespace m = assets::manifest::sleeping;

// --- where things are
inline constexpr Vec2 kGirlFeet{300, 90};
inline constexpr float kGirlScale = 1.45f;
inline constexpr Vec2 kMommyFeet{860, 84};
inline constexpr float kMommyScale = 1.32f;
inline constexpr Vec2 kStageButtons[5] = {
    {76, 446}, m::place::puffHome, {76, 256}, {76, 161}, {76, 66}};
inline constexpr Vec2 kFlowersAt{548, 236};   // the vase on the bedside table
inline constexpr Vec2 kPhoneIn{705, 330};     // the phone's middle, while it is dialled
inline constexpr Vec2 kPhoneAway{1140, 330};  // off the right edge
inline constexpr Vec2 kPopAt{592, 462};       // the phone call's bubble
inline constexpr Vec2 kMusicIn{690, 300};
inline constexpr Vec2 kMusicAway{690, -220};
inline constexpr Vec2 kGridIn{680, 150};
inline constexpr Vec2 kGridAway{680, -190};
inline constexpr float kGridScale = 0.85f;
inline constexpr int kMaskStartOpacity = 60;  // the powder's progress before the first rub

// The girl's bones in the scene (at rest): her waist (the dress's bone), the middle of her
// head (the cap's bone), her face.
Vec2 girlWaist();
Vec2 girlHead();
Vec2 girlFace();
// Where the phone goes when she puts it to her ear.
Vec2 girlEar();

// --- folders of the pictures
inline const std::string kScenes = "scenes/Sleeping";
inline const std::string kDolls = "Armatures/Sleeping";

// --- the characters, each with its own timeline file
LayoutDocument girlLayout(PictureStore& pics);
LayoutDocument mommyLayout(PictureStore& pics);
LayoutDocument mobilePopLayout(PictureStore& pics);  // the friend in the phone's bubble

// --- the room and what is in it
Picture roomPicture(PictureStore& pics);
LayoutNode stageButton(PictureStore& pics, int index);
LayoutNode faceMaskNode(PictureStore& pics);
LayoutDocument shineLayout(PictureStore& pics);

// --- the phone and the music box, each with its own timeline
LayoutDocument phoneLayout(PictureStore& pics);
LayoutDocument musicBoxLayout(PictureStore& pics);
// The music box's keys in the scene, when it is in (the hint hand visits them).
Vec2 musicKeyAt(int key);

// --- the hint hands of the puff and of the music box
LayoutDocument puffHandLayout(PictureStore& shared);
LayoutDocument musicHandLayout(PictureStore& shared);

// --- the grids' items
std::vector<assetgen::Image> dressItems();
std::vector<assetgen::Image> capItems();

}  // namespace assets::sleeping
