#pragma once
// Activity 6's content, the class game: the classroom with its door, the teacher and three
// classmates, the coin game's table, the toy piano, the dot-to-dot sheet and the colouring
// page, each a panel with its own timeline, and the hint hands. The pieces are built here and
// assembled by the layout recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up). Every panel is a full-screen group at the
// origin while it is played, so its children's coordinates are the scene's; at rest it waits
// off the screen.

#include <string>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"
#include "assets/manifest/ClassGame.h"

namespace assets::classgame {

namespace m = assets::manifest::classgame;

// --- folders of the pictures
inline const std::string kScenes = "scenes/ClassGame";
inline const std::string kDolls = "Armatures/ClassGame";

// --- the room
inline constexpr Vec2 kDoorHinge{920, 172};  // the door leaf turns about its right edge
inline constexpr engine::Size kDoorSize{124, 292};
inline constexpr Vec2 kDoorway{858, 180};     // where people step through
inline constexpr Vec2 kDoorHand{850, 330};    // the hint hand's fingertip on the door
inline constexpr Vec2 kTeacherFeet{640, 60};  // at the start
inline constexpr float kTeacherScale = 0.78f;
inline constexpr Vec2 kTeacherPopTip{605, 285};  // her bubble's tail, by her mouth
// Each classmate's place once she is in (front of the room, beside the door), and her size.
inline constexpr Vec2 kGirlSpots[3] = {{880, 16}, {790, 40}, {700, 16}};
inline constexpr float kGirlScale = 0.62f;
// The score boards hang above the table while they are shown, and above the screen at rest.
inline constexpr Vec2 kBoardIn{480, 530};
inline constexpr Vec2 kBoardAway{480, 780};

// --- the panels: where they wait, off the screen
inline constexpr Vec2 kPanelIn{0, 0};
inline constexpr Vec2 kPanelBelow{0, -660};
inline constexpr Vec2 kPanelAbove{0, 660};

// --- the coin game: three places on the table, the glasses standing on their bottoms
inline constexpr float kGlassBase = 240;
inline constexpr Vec2 kGlassSlots[3] = {{186, kGlassBase}, {440, kGlassBase}, {693, kGlassBase}};
inline constexpr float kGlassLift = 80;      // how high the first glass lifts over the coin
inline constexpr float kCoinAboveBase = 42;  // the coin's centre above a glass's bottom

// --- the piano: fourteen keys side by side, each a finger wide
inline constexpr float kKeyLeft = 32;
inline constexpr float kKeyWidth = 64;
inline constexpr float kKeyBottom = 60;
inline constexpr float kKeyHeight = 270;
inline constexpr Vec2 kDoneButton{872, 440};
inline Vec2 keyCentre(int i) {
  return {kKeyLeft + kKeyWidth * (static_cast<float>(i) + 0.5f), kKeyBottom + kKeyHeight * 0.45f};
}

// --- the sketch: the numbers 1 to 10 lie where the pencil rests after each step (the rest
// point of step n is number n); 11 closes the fish's back.
inline Vec2 dotAt(int i) {  // i = 0 .. 10 for "No1" .. "No11"
  return i < 10 ? m::place::pencilRestPoints[i + 1] : Vec2{470, 345};
}

// --- the colouring page: the four parts, the cat's eyes and the pencils' homes
inline constexpr Vec2 kCatBody{330, 160};
inline constexpr Vec2 kCatHead{330, 298};
inline constexpr Vec2 kCatEyes{330, 306};
inline constexpr Vec2 kYarn{565, 122};
inline constexpr Vec2 kSun{690, 335};
inline constexpr float kGrassLeft = 124, kGrassRight = 800, kGrassBottom = 34, kGrassTop = 104;
inline constexpr Vec2 kPencilHomes[m::kParts] = {{850, 340}, {850, 256}, {850, 172}, {850, 88}};
// The middle of each part, where the hint hand rubs (cat, grass, yarn, sun), and the eyes.
inline constexpr Vec2 kPartCentres[m::kParts] = {{330, 190}, {460, 68}, {565, 122}, {690, 335}};

// --- pictures shared between pieces
// A pencil lying diagonally in an 80 x 80 box, its tip at the bottom left (anchor kPencilTip).
assetgen::Image pencilPicture(const Rgba& colour);
inline constexpr Vec2 kPencilTip{0.1f, 0.1f};

// --- characters (each a sub-layout with "Breath" and face clips)
LayoutDocument girlLayout(PictureStore& pics, int n);  // n = 1, 2, 3
LayoutDocument teacherPopLayout(PictureStore& pics);

// --- the room and its panels
Picture classroomPicture(PictureStore& pics);
LayoutNode doorNode(PictureStore& pics);
LayoutNode boardNode(PictureStore& pics, int i);
LayoutDocument coinGameLayout(PictureStore& pics);
LayoutDocument pianoLayout(PictureStore& pics);
LayoutDocument puzzleLayout(PictureStore& pics);
LayoutDocument colouringLayout(PictureStore& pics);
LayoutDocument mikeHandLayout(PictureStore& pics);
LayoutDocument handLayout(PictureStore& pics);

// A pen whose coordinates are design points (y up) of the box from `origin` (bottom left) on:
// the part's picture is drawn where it will lie in the scene.
class DesignPen {
 public:
  DesignPen(assetgen::Image& image, Vec2 origin);
  assetgen::Pen& operator*() { return pen_; }
  assetgen::Pen* operator->() { return &pen_; }

 private:
  assetgen::Pen pen_;
};

}  // namespace assets::classgame
