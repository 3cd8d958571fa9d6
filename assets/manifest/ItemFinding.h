#pragma once
// Activity 4, item finding: every name, frame, place and file its scene looks up, shared by
// the scene (activities/), its content's recipe (assets/itemfinding) and its tests, so they
// cannot drift apart.

#include "assets/manifest/Common.h"
#include "engine/core/Geometry.h"

namespace assets::manifest::itemfinding {

// The girl asks for the school things one after another, always in this order.
inline constexpr int kItemCount = 12;

namespace file {
inline constexpr const char* main = "ItemFinding.csb";
inline constexpr const char* girl = "ItemFindingGirl.csb";
inline constexpr const char* mommy = "ItemFindingMommy.csb";
inline constexpr const char* popUp = "ItemFindingPopUp.csb";    // the girl's bubble
inline constexpr const char* popUp1 = "ItemFindingPopUp1.csb";  // the mother's bubble
inline constexpr const char* bag = "ItemFindingBag.csb";
inline constexpr const char* hand = "HandAni2.csb";  // the shared hint hand
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* girl = "girl";
inline constexpr const char* mommy = "Mommy";
inline constexpr const char* popUp = "PopUp";
inline constexpr const char* popUp1 = "PopUp1";
inline constexpr const char* bag = "BagBg";
inline constexpr const char* pickStar = "PickStar";
inline constexpr const char* hand = "HandPointer";
inline constexpr const char* completion = "Complation";
inline constexpr const char* items[kItemCount] = {"item1", "item2",  "item3",  "item4",
                                                  "item5", "item6",  "item7",  "item8",
                                                  "item9", "item10", "item11", "item12"};
// Inside "PopUp": the bubble's body, holding the picture of the wanted item.
inline constexpr const char* popUpBody = "PopBg3";
inline constexpr const char* popUpItem = "item";
// Inside "BagBg".
inline constexpr const char* magicStar = "MagicStar";
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // the bubbles', faces' and bodies' clips too
// The main layout's timeline: item i's highlight (looped), and the mother coming in.
inline constexpr const char* itemHighlights[kItemCount] = {
    "ItemAni0", "ItemAni1", "ItemAni2", "ItemAni3", "ItemAni4",  "ItemAni5",
    "ItemAni6", "ItemAni7", "ItemAni8", "ItemAni9", "ItemAni10", "ItemAni11"};
inline constexpr const char* MommyOut = "MommyOut";    // she appears in the doorway
inline constexpr const char* MoomyCome = "MoomyCome";  // and walks in
// The girl's face timeline.
inline constexpr const char* PopLips = "PopLips";            // talking, looped
inline constexpr const char* PopEyeRemove = "PopEyeRemove";  // calm again
inline constexpr const char* DropAni = "DropAni";            // glad, an item is in the bag
// The bag's timeline: item i falling into the bag.
inline constexpr const char* drops[kItemCount] = {"Drop0", "Drop1", "Drop2",  "Drop3",
                                                  "Drop4", "Drop5", "Drop6",  "Drop7",
                                                  "Drop8", "Drop9", "Drop10", "Drop11"};
inline constexpr const char* HandAni = "HandAni";
}  // namespace clip

// Frames at which the scene pauses a timeline or replays a clip: rest poses.
namespace frame {
// The main timeline while item i is held: its highlight frozen at rest. The twelfth item's
// highlight lies between the ninth's and the tenth's.
inline constexpr int itemHeld[kItemCount] = {70,  130, 180, 240, 290, 350,
                                             400, 460, 510, 620, 670, 570};
inline constexpr int girlCalm = 500;   // the girl's face: "PopEyeRemove"
inline constexpr int mommyCalm = 455;  // the mother's face: "RemovePopUpexpression"
}  // namespace frame

// Where the school things lie in the room (the scene reads them from the layout).
namespace place {
inline constexpr engine::Vec2 itemHomes[kItemCount] = {
    {236, 228}, {304, 224}, {360, 372}, {560, 505}, {655, 398}, {565, 288},
    {770, 150}, {255, 80},  {650, 285}, {660, 515}, {600, 100}, {460, 376}};
inline constexpr engine::Vec2 bag{445, 118};  // the bag's centre
}  // namespace place

// Numbered textures: the folder, then 1 to 12 and ".png": the wanted item in the bubble.
namespace texture {
inline constexpr const char* popUpItems = "popupitems/";
}  // namespace texture

namespace sound {
using namespace assets::manifest::sound;  // the selection and star sounds too
inline constexpr const char* start = "sounds/itemfindingstart.mp3";
// An item falls into the bag: one of two, at random.
inline constexpr const char* drops[2] = {"sounds/itemdrag0.mp3", "sounds/itemdrag1.mp3"};
// The girl's glad word a second later: one of seven, at random.
inline constexpr const char* reactions[7] = {
    "sounds/ItemfindingExp/0.mp3", "sounds/ItemfindingExp/1.mp3", "sounds/ItemfindingExp/2.mp3",
    "sounds/ItemfindingExp/3.mp3", "sounds/ItemfindingExp/4.mp3", "sounds/ItemfindingExp/5.mp3",
    "sounds/ItemfindingExp/6.mp3"};
// The girl names the item she wants as her lips move.
inline constexpr const char* requests[kItemCount] = {
    "sounds/4thLevel/ask1.mp3",  "sounds/4thLevel/ask2.mp3",  "sounds/4thLevel/ask3.mp3",
    "sounds/4thLevel/ask4.mp3",  "sounds/4thLevel/ask5.mp3",  "sounds/4thLevel/ask6.mp3",
    "sounds/4thLevel/ask7.mp3",  "sounds/4thLevel/ask8.mp3",  "sounds/4thLevel/ask9.mp3",
    "sounds/4thLevel/ask10.mp3", "sounds/4thLevel/ask11.mp3", "sounds/4thLevel/ask12.mp3"};
inline constexpr const char* mommySpeech = "sounds/4thLevel/popup.mp3";
}  // namespace sound

}  // namespace assets::manifest::itemfinding
