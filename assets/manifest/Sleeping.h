#pragma once
// Activity 9, sleeping: every name, frame, place and file its scene looks up, shared by the
// scene (activities/), its content's recipe (assets/sleeping) and its tests, so they cannot
// drift apart. The night dresses and caps, and the doll parts they go on, are the night
// wear's (NightWear.h), shared with the bedtime activity.

#include "assets/manifest/Common.h"
#include "assets/manifest/NightWear.h"
#include "engine/core/Geometry.h"

namespace assets::manifest::sleeping {

namespace file {
inline constexpr const char* main = "SleepingScene.csb";
inline constexpr const char* flower = "FirstSchoolflower.csb";  // the shared flower pot
inline constexpr const char* girl = "SleepingGirl.csb";
inline constexpr const char* mommy = "SleepingMommy.csb";
inline constexpr const char* mobilePop = "SleepingMobilePop.csb";
inline constexpr const char* phone = "SleepMobile.csb";
inline constexpr const char* shine = "SleepShineEffect.csb";
inline constexpr const char* music = "SleepMusice.csb";
inline constexpr const char* hand = "HandAni2.csb";  // the shared hint hand, on its target
inline constexpr const char* btnHand = "SleepingHandPointer.csb";
inline constexpr const char* sleepHand = "SleepHandPointer.csb";
inline constexpr const char* completion = "particles/sleepingComplation.plist";
inline constexpr const char* shineStar = "particles/sleepingShineStar.plist";
inline constexpr const char* capStar = "particles/sleepingCapStar.plist";
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* flower = "flowerBg";
inline constexpr const char* girl = "Girl";
inline constexpr const char* mommy = "Mommy";
inline constexpr const char* mobilePop = "MobilePop";
// 0 phone, 1 powder puff (dragged), 2 night dresses, 3 night caps, 4 music box.
inline constexpr const char* stageButtons[5] = {"btn0", "btn1", "btn2", "btn3", "btn4"};
inline constexpr const char* phone = "MobileBg";
inline constexpr const char* shine = "shineBg";
inline constexpr const char* faceMask = "dummyMask";
inline constexpr const char* dressGrid = "CoatGrid";
inline constexpr const char* capGrid = "CapGrid";
inline constexpr const char* dressMove = "dressMove";
inline constexpr const char* capMove = "CapMove";
inline constexpr const char* music = "musiceBg";
inline constexpr const char* hand = "HandPointer";
inline constexpr const char* btnHand = "btnHandPointer";
inline constexpr const char* sleepHand = "SleepHandPointer";
inline constexpr const char* shineStar = "shineStar";
inline constexpr const char* capStar = "CapStar";
inline constexpr const char* completion = "Complation";
// Inside "MobileBg": three number keys, then the call key.
inline constexpr const char* phoneKeys[4] = {"mobilebtn1", "mobilebtn2", "mobilebtn3",
                                             "mobilebtn4"};
// Inside "musiceBg": three tunes, then the finish key.
inline constexpr const char* musicKeys[4] = {"btn1", "btn2", "btn3", "btn4"};
// The grids' items: the stem followed by 0 to 5.
inline constexpr const char* dressItem = "dress";
inline constexpr const char* capItem = "cap";
// Inside "Girl".
inline constexpr const char* dress = nightwear::node::dress;
inline constexpr const char* cap = nightwear::node::cap;
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // "Breath", "lipAni" and the other shared clips
inline constexpr const char* flowerAni = "flowerAni";
// The main layout's timeline, in the order the stages play it.
inline constexpr const char* stageButtonCalls[5] = {"btnAni0", "btnAni1", "btnAni2", "btnAni3",
                                                    "btnAni4"};
inline constexpr const char* MobileBgCome = "MobileBgCome";
inline constexpr const char* MobilePopUpCome = "MobilePopUpCome";
inline constexpr const char* MobilePopOut = "MobilePopOut";
inline constexpr const char* CoatGridCome = "CoatGridCome";
inline constexpr const char* CoatMove = "CoatMove";
inline constexpr const char* CoatGridRemove = "CoatGridRemove";
inline constexpr const char* CapGridCome = "CapGridCome";
inline constexpr const char* CapMove = "CapMove";
inline constexpr const char* CapGridRemove = "CapGridRemove";
inline constexpr const char* MusiceBgCome = "MusiceBgCome";
// The girl's face timeline ("lipAni" too).
inline constexpr const char* MainAni = "MainAni";
inline constexpr const char* CapAni = "CapAni";
// The phone's: each number key lights its digit; the call rings.
inline constexpr const char* DailNo[4] = {"DailNo0", "DailNo1", "DailNo2", "DailNo3"};
// The face shine.
inline constexpr const char* ShineAni = "ShineAni";
// The music box's.
inline constexpr const char* Press[3] = {"Press0", "Press1", "Press2"};
inline constexpr const char* Unpress[3] = {"Unpress0", "Unpress1", "Unpress2"};
inline constexpr const char* Removebtn = "Removebtn";
// The hands' hints.
inline constexpr const char* HandAni = "HandAni";
inline constexpr const char* HandPointerAni1 = "HandPointerAni1";  // from the puff to the face
inline constexpr const char* HandPointerAni = "HandPointerAni";    // along the music keys
}  // namespace clip

// Frames at which the scene replays a clip or pauses a timeline: rest poses of those clips.
namespace frame {
// The main timeline, when stage button k is touched (the puff's pauses its hint).
inline constexpr int stageButtons[5] = {70, 220, 340, 640, 810};
inline constexpr int phoneConnected = 160;  // the phone, once the call is through
inline constexpr int girlListening = 400;   // the girl's face while her friend speaks
inline constexpr int musicKeysAway = 140;   // the music box, before "Removebtn"
}  // namespace frame

// Places in the scene's space.
namespace place {
inline constexpr engine::Vec2 puffHome{76.49f, 350.94f};
// Where the hand goes after number key 0, 1 and 2: the next key.
inline constexpr engine::Vec2 handAfterKey[3] = {{704, 222}, {790, 217}, {739, 344}};
}  // namespace place

// Numbered textures: the folder, then 1 to 6 and ".png" (the chosen item's index plus one).
namespace texture {
inline constexpr const char* dresses = nightwear::texture::dresses;
inline constexpr const char* caps = nightwear::texture::caps;
}  // namespace texture

namespace sound {
using namespace assets::manifest::sound;  // the selection and star sounds too
inline constexpr const char* start = "sounds/sleepingstart.mp3";  // shared
inline constexpr const char* cellPhoneUse = "sounds/cell-phone-use.mp3";
inline constexpr const char* buttonsPressed = "sounds/buttons-pressed.mp3";
inline constexpr const char* girlOnThePhone = "sounds/preparingtosleep/popup1.mp3";
inline constexpr const char* friendOnThePhone = "sounds/preparingtosleep/popup2.mp3";
inline constexpr const char* facePowder = "sounds/face-powder-apply.mp3";
inline constexpr const char* nightDressWear = "sounds/night-dress-wear.mp3";
inline constexpr const char* wearDress = "sounds/wear-dress.mp3";  // shared
// One of three at random after every choice: "sounds/sleepdress" + 0 to 2 + ".mp3".
inline constexpr const char* sleepDress[3] = {"sounds/sleepdress0.mp3", "sounds/sleepdress1.mp3",
                                              "sounds/sleepdress2.mp3"};
inline constexpr const char* nightCap = "sounds/night-cap.mp3";
inline constexpr const char* playMusic = "sounds/play-musicstr.mp3";
// The music box's three lullabies, played as background music.
inline constexpr const char* tunes[3] = {"sounds/sleepingMobile/bg1.mp3",
                                         "sounds/sleepingMobile/bg2.mp3",
                                         "sounds/sleepingMobile/bg3.mp3"};
inline constexpr const char* gameMusic = "sounds/bg.mp3";  // the menu's, back after the box
}  // namespace sound

}  // namespace assets::manifest::sleeping
