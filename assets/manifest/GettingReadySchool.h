#pragma once
// Activity 3, getting ready for school: every name, frame, place and file its scene looks up,
// shared by the scene (activities/), its content's recipe (assets/gettingready) and its tests,
// so they cannot drift apart.

#include "assets/manifest/Common.h"
#include "engine/core/Geometry.h"

namespace assets::manifest::gettingready {

namespace file {
inline constexpr const char* main = "GettingReady.csb";
inline constexpr const char* flower = "FirstSchoolflower.csb";  // the shared flower pot
inline constexpr const char* girl = "GettingReadyGirl.csb";
inline constexpr const char* mommy = "GettingReadyMommy.csb";
inline constexpr const char* glasses = "GettingGlassesMaking.csb";
inline constexpr const char* tail = "GettingReadyTailMaking.csb";
inline constexpr const char* perfume = "GettingReadyPerfume.csb";
inline constexpr const char* hand = "HandAni1.csb";  // the shared hint hand
inline constexpr const char* handIndicator = "GettingReadyHandPointer.csb";
inline constexpr const char* snapShot = "snapShot.csb";
inline constexpr const char* tailParticle = "particles/gettingReadyTail.plist";
inline constexpr const char* completion = "particles/gettingReadyComplation.plist";
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* flower = "flowerBg";
inline constexpr const char* stepButtons[5] = {"btn0", "btn1", "btn2", "btn3", "btn4"};
inline constexpr const char* dummies[3] = {"dummy1", "dummy2", "dummy3"};
inline constexpr const char* girl = "Girl";
inline constexpr const char* mommy = "Mommy";
inline constexpr const char* glassesBoard = "GlassesBg";
inline constexpr const char* glassesGrid = "glassesGrid";
inline constexpr const char* glassesMoving = "glassesMove";
inline constexpr const char* coatGrid = "CoatGrid";
inline constexpr const char* dressMoving = "dressMove";
inline constexpr const char* shoesGrid = "ShoesGrid";
inline constexpr const char* shoesMoving = "ShoesMove";
inline constexpr const char* tailBoard = "TailBg";
inline constexpr const char* tailParticle = "TailPartical";
inline constexpr const char* perfume = "PerfumeBottle";
inline constexpr const char* hand = "HandPointer";
inline constexpr const char* handIndicator = "HandInd";
inline constexpr const char* completion = "Complation";
// Inside "GlassesBg": the four pieces and their shadows.
inline constexpr const char* glassPieces[4] = {"glasses0", "glasses1", "glasses2", "glasses3"};
inline constexpr const char* glassShadows[4] = {"shadow0", "shadow1", "shadow2", "shadow3"};
// Inside "TailBg".
inline constexpr const char* tail = "Tail";
// The grids' items: the stem followed by 0 to 5.
inline constexpr const char* glassesItem = "glasses";
inline constexpr const char* dressItem = "dress";
inline constexpr const char* shoesItem = "shoes";
// Inside "Girl": the dress-up parts below "Main/BodyBone" ...
inline constexpr const char* girlBody = "Main/BodyBone";
inline constexpr const char* coatBody = "DressDownBone2/DressUpper2";
inline constexpr const char* lowerDress = "DressDownBone1/DressDown";
inline constexpr const char* arms[4] = {
    "leftArmBone1/leftArmTop", "leftArmBone1/leftArmBone2/leftArmCenter",
    "RightArmBone1/RightArmTop", "RightArmBone1/RightArmBone2/RightArmCenter"};
inline constexpr const char* glassesPart = "faceBone/Glasses";
inline constexpr const char* hairTailA = "faceBone/HairBone/HairlutBone2/Tail";
inline constexpr const char* hairTailB = "faceBone/HairBone/HairlutBone1/tail";
// ... and the shoes directly below "Main".
inline constexpr const char* girlMain = "Main";
inline constexpr const char* shoes[2] = {
    "leftLegBoneTop/leftLegBoneCenter/leftLegBoneDown/legleftShoes",
    "RightLegBoneTop/RightLegBoneCenter/RightLegBoneDown/legRightShoes"};
// The snapshot card: "pic" inside "frame".
inline constexpr const char* cardFrame = "frame";
inline constexpr const char* cardPicture = "pic";
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // "Breath" and the faces' clips too
inline constexpr const char* flowerAni = "flowerAni";
inline constexpr const char* MainAni = "MainAni";  // the girl's and the mother's faces
// The main layout's timeline, in the order the stages play it.
inline constexpr const char* stepButtonCalls[5] = {"btnAni0", "btnAni1", "btnAni2", "btnAni3",
                                                   "btnAni4"};
inline constexpr const char* GlassBgShow = "GlassBgShow";
inline constexpr const char* ButtonGridRemove = "ButtonGridRemove";  // the glasses grid comes
inline constexpr const char* GlassesMove = "GlassesMove";
inline constexpr const char* GlassesGridRemove = "GlassesGridRemove";
inline constexpr const char* ButtonGridRemove1 = "ButtonGridRemove1";  // the dress grid comes
inline constexpr const char* DressMove = "DressMove";
inline constexpr const char* DressGridRemove = "DressGridRemove";
inline constexpr const char* ButtonGridRemove2 = "ButtonGridRemove2";  // the shoes grid comes
inline constexpr const char* ShoesMove = "ShoesMove";
inline constexpr const char* ShoesGridRemove = "ShoesGridRemove";
inline constexpr const char* TailBgShow = "TailBgShow";
inline constexpr const char* CombWorking = "CombWorking";
inline constexpr const char* PerfumeApply = "PerfumeApply";
// The glasses board's timeline.
inline constexpr const char* glassesBroken = "glassesBroken";
inline constexpr const char* glassAni[4] = {"glassAni0", "glassAni1", "glassAni2", "glassAni3"};
inline constexpr const char* Apply[4] = {"Apply0", "Apply1", "Apply2", "Apply3"};
inline constexpr const char* GlassesMoveOn = "GlassesMoveOn";
// The hair board's: one braid step per tap.
inline constexpr const char* TailMaking[5] = {"TailMaking0", "TailMaking1", "TailMaking2",
                                              "TailMaking3", "TailMaking4"};
// The perfume spray's.
inline constexpr const char* ShowerWorking = "ShowerWorking";
// The hands' hints.
inline constexpr const char* HandAni = "HandAni";
inline constexpr const char* HandPointerAni2 = "HandPointerAni2";
// The snapshot card's.
inline constexpr const char* snap = "snap";
}  // namespace clip

// Frames at which the scene replays a clip or pauses a timeline: rest poses of those clips.
namespace frame {
inline constexpr int glassBgShow = 70;    // main: "GlassBgShow"
inline constexpr int dressGrid = 360;     // main: "ButtonGridRemove1"
inline constexpr int shoesGrid = 600;     // main: "ButtonGridRemove2"
inline constexpr int tailBgShow = 840;    // main: "TailBgShow"
inline constexpr int perfumeHeld = 1170;  // main, paused while the perfume is dragged
// The glasses board, paused while piece i is held.
inline constexpr int glassPieceFrames[4] = {110, 190, 280, 370};
}  // namespace frame

// Places in the scene's space (the boards lie at the origin, so theirs are the same).
namespace place {
inline constexpr engine::Vec2 glassPieceHomes[4] = {
    {655.31f, 56.46f}, {727.66f, 75.f}, {805.94f, 62.22f}, {890.32f, 80.14f}};
inline constexpr engine::Vec2 perfumeHome{56.52f, 168.13f};
}  // namespace place

// Numbered textures: the folder, then 1 to 6 and ".png" (the chosen item's index plus one).
namespace texture {
inline constexpr const char* glasses = "GettingReadyDressUp/glasses/";
inline constexpr const char* dresses = "GettingReadyDressUp/Dresses/";
inline constexpr const char* lowDresses = "GettingReadyDressUp/lowdresses/";
inline constexpr const char* shoes = "GettingReadyDressUp/shoes/";
// The sleeves, shared with activity 1's coats.
inline constexpr const char* arms[4] = {"FirstSchool/1/", "FirstSchool/2/", "FirstSchool/3/",
                                        "FirstSchool/4/"};
}  // namespace texture

namespace sound {
using namespace assets::manifest::sound;  // the selection and star sounds too
inline constexpr const char* start = "sounds/gettingstart.mp3";
inline constexpr const char* glassBroken = "sounds/glass-broken.mp3";
inline constexpr const char* joinPieces = "sounds/join-pieces.mp3";
// "sounds/when-join-pieces" followed by 0 to 3 and ".mp3", one chosen at random.
inline constexpr const char* whenJoinPiecesStem = "sounds/when-join-pieces";
inline constexpr const char* whenJoinPieces[4] = {
    "sounds/when-join-pieces0.mp3", "sounds/when-join-pieces1.mp3", "sounds/when-join-pieces2.mp3",
    "sounds/when-join-pieces3.mp3"};
inline constexpr const char* dressPlaced = "sounds/shows-dress-placed.mp3";
inline constexpr const char* expression = "sounds/expressions/0.mp3";
inline constexpr const char* thatsOkay = "sounds/thats-okay-2.mp3";
inline constexpr const char* colourChanged = "sounds/colour-changed.mp3";
inline constexpr const char* braidsStart = "sounds/making-braidsstr.mp3";
inline constexpr const char* touchOnHairs = "sounds/touch-on-hairs.mp3";
inline constexpr const char* comb = "sounds/comb-automatic-work.mp3";
inline constexpr const char* combingDone = "sounds/when-combing-done.mp3";
inline constexpr const char* perfume = "sounds/perfume-sound.mp3";
inline constexpr const char* perfumeEnd = "sounds/perfumeend.mp3";
inline constexpr const char* camera = "sounds/camera.mp3";  // shared
}  // namespace sound

}  // namespace assets::manifest::gettingready
