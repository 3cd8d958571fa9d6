#pragma once
// Activity 2, the spa: every name, frame, place and file its scene looks up, shared by the
// scene (activities/), its content's recipe (assets/spa) and its tests, so they cannot drift
// apart.

#include "assets/manifest/Common.h"
#include "engine/core/Geometry.h"

namespace assets::manifest::spa {

namespace file {
inline constexpr const char* main = "SpaScene.csb";
inline constexpr const char* girl = "SpaGirl.csb";
inline constexpr const char* faceWash = "SpaFaceWash.csb";
inline constexpr const char* cloud = "SpaCloud1.csb";
inline constexpr const char* tub = "SpaTubScene.csb";
inline constexpr const char* bathGirl = "SpaBathGirl.csb";
inline constexpr const char* bathPopUp = "SpaBathPopUp.csb";
inline constexpr const char* hand = "SpaHandPointer.csb";
inline constexpr const char* bathHand = "HandAni1.csb";  // the shared hand of the map
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* girl = "Girl";
inline constexpr const char* spaItems[6] = {"item0", "item1", "item2", "item3", "item4", "item5"};
inline constexpr const char* bubbles[5] = {"Bubble0", "Bubble1", "Bubble2", "Bubble3", "Bubble4"};
inline constexpr const char* faceWash = "FaceWashBg";
inline constexpr const char* girlMask = "girlMask";
inline constexpr const char* cloud = "cloudbg";
inline constexpr const char* bath = "BathBg";
inline constexpr const char* hand = "HandPointer";
inline constexpr const char* teethFoam = "teethbubble";
inline constexpr const char* completion = "Complation";
// Inside body tool 4, the brush.
inline constexpr const char* paste = "paste";
// Inside "FaceWashBg" and "BathBg": their tools, "item" with 0 to 2.
inline constexpr const char* faceItems[3] = {"item0", "item1", "item2"};
inline constexpr const char* bathItems[3] = {"item0", "item1", "item2"};
// Inside "Girl": the face bone, then the foam and the drops on her face.
inline constexpr const char* faceBone = "Main/BodyBone/faceBone";
inline constexpr const char* faceFoam = "faceBubble";
inline constexpr const char* faceWater = "waterDrop";
// Inside "BathBg".
inline constexpr const char* bathGirl = "BathGirl";
inline constexpr const char* bathPopUp = "PopUp";
inline constexpr const char* bathHand = "HandPointer";
// Inside "BathGirl": the body bone, then her clothes: a swimsuit in the bath, a dress after.
inline constexpr const char* bathGirlBody = "Main/BodyBone";
inline constexpr const char* dressUpper = "DressDownBone2/DressUpper2";
inline constexpr const char* handDress = "DressDownBone2/NeckBackDress/handdress1";
inline constexpr const char* dressDown = "DressDownBone1/DressDown";
inline constexpr const char* arms[6] = {"leftArmBone1/leftArmTop",
                                        "leftArmBone1/leftArmBone2/leftArmCenter",
                                        "leftArmBone1/leftArmBone2/leftArmBone3/leftArmDown",
                                        "RightArmBone1/RightArmTop",
                                        "RightArmBone1/RightArmBone2/RightArmCenter",
                                        "RightArmBone1/RightArmBone2/RightArmBone3/RightArmDown"};
inline constexpr const char* armsDressed[6] = {"leftArmBone1/leftArmTop1",
                                               "leftArmBone1/leftArmBone2/leftArmCenter1",
                                               "leftArmBone1/leftArmBone2/leftArmDown1",
                                               "RightArmBone1/RightArmTop1",
                                               "RightArmBone1/RightArmBone2/RightArmCenter1",
                                               "RightArmBone1/RightArmBone2/RightArmDown1"};
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // "Breath" too
// The girls' face timelines.
inline constexpr const char* MainAni = "MainAni";
inline constexpr const char* OpenMouth = "OpenMouth";
inline constexpr const char* CloseMouth = "CloseMouth";
inline constexpr const char* DressUpAni0 = "DressUpAni0";  // gargling
// The main layout's timeline: each tool's hint, and what the tapped tools do.
inline constexpr const char* itemHints[6] = {"ItemAni0", "ItemAni1", "ItemAni2",
                                             "ItemAni3", "ItemAni4", "ItemAni5"};
inline constexpr const char* ShowerWorking = "ShowerWorking";  // also the face wash's water
inline constexpr const char* RemoveItem = "RemoveItem";
inline constexpr const char* PasteDroponBrush = "PasteDroponBrush";
inline constexpr const char* DrinkWater = "DrinkWater";
inline constexpr const char* ThrowWater = "ThrowWater";
inline constexpr const char* RemoveItem1 = "RemoveItem1";
inline constexpr const char* ShowBathScene = "ShowBathScene";
// The face wash's timeline.
inline constexpr const char* ItemCome = "ItemCome";
inline constexpr const char* faceItemHints[3] = {"itemAni0", "itemAni1", "itemAni2"};
inline constexpr const char* ItemOut = "ItemOut";
// The clouds.
inline constexpr const char* CloudMove = "CloudMove";
// The bath scene's timeline.
inline constexpr const char* CurtinRemove = "CurtinRemove";
inline constexpr const char* CurtinMove = "CurtinMove";
inline constexpr const char* GirlPop1 = "GirlPop1";
inline constexpr const char* GirlOut1 = "GirlOut1";
inline constexpr const char* ShowerRun = "ShowerRun";
inline constexpr const char* GirlPop2 = "GirlPop2";
inline constexpr const char* GirlOut2 = "GirlOut2";
inline constexpr const char* HandTrayCome = "HandTrayCome";
inline constexpr const char* TowalAni = "TowalAni";
inline constexpr const char* TowalMoveOnHand = "TowalMoveOnHand";
inline constexpr const char* GirlMoveOut = "GirlMoveOut";
// The bath girl's speech bubble: two lines, each coming and going.
inline constexpr const char* PopUpcome1 = "PopUpcome1";
inline constexpr const char* PopUpOut1 = "PopUpOut1";
inline constexpr const char* PopUpcome2 = "PopUpcome2";
inline constexpr const char* PopUpOut2 = "PopUpOut2";
// The hint hands: the first shows each drag in turn, the bath's taps.
inline constexpr const char* handHints[5] = {
    "HandpointerAni1", "HandpointerAni2", "HandpointerAni3", "HandpointerAni4", "HandpointerAni5"};
inline constexpr const char* HandAni = "HandAni";
}  // namespace clip

// Frames at which the scene pauses a timeline or replays a clip: rest poses of the story.
namespace frame {
inline constexpr int spaItems[6] = {70, 160, 390, 560, 740, 840};  // main: tool i touched
inline constexpr int faceItems[3] = {110, 200, 450};               // face wash: tool j
inline constexpr int openMouth = 200;                              // the girl's face
inline constexpr int towelOnHand = 590;                            // the bath: the towel
}  // namespace frame

namespace place {
// Homes of the dragged tools, in their parent's space (which is the scene's).
inline constexpr engine::Vec2 soapHome{126.61f, 161.08f};   // body tool 0, face tool 0
inline constexpr engine::Vec2 towelHome{860.33f, 109.64f};  // body tool 2, face tool 2
inline constexpr engine::Vec2 brushHome{178.08f, 57.93f};   // body tool 4
inline constexpr engine::Vec2 bathHandParking{932.86f, 236.87f};
inline constexpr engine::Vec2 bathHome{110, 50};
inline constexpr engine::Vec2 bathNext{200, 50};
}  // namespace place

// Rubbing: progress is a sprite's opacity, one step per qualifying move.
namespace rub {
inline constexpr int foamFull = 240;  // foam done at this opacity or more, then 255
inline constexpr int waterGone = 21;  // water done below this opacity, then 0
inline constexpr int soundEvery = 40;
}  // namespace rub

namespace sound {
using namespace assets::manifest::sound;  // the selection and star sounds too
inline constexpr const char* start = "sounds/spastart.mp3";
inline constexpr const char* rubbing = "sounds/rubbing-sound.mp3";
inline constexpr const char* towelRub = "sounds/towelrub.mp3";
inline constexpr const char* teethBrush = "sounds/teeth-brush.mp3";
inline constexpr const char* showerStart = "sounds/showerstr.mp3";
inline constexpr const char* showerRun = "sounds/showerrun.mp3";
inline constexpr const char* towelUse = "sounds/towel-use.mp3";
inline constexpr const char* brushingStart = "sounds/when-brushng-start.mp3";
inline constexpr const char* maskDrop = "sounds/mask-drop.mp3";
inline constexpr const char* brushingTeethDone = "sounds/brushing-teeth-done.mp3";
inline constexpr const char* gargling = "sounds/water-guggling.mp3";
inline constexpr const char* faceSoapDone = "sounds/when-face-soap-done.mp3";
inline constexpr const char* sceneReplaced = "sounds/when-scene-replaced.mp3";
inline constexpr const char* secondShower = "sounds/when-2nd-shower-turn-on.mp3";
inline constexpr const char* clothNeeded = "sounds/cloth-needed.mp3";
inline constexpr const char* comeOutWithTowel = "sounds/when-come-out-with-towel.mp3";
}  // namespace sound

}  // namespace assets::manifest::spa
