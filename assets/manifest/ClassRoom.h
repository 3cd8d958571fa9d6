#pragma once
// Activity 5, the class room: every name, frame and file its scene looks up, shared by the
// scene (activities/), its content's recipe (assets/classroom) and its tests, so they cannot
// drift apart.

#include "assets/manifest/Common.h"

namespace assets::manifest::classroom {

namespace file {
inline constexpr const char* main = "ClassRoomScene.csb";
inline constexpr const char* teacher = "ClassRoomTeacher.csb";
inline constexpr const char* teacherPop = "ClassTeacherPop.csb";
inline constexpr const char* girls[3] = {"ClassGirl1.csb", "ClassGirl2.csb", "ClassGirl3.csb"};
inline constexpr const char* girlPop = "ClassRoomPop.csb";
inline constexpr const char* band = "ClassRoomBandMaking.csb";
inline constexpr const char* timetable = "ClassTimeTable.csb";
inline constexpr const char* hand = "ClassHandPointer.csb";
inline constexpr const char* mikeHand = "ClassMikeHandPointer.csb";
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* taskButtons[5] = {"btn0", "btn1", "btn2", "btn3", "btn4"};
inline constexpr const char* mike = "mike";
inline constexpr const char* pictureSpots[3] = {"pic1", "pic2", "pic3"};
inline constexpr const char* teacher = "Teacher";
inline constexpr const char* teacherPop = "TeacherPop";
inline constexpr const char* girls[3] = {"Girl1", "Girl2", "Girl3"};
inline constexpr const char* girlPopUp = "girlPopUp";
inline constexpr const char* band = "band";
inline constexpr const char* bandBg = "BandBg";
inline constexpr const char* tables[2] = {"table1", "table2"};
inline constexpr const char* tableGrid = "TableGrid";
inline constexpr const char* timetable = "TimeTableBg";
inline constexpr const char* wallTimetable = "WallPic";
inline constexpr const char* hand = "HandPointer";
inline constexpr const char* mikeHand = "MikeHandPointer";
inline constexpr const char* shineStar = "ShineStar";
inline constexpr const char* completion = "Complation";
// Children of "BandBg": the stones and their places on the band.
inline constexpr const char* stones[4] = {"stone1", "stone2", "stone3", "stone4"};
inline constexpr const char* stoneShades[4] = {"Shade1", "Shade2", "Shade3", "Shade4"};
// Children of "TableGrid": the swatches are the stem followed by 0 to 5 (the page buttons and
// the close button have the item grid's names).
inline constexpr const char* swatch = "dress";
// Children of "TimeTableBg": the subject cards and their places.
inline constexpr const char* texts[3] = {"Text1", "Text2", "Text3"};
inline constexpr const char* textShadows[3] = {"Shadow1", "Shadow2", "Shadow3"};
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // the bubbles' and bodies' clips too
// The main layout's timeline: a waiting task button's hint (looped) and the room's story.
inline constexpr const char* btnAni[5] = {"btnAni0", "btnAni1", "btnAni2", "btnAni3", "btnAni4"};
inline constexpr const char* MicPlace = "MicPlace";
inline constexpr const char* GirlCome[3] = {"GirlCome1", "GirlCome2", "GirlCome3"};
inline constexpr const char* SittingGirl[3] = {"SittingGirl1", "SittingGirl2", "SittingGirl3"};
inline constexpr const char* BandBgShow = "BandBgShow";
inline constexpr const char* BandMoveTogirl = "BandMoveTogirl";
inline constexpr const char* TableGridCome = "TableGridCome";
inline constexpr const char* TableGridRemove = "TableGridRemove";
inline constexpr const char* TimeTableBgShow = "TimeTableBgShow";
// The teacher's face timeline ("MainAni" is her idle face, looped from the start).
inline constexpr const char* MainAni = "MainAni";
inline constexpr const char* PopUpEye = "PopUpEye";
inline constexpr const char* PopEnd = "PopEnd";
// Her bubble: the first announcement is "PopUpcome" / "ChangeText" / "PopUpOut".
inline constexpr const char* bubbleComes[3] = {"PopUpcome", "PopUpcome1", "PopUpcome2"};
inline constexpr const char* bubbleGoes[3] = {"PopUpOut", "PopUpOut1", "PopUpOut2"};
// The band panel's timeline.
inline constexpr const char* stoneAni[4] = {"stoneAni0", "stoneAni1", "stoneAni2", "stoneAni3"};
inline constexpr const char* stoneDrop[4] = {"Drop0", "Drop1", "Drop2", "Drop3"};
inline constexpr const char* BandDroponTable = "BandDroponTable";
// The timetable's timeline.
inline constexpr const char* TextAni[3] = {"TextAni0", "TextAni1", "TextAni2"};
inline constexpr const char* textDrop[3] = {"Drop0", "Drop1", "Drop2"};
inline constexpr const char* DroptoBack = "DroptoBack";
// The hint hands: the microphone's drag, then each picture's; the tap on the microphone.
inline constexpr const char* HandPointerAni1 = "HandPointerAni1";
inline constexpr const char* pictureHints[3] = {"HandPointerAni2", "HandPointerAni3",
                                                "HandPointerAni4"};
inline constexpr const char* MikeHandPointer = "HandPointer";
}  // namespace clip

// Frames at which the scene replays a clip or pauses a timeline: rest poses of those clips.
namespace frame {
inline constexpr int micPicked = 70;                       // main: the microphone held
inline constexpr int picturePicked = 530;                  // main: a picture held
inline constexpr int bandShow = 890;                       // main: "BandBgShow"
inline constexpr int tableGridCome = 1060;                 // main: "TableGridCome"
inline constexpr int timetableShow = 1260;                 // main: "TimeTableBgShow"
inline constexpr int stonePause[4] = {70, 170, 270, 370};  // the band: stone s held
inline constexpr int textPause[3] = {70, 170, 270};        // the timetable: card t held
}  // namespace frame

// Numbered textures: a stem or folder, then the number and ".png".
namespace texture {
inline constexpr const char* pictureTags = "ClassRoom/tags";  // the picture in the hand, 1 to 3
inline constexpr const char* tables[2] = {"ClassRoom/table1/", "ClassRoom/table2/"};  // 1 to 6
}  // namespace texture

namespace sound {
using namespace assets::manifest::sound;  // the selection and star sounds too
inline constexpr const char* start = "sounds/classroomstart.mp3";
inline constexpr const char* mikeMove = "sounds/mike-move.mp3";
// The teacher's lines: announcement 0 says two (the second as its bubble changes).
inline constexpr const char* announcements[4] = {
    "sounds/ClassRoomscene/pop1.mp3", "sounds/ClassRoomscene/pop2.mp3",
    "sounds/ClassRoomscene/pop3.mp3", "sounds/ClassRoomscene/pop4.mp3"};
inline constexpr const char* placePictures = "sounds/place-pictures.mp3";
inline constexpr const char* bandStart = "sounds/braslet-clickstr.mp3";
inline constexpr const char* moveStones = "sounds/move-stones.mp3";
inline constexpr const char* classPopup = "sounds/classpopup.mp3";
inline constexpr const char* bandClicked = "sounds/friend-ship-band-cliecked.mp3";
inline constexpr const char* bandReached = "sounds/when-reach-band-to-other-girl.mp3";
// A recolouring plays one of three, at random; the third also greets the wall timetable.
inline constexpr const char* deskColour = "sounds/colourchangetable";
inline constexpr const char* deskColours[3] = {"sounds/colourchangetable0.mp3",
                                               "sounds/colourchangetable1.mp3",
                                               "sounds/colourchangetable2.mp3"};
inline constexpr const char* scheduleStart = "sounds/scdulestr.mp3";
inline constexpr const char* schedulePlacement = "sounds/schdule-placement.mp3";
}  // namespace sound

}  // namespace assets::manifest::classroom
