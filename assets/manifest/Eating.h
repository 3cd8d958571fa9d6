#pragma once
// Activity 7, lunch in the canteen: every name, place and file its scene looks up, and the
// table of the nine food requests, shared by the scene (activities/), its content's recipe
// (assets/eating) and its tests, so they cannot drift apart.

#include "assets/manifest/Common.h"
#include "engine/core/Geometry.h"

namespace assets::manifest::eating {

namespace file {
inline constexpr const char* main = "EatingScene.csb";
// The teacher is the class game's teacher, in her own file (the shared class teacher).
inline constexpr const char* teacher = "GameClassRoomTeacher.csb";
inline constexpr const char* teacherPop = "EatingMommyPop.csb";
inline constexpr const char* girls[3] = {"EatingGirl1.csb", "EatingGirl2.csb", "EatingGirl3.csb"};
inline constexpr const char* girlPops[3] = {"EatingGirlPopUp1.csb", "EatingGirlPopUp2.csb",
                                            "EatingGirlPopUp3.csb"};
inline constexpr const char* fallenItems[3] = {
    "EatingFallenItemGirl1.csb", "EatingFallenItemGirl2.csb", "EatingFallenItemGirl3.csb"};
inline constexpr const char* hand = "EatingHandPointer.csb";
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* canteen = "CanteenBg";     // the wall behind the counter
inline constexpr const char* diningRoom = "TableRoom";  // the wall behind the table
inline constexpr const char* counter = "Counter";       // the counter with its five dishes
inline constexpr const char* table = "Table";           // the lunch table, in front of the girls
inline constexpr const char* teacher = "Teacher";
inline constexpr const char* teacherPop = "TeacherPop";
inline constexpr const char* girls[3] = {"Girl1", "Girl2", "Girl3"};
inline constexpr const char* girlPops[3] = {"GirlPop1", "GirlPop2", "GirlPop3"};
inline constexpr const char* fallenItems[3] = {"FallenitemBg1", "FallenitemBg2", "FallenitemBg3"};
inline constexpr const char* trays[3] = {"Tray1", "Tray2", "Tray3"};
inline constexpr const char* spoons[5] = {"GirlSpoon1", "GirlSpoon2", "GirlSpoon3", "GirlSpoon4",
                                          "GirlSpoon5"};
inline constexpr const char* markers[9] = {"getfood1", "getfood2", "getfood3",
                                           "getfood4", "getfood5", "getfood6",
                                           "getfood7", "getfood8", "getfood9"};
inline constexpr const char* tableFoods[9] = {"EatingFood0", "EatingFood1", "EatingFood2",
                                              "EatingFood3", "EatingFood4", "EatingFood5",
                                              "EatingFood6", "EatingFood7", "EatingFood8"};
inline constexpr const char* hand = "HandPointer";
inline constexpr const char* shineStar = "ShineStar";
inline constexpr const char* completion = "Complation";
// Inside each tray: the served food, slot 0 to 2.
inline constexpr const char* traySlots[3] = {"item0", "item1", "item2"};
// Inside each spoon: the portion it carries.
inline constexpr const char* spoonFood = "food";
// Inside each falling-food layout: the food landing in slot 0 to 2.
inline constexpr const char* fallingFoods[3] = {"fall0", "fall1", "fall2"};
// Inside the hint hand's layout.
inline constexpr const char* handPicture = "Hand";
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // the bubbles' clips and "Breath" too
// The main layout's timeline.
inline constexpr const char* TeacherOut = "TeacherOut";
inline constexpr const char* GirlCome[3] = {"GirlCome1", "GirlCome2", "GirlCome3"};
inline constexpr const char* GirlOut[3] = {"GirlOut1", "GirlOut2", "GirlOut3"};
inline constexpr const char* GirlComeAgain = "GirlComeAgain";
// The hint on the next bite (looped), and the bite eaten.
inline constexpr const char* EatAni[9] = {"EatAni0", "EatAni1", "EatAni2", "EatAni3", "EatAni4",
                                          "EatAni5", "EatAni6", "EatAni7", "EatAni8"};
inline constexpr const char* Eat[9] = {"Eat0", "Eat1", "Eat2", "Eat3", "Eat4",
                                       "Eat5", "Eat6", "Eat7", "Eat8"};
// The teacher's face.
inline constexpr const char* PopUpEye = "PopUpEye";
inline constexpr const char* PopEnd = "PopEnd";
// The girls' faces ("lipAni" is the shared one).
inline constexpr const char* popUpEye = "popUpEye";
inline constexpr const char* PopUpRemove = "PopUpRemove";
inline constexpr const char* MainAni = "MainAni";  // chewing a bite
// Each girl's falling food: the landing in slot 0 to 2.
inline constexpr const char* fallen[3] = {"fallen1", "fallen2", "fallen3"};
// The hint hand: from one of girl g's dishes to her tray, looped.
inline constexpr const char* HandPointerAni[3] = {"HandPointerAni1", "HandPointerAni2",
                                                  "HandPointerAni3"};
}  // namespace clip

// The nine requests in the order a touch tests them: request r is girl r / 3's (r % 3)-th
// food, served with `spoon` (0 to 4: "GirlSpoon" spoon + 1), marked by marker r ("getfood"
// r + 1) and landing in `slot` of her tray with the clip fallen[slot].
struct Request {
  int girl;
  int spoon;
  int slot;
};
inline constexpr Request kRequests[9] = {{0, 0, 0}, {0, 1, 1}, {0, 3, 2}, {1, 4, 0}, {1, 1, 1},
                                         {1, 3, 2}, {2, 0, 0}, {2, 2, 2}, {2, 1, 1}};
inline constexpr int kRequestsPerGirl = 3;
// Bite i on the table is eaten by girl i % 3.
constexpr int eaterOf(int bite) {
  return bite % 3;
}

// Places in the scene's space (the main layout's root lies on the scene).
namespace place {
// The serving spot: where each girl stands at the counter, and her tray before her.
inline constexpr engine::Vec2 servingGirl{480, 190};
inline constexpr engine::Vec2 servingTray{480, 240};
// The five dishes on the counter, where the spoons rest.
inline constexpr engine::Vec2 dishes[5] = {{110, 96}, {295, 96}, {480, 96}, {665, 96}, {850, 96}};
}  // namespace place

namespace sound {
using namespace assets::manifest::sound;  // the selection and star sounds too
inline constexpr const char* start = "sounds/eatingstart.mp3";
inline constexpr const char* teacherSpeech = "sounds/cantenescene/popup.mp3";
// Each girl says what she would like, while her bubble shows it.
inline constexpr const char* girlSpeech[3] = {"sounds/cantenescene/girl1.mp3",
                                              "sounds/cantenescene/girl2.mp3",
                                              "sounds/cantenescene/girl3.mp3"};
inline constexpr const char* picked = "sounds/foot-item-picked.mp3";
inline constexpr const char* onPlate = "sounds/food-item-dragged-to-plate.mp3";
// A bite: "sounds/eat" followed by 1 to 3 and ".mp3".
inline constexpr const char* bites[3] = {"sounds/eat1.mp3", "sounds/eat2.mp3", "sounds/eat3.mp3"};
}  // namespace sound

}  // namespace assets::manifest::eating
