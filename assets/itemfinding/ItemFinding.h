#pragma once
// Activity 4's content, "Item finding": the girl's room with twelve school things lying about,
// her school bag on the rug, the girl and her mother, their speech bubbles, the star that marks
// the wanted thing, and the sounds. The pieces are built here and assembled by the layout
// recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up); the main layout's root has the design size, so
// its children's coordinates are the scene's.

#include <string>
#include <vector>

#include "assets/builders/Layouts.h"
#include "assets/manifest/ItemFinding.h"

namespace assets::itemfinding {

namespace m = assets::manifest::itemfinding;

// --- where things are
inline constexpr Vec2 kGirlFeet{118, 34};
inline constexpr float kGirlScale = 1.15f;
inline constexpr Vec2 kGirlBubbleTip{198, 318};  // by the girl's head; the bubble above-left
inline constexpr Vec2 kMommyBehindDoor{872, 168};
inline constexpr Vec2 kMommyInDoorway{862, 160};
inline constexpr Vec2 kMommyIn{628, 84};
inline constexpr Vec2 kMommyBubbleTip{572, 366};  // by her head; the bubble above-left
inline constexpr Vec2 kDoorHinge{930, 150};       // the door's right edge, at the floor
inline constexpr Vec2 kBagCentre = m::place::bag;
inline constexpr Vec2 kHandAt{445, 152};  // the hand taps the bag's mouth while an item is held

// --- folders of the pictures
inline const std::string kScenes = "scenes/ItemFinding";
inline const std::string kDolls = "Armatures/ItemFinding";
// The wanted item in the girl's bubble, numbered 1 to 12 like the items; the scene finds them
// as "popupitems/<n>.png" through the "scenes" search folder.
inline const std::string kPopUpItems = "scenes/popupitems";

// --- the school things, in the order the girl asks for them (index 0 to 11)
struct SchoolThing {
  const char* name;     // as the girl says it
  const char* request;  // her line, naming it
};
const SchoolThing& schoolThing(int index);

// Item i's picture in the room ("scenes/ItemFinding/item<i+1>.png"), at least 64 points each
// way, and the larger picture of it for the bubble.
Picture roomItem(PictureStore& pics, int index);
assetgen::Image bubbleItem(int index);
// The glowing star that marks the wanted item from behind.
Picture pickStar(PictureStore& pics);

// --- the room
Picture roomPicture(PictureStore& pics);
Picture doorPicture(PictureStore& pics);

// --- sub-layouts, each with its own timeline
LayoutDocument girlLayout(PictureStore& pics);
LayoutDocument mommyLayout(PictureStore& pics);
LayoutDocument girlBubble(PictureStore& pics);
LayoutDocument mommyBubble(PictureStore& pics);
// The bag, with a copy of every item (their room pictures) ready to fall into it and the
// "MagicStar" burst.
LayoutDocument bagLayout(PictureStore& pics, const std::vector<Picture>& items);

}  // namespace assets::itemfinding
