#pragma once
// Activity 5's content, the class room: the room with its wall, desks and the teacher's desk,
// the teacher and three classmates, the microphone, the pictures for the wall, the band panel
// with its stones, the desk colours, the timetable and its cards, and the hint hands. The
// pieces are built here and assembled by the layout recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up). The band panel and the timetable are full-screen
// groups lying on the scene, so their children's coordinates are the scene's.

#include <string>
#include <vector>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"
#include "assets/manifest/ClassRoom.h"

namespace assets::classroom {

namespace m = assets::manifest::classroom;

// --- where things are
inline constexpr float kFloorTop = 230;  // the wall starts here
inline constexpr Vec2 kTaskButtons[5] = {{470, 52}, {575, 52}, {680, 52}, {785, 52}, {890, 52}};
inline constexpr Vec2 kPictureSpots[3] = {{110, 505}, {265, 520}, {420, 505}};
inline constexpr Vec2 kNoticeBoard{690, 500};  // where the finished timetable goes
inline constexpr Vec2 kTeacherFeet{875, 125};
inline constexpr float kTeacherScale = 0.85f;
inline constexpr Vec2 kTeacherDesk{790, 158};
inline constexpr Vec2 kMike{745, 270};
inline constexpr Vec2 kMikeFingertip{762, 296};
inline constexpr Vec2 kTeacherMouth{836, 352};
inline constexpr Vec2 kDesks[2] = {{215, 150}, {525, 150}};
inline constexpr float kGirlScale = 0.8f;
inline constexpr float kStandingY = 226, kSittingY = 140;
inline constexpr float kGirlSeatsX[3] = {150, 280, 460};  // the fourth seat, 590, is hers
inline constexpr float kGirlsEnterX = -70;
inline constexpr Vec2 kBandOnDesk{590, 196};
inline constexpr Vec2 kBandOnWrist{517, 272};  // the third classmate's raised right hand
inline constexpr Vec2 kGirlMouth{476, 318};    // the third classmate, sitting
inline constexpr Vec2 kGridIn{480, 505};
inline constexpr Vec2 kGridAway{480, 820};

// Inside the band panel.
inline constexpr Vec2 kBandCentre{480, 420};
inline constexpr float kBandStep = 100;  // bead s lies at kBandCentre.x + (s - 1.5) * step
inline constexpr float kStoneTrayY = 225;
inline constexpr float kStoneTrayX[4] = {300, 420, 540, 660};
inline constexpr float kBandOnDeskScale = 0.22f;
Vec2 beadAt(int s);

// Inside the timetable panel.
inline constexpr Vec2 kBoardCentre{400, 350};
inline constexpr float kSlotX = 470, kCardX = 815;
inline constexpr float kRowsY[3] = {430, 340, 250};
inline constexpr float kWallScale = 0.4f;  // the board as it hangs on the notice board

// --- folders of the pictures: found by the scenes as "ClassRoom/..." through "scenes".
inline const std::string kScenes = "scenes/ClassRoom";
inline const std::string kDolls = "Armatures/ClassRoom";

// --- the room (Room.cpp)
Picture roomPicture(PictureStore& pics);
Picture teacherDeskPicture(PictureStore& pics);
Picture microphonePicture(PictureStore& pics);
// The wall pictures "ClassRoom/tags1..3.png": the first is the picture button's own look.
std::vector<Picture> wallPictures(PictureStore& pics);
// The desks: the plain wooden ones of the layout, and "ClassRoom/table1|2/1..6.png".
Picture woodenDesk(PictureStore& pics, int desk);
void writeDeskColours(PictureStore& pics);
// The swatches of the colour panel, in the desks' colour order.
std::vector<assetgen::Image> swatchPictures();
LayoutNode taskButton(PictureStore& pics, int b, const Picture& firstPicture);

// --- characters (Characters.cpp), each a paper doll sub-layout
LayoutDocument teacherLayout(PictureStore& pics);
// A classmate (n = 1..3): her layout, and the doll, whose bone paths the main timeline keys
// for her walk in and her raised arm.
struct Classmate {
  Doll doll;
  LayoutDocument layout;
};
Classmate makeClassmate(PictureStore& pics, int n);

// --- the panels and bubbles (Panels.cpp)
LayoutDocument bandLayout(PictureStore& pics);
Picture bandOnDeskPicture(PictureStore& pics);
LayoutDocument timetableLayout(PictureStore& pics);
Picture wallTimetablePicture(PictureStore& pics);
LayoutDocument teacherPopLayout(PictureStore& pics);
LayoutDocument girlPopLayout(PictureStore& pics);
LayoutDocument handLayout(PictureStore& pics);
LayoutDocument mikeHandLayout(PictureStore& pics);

}  // namespace assets::classroom
