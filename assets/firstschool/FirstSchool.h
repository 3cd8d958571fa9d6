#pragma once
// Activity 1's content, "First day at school": the bedroom where the alarm rings, the school
// dream with its classroom, the characters, the numbered coats, board colours and stars, and
// the sounds. The pieces are built here and assembled by the layout recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up). The school part, the card and the quiz are
// full-screen groups at the origin, so their children's coordinates are the scene's.

#include <string>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"
#include "assets/manifest/FirstDaySchool.h"

namespace assets::firstschool {

// What the scene looks up: files, nodes, clips, frames and places.
namespace m = assets::manifest::firstday;

// --- where things are
inline constexpr Vec2 kChalkHome = m::place::chalkHome;
inline constexpr Vec2 kTeacherIn = m::place::teacherIn;
inline constexpr Vec2 kTeacherOut = m::place::teacherOut;
inline constexpr Vec2 kGirlFeet{200, 110};     // the girl in the classroom
inline constexpr Vec2 kBoardCentre{520, 440};  // the class board
inline constexpr Vec2 kGridCentre{620, 140};   // every grid, when it is in
inline constexpr Vec2 kGridAway{620, -160};    // below the screen
inline constexpr Vec2 kStepButtons[4] = {{900, 590}, {900, 500}, {900, 410}, {900, 320}};
inline constexpr Vec2 kAnswerBoxes[2] = {{520, 502}, {520, 400}};  // "ans1", "ans2"
inline constexpr Vec2 kQuizStarAt{696, 404};
inline constexpr Vec2 kCardCentre{520, 320};
inline constexpr Vec2 kPenRest{735, 300};
inline constexpr Vec2 kSeatedGirlWaist{228, 252};
inline constexpr Vec2 kMommyIn{790, 112};
inline constexpr Vec2 kMommyAway{1160, 112};
inline constexpr Vec2 kClockAt{585, 268};

// The grid items' centres in the scene when the grid is in (item i of the page showing).
Vec2 gridItemCentre(int slot);

// --- folders of the pictures
inline const std::string kScenes = "scenes/FirstSchool";
inline const std::string kDolls = "Armatures/FirstSchool";

// --- numbered textures (n = 1..6), written as "scenes/FirstSchool/..." so the scenes find
// them as "FirstSchool/..." through the "scenes" search path. The coat pictures share the size
// and pivot of the doll's parts they replace, so a swapped texture stays on the bone.
void writeCoats(PictureStore& pics, const Doll& girl);
void writeBoardColours(PictureStore& pics);
void writeStars(PictureStore& pics);
// The default board (before a colour is chosen) and the grids' item pictures.
Picture defaultBoard(PictureStore& pics);
std::vector<assetgen::Image> coatItems(const Doll& girl, PictureStore& pics);
std::vector<assetgen::Image> boardItems();
std::vector<assetgen::Image> starItems();

// --- characters (each a sub-layout with "Breath" and face clips)
// The girl of the classroom: made once, since the coats are drawn to fit her parts.
Doll makeGirl(PictureStore& pics);
LayoutDocument girlLayout(PictureStore& pics, Doll& girl);
LayoutDocument seatedGirlLayout(PictureStore& pics);
LayoutDocument mommyLayout(PictureStore& pics);
LayoutDocument teacherLayout(PictureStore& pics);

// --- the bedroom
Picture bedroomPicture(PictureStore& pics);
Picture blanketPicture(PictureStore& pics);
LayoutNode clockNode(PictureStore& pics);
LayoutNode zzzNode(PictureStore& pics);
LayoutDocument cloudLayout(PictureStore& pics);
LayoutDocument popUpLayout(PictureStore& pics, int n);

// --- the school part
LayoutDocument dreamLayout(PictureStore& pics);
LayoutDocument cardLayout(PictureStore& pics);
LayoutDocument quizLayout(PictureStore& pics);
LayoutDocument handLayout(PictureStore& pics);
// The whole school part with its own timeline; the sub-layouts are embedded in it.
LayoutDocument part2Layout(PictureStore& pics, const LayoutDocument& girl,
                           const LayoutDocument& teacher, const LayoutDocument& dream,
                           const LayoutDocument& card, const LayoutDocument& quiz,
                           const LayoutDocument& hand, const Doll& girlDoll);

// A picture of short words for a speech bubble or the board, with an emoji beside them.
assetgen::Image caption(const std::string& line1, const std::string& line2, char32_t emoji,
                        int width, int height, const assetgen::Rgba& ink);

}  // namespace assets::firstschool
