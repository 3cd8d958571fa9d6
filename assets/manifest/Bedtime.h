#pragma once
// Activity 10, bedtime, the last of the day: every name, frame, place and file its scene looks
// up, shared by the scene (activities/GamePlayScenelast), its content's recipe (assets/bedtime)
// and its tests, so they cannot drift apart. The night dress and cap the girl wears come from
// activity 9 (the settings "DressSelect", "CapSelect", "CapSelectCheck").

#include "assets/manifest/Common.h"
#include "assets/manifest/NightWear.h"
#include "engine/core/Geometry.h"

namespace assets::manifest::bedtime {

namespace file {
inline constexpr const char* main = "WakeUp.csb";
inline constexpr const char* flower = "FirstSchoolflower.csb";  // the shared flower pot
inline constexpr const char* popUp = "wakeUpPop.csb";           // the morning bubble
inline constexpr const char* wallClock = "wakeupClock.csb";
inline constexpr const char* girl = "wakeUpgirl2.csb";
inline constexpr const char* mommy = "WakeUpMommy.csb";
inline constexpr const char* milk = "WakeUpMilkMaking.csb";
inline constexpr const char* book = "WakeUpBookStory.csb";
inline constexpr const char* nightClock = "WakeUpNightClock.csb";
inline constexpr const char* endOverlay = "levelUpMenuEnd.csb";
inline constexpr const char* hand = "HandAni2.csb";  // the shared hint hand, on its target
inline constexpr const char* completion = "particles/bedtimeComplation.plist";
inline constexpr const char* lastFlower = "particles/lastFlower.plist";
inline constexpr const char* hearts = "particles/levelUpHearts.plist";  // the shell's
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* flower = "flowerBg";
inline constexpr const char* popUp = "PopUp";
inline constexpr const char* wallClock = "clockBg";
inline constexpr const char* girl = "Girl";
inline constexpr const char* mommy = "Mommy";
inline constexpr const char* stageButtons[3] = {"btn0", "btn1", "btn2"};  // milk, book, night
inline constexpr const char* fruitTargets[4] = {"dummyfruit0", "dummyfruit1", "dummyfruit2",
                                                "dummyfruit3"};
inline constexpr const char* milk = "MilkMakingBg";
inline constexpr const char* book = "StoryBookBg";
inline constexpr const char* maskGrid = "CapGrid";
inline constexpr const char* maskItem = "cap";  // the grid's items: "cap0" to "cap5"
inline constexpr const char* maskMoves[2] = {"eyeMask1", "eyeMask2"};  // to the girl, the mother
inline constexpr const char* nightView = "NightClockBg";
inline constexpr const char* hand = "HandPointer";
inline constexpr const char* completion = "Complation";
inline constexpr const char* lastFlower = "lastFlower";
// Inside "MilkMakingBg": the jug, the sugar spoon and the glass, and the four fruits.
inline constexpr const char* milkItems[3] = {"item0", "item1", "item2"};
inline constexpr const char* fruits[4] = {"fruit0", "fruit1", "fruit2", "fruit3"};
// Inside "StoryBookBg" and "NightClockBg".
inline constexpr const char* bookPage = "page1";
inline constexpr const char* clock = "clock";
// Inside "Girl" and "Mommy" (the mother's bones are "MainBone" and "FaceBone").
inline constexpr const char* girlEyeMask = nightwear::node::eyeMask;
inline constexpr const char* girlDress = nightwear::node::dress;  // activity 9's night dress
inline constexpr const char* girlCap = nightwear::node::cap;      // and cap
inline constexpr const char* mommyEyeMask = "MainBone/BodyBone/FaceBone/eyeMask";
// The closing overlay: "popup" holds the first hearts; the rest are its root's children.
inline constexpr const char* overlayCard = "popup";
inline constexpr const char* overlayHearts[2] = {"heart0", "heart1"};  // "popup/heart0", "heart1"
inline constexpr const char* overlayHome = "home";
inline constexpr const char* overlayReplay = "replay";
inline constexpr const char* overlayCapture = "capture";
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // "Breath", the bubble's "PopUpcome" and "PopUpOut"
inline constexpr const char* flowerAni = "flowerAni";
inline constexpr const char* HandAni = "HandAni";
// The main layout's timeline, in the order the stages play it.
inline constexpr const char* stageButtonCalls[3] = {"btnAni0", "btnAni1", "btnAni2"};
inline constexpr const char* MilkMakingBgCome = "MilkMakingBgCome";
inline constexpr const char* MilkBgOut = "MilkBgOut";
inline constexpr const char* BookBgCome = "BookBgCome";
inline constexpr const char* BookBgOut = "BookBgOut";
inline constexpr const char* EyeMaskCome = "EyeMaskCome";
inline constexpr const char* eyeMaskMove = "eyeMaskMove";
inline constexpr const char* EyeMaskGridRemove = "EyeMaskGridRemove";
inline constexpr const char* NightViewCome = "NightViewCome";
inline constexpr const char* RemoveNightView = "RemoveNightView";
// The milk table's.
inline constexpr const char* jugAni = "jugAni";
inline constexpr const char* MilkDrop = "MilkDrop";
inline constexpr const char* SpoonAni = "SpoonAni";
inline constexpr const char* SpoonSugarDrop = "SpoonSugarDrop";
inline constexpr const char* MilkGlassAni = "MilkGlassAni";
inline constexpr const char* GirlDrink = "GirlDrink";
inline constexpr const char* RemoveItem = "RemoveItem";
inline constexpr const char* fruitAni[4] = {"fruitAni0", "fruitAni1", "fruitAni2", "fruitAni3"};
inline constexpr const char* eat[4] = {"eat0", "eat1", "eat2", "eat3"};
// The mother's face while she reads.
inline constexpr const char* Readingbook1 = "Readingbook1";
inline constexpr const char* Readingbook2 = "Readingbook2";
inline constexpr const char* Readingbook3 = "Readingbook3";
// The story book's, the wall clock's, the night clock's and the closing overlay's.
inline constexpr const char* PageTrun1 = "PageTrun1";
inline constexpr const char* ClockAni = "ClockAni";
inline constexpr const char* ClockAni1 = "ClockAni1";
inline constexpr const char* ClockWorking = "ClockWorking";
inline constexpr const char* inComingGE = "inComingGE";
}  // namespace clip

// Frames at which the scene replays a clip or pauses a timeline: rest poses of those clips.
namespace frame {
inline constexpr int stageButtons[3] = {70, 220, 560};       // main: the milk, the book, the night
inline constexpr int milkDrop = 70;                          // milk table: "MilkDrop"
inline constexpr int sugarDrop = 260;                        // "SpoonSugarDrop"
inline constexpr int girlDrink = 490;                        // "GirlDrink"
inline constexpr int fruitPause[4] = {740, 840, 940, 1040};  // paused while fruit i is held
}  // namespace frame

// Places in the scene's space, where the hint hand goes (it points at its node).
namespace place {
inline constexpr engine::Vec2 handAtMommy{646.89f, 411.01f};  // fruits 2 and 3: her mouth
inline constexpr engine::Vec2 handAtBook{232.72f, 136.3f};    // the story book's cover
inline constexpr engine::Vec2 handAtClock{228.38f, 134.36f};  // the night clock
}  // namespace place

// Numbered textures: the folder, then 1 to 6 and ".png".
namespace texture {
inline constexpr const char* masks = "eyeMask/";
// Activity 9's night dresses and caps, 1 to 6.
inline constexpr const char* dresses = nightwear::texture::dresses;
inline constexpr const char* caps = nightwear::texture::caps;
}  // namespace texture

namespace sound {
using namespace assets::manifest::sound;  // the selection and star sounds
inline constexpr const char* start = "sounds/lastlevelstart.mp3";
inline constexpr const char* pouring = "sounds/pouring-liquid.mp3";  // shared
inline constexpr const char* sugar = "sounds/sugeradd.mp3";
inline constexpr const char* drink = "sounds/drinka.mp3";
inline constexpr const char* eat = "sounds/eat1.mp3";
inline constexpr const char* storyListen = "sounds/story-listen.mp3";
inline constexpr const char* story = "sounds/story.mp3";
inline constexpr const char* maskOn = "sounds/wear-dress.mp3";  // shared
inline constexpr const char* lampOff = "sounds/lamp-turn-off.mp3";
inline constexpr const char* lampOffApply = "sounds/lamp-turn-offapply.mp3";
inline constexpr const char* clockTick = "sounds/clock-tick-sound.mp3";
inline constexpr const char* itsMorning = "sounds/its-morning.mp3";
inline constexpr const char* morningPopUp = "sounds/lastlevel/popup.mp3";
inline constexpr const char* congratulation = "sounds/congratulation2.mp3";
inline constexpr const char* gameCompleted = "sounds/game-completed.mp3";
inline constexpr const char* camera = "sounds/camera.mp3";  // shared
}  // namespace sound

}  // namespace assets::manifest::bedtime
