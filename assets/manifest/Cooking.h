#pragma once
// Activity 8, cooking: every name, frame, place and file its scene looks up, shared by the
// scene (activities/), its content's recipe (assets/cooking) and its tests, so they cannot
// drift apart.

#include "assets/manifest/Common.h"
#include "engine/core/Geometry.h"

namespace assets::manifest::cooking {

inline constexpr int kCuts = 4;         // knife taps
inline constexpr int kIngredients = 6;  // dragged into the pot, in this order
inline constexpr int kDiners = 3;       // girls at the table, plates, portions

namespace file {
inline constexpr const char* main = "CookingScene.csb";
inline constexpr const char* mommy = "CookingMommy.csb";
inline constexpr const char* popUp = "CookingPop.csb";
inline constexpr const char* soup = "CookingSoupMaking.csb";  // the kitchen, on "SoupBg"
inline constexpr const char* eating = "CookingEating.csb";    // the table, on "EatingBg"
// The three girls are the eating scene's diners, the shared lunch girls, in their own files.
inline constexpr const char* girls[kDiners] = {"EatingGirl1.csb", "EatingGirl2.csb",
                                               "EatingGirl3.csb"};
inline constexpr const char* hand = "HandAni2.csb";  // the shared hint hand
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* mommy = "Mommy";
inline constexpr const char* popUp = "PopUp";
inline constexpr const char* knife = "knief";
inline constexpr const char* soupBg = "SoupBg";
inline constexpr const char* eatingBg = "EatingBg";
inline constexpr const char* shineStar = "ShineStar";
inline constexpr const char* completion = "Complation";
inline constexpr const char* hand = "HandPointer";
// Children of "SoupBg": the six ingredients (the first is the chopping board with the pepper
// the knife cuts), the stove's switch, the pot's front (what ingredients are dropped onto)
// and the spoon.
inline constexpr const char* items[kIngredients] = {"item0", "item1", "item2",
                                                    "item3", "item4", "item5"};
inline constexpr const char* stove = "stovebtn";
inline constexpr const char* bowlFront = "bowalfront";
inline constexpr const char* spoon = "Spoon";
// On the chopping board ("SoupBg/item0"): the pepper in its cut states, and its top.
inline constexpr const char* pepper = "Capsium";
inline constexpr const char* pepperTop = "CapsiumTop";
// Children of "EatingBg".
inline constexpr const char* tray = "tray";
inline constexpr const char* girls[kDiners] = {"Girl1", "Girl2", "Girl3"};
inline constexpr const char* plates[kDiners] = {"soupplate0", "soupplate1", "soupplate2"};
inline constexpr const char* plateShadows[kDiners] = {"shadowplate0", "shadowplate1",
                                                      "shadowplate2"};
inline constexpr const char* drinkSpots[kDiners] = {"dummy1", "dummy2", "dummy3"};
// Children of "tray": one portion per girl.
inline constexpr const char* trayItems[kDiners] = {"item0", "item1", "item2"};
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // the bubble's, the faces' and "Breath" too
// The main layout's timeline: the knife's hint before cut k (looped), cut k, the pepper's top
// thrown away, the knife going, and the view moving from the kitchen to the table.
inline constexpr const char* KniefAni[kCuts] = {"KniefAni1", "KniefAni2", "KniefAni3", "KniefAni4"};
inline constexpr const char* Cutting[kCuts] = {"Cutting1", "Cutting2", "Cutting3", "Cutting4"};
inline constexpr const char* CapsiumOut = "CapsiumOut";
inline constexpr const char* KniefOut = "KniefOut";
inline constexpr const char* MoveBg = "MoveBg";
// The kitchen's timeline.
inline constexpr const char* ItemAni[kIngredients] = {"ItemAni0", "ItemAni1", "ItemAni2",
                                                      "ItemAni3", "ItemAni4", "ItemAni5"};
inline constexpr const char* Drop[kIngredients] = {"Drop0", "Drop1", "Drop2",
                                                   "Drop3", "Drop4", "Drop5"};
inline constexpr const char* StoveWorking = "StoveWorking";
inline constexpr const char* AllitemOut = "AllitemOut";
inline constexpr const char* BowalComing = "BowalComing";
inline constexpr const char* SpoonAni = "SpoonAni";
inline constexpr const char* SpoonWorking = "SpoonWorking";
// The table's timeline.
inline constexpr const char* plateCome[kDiners] = {"plateCome0", "plateCome1", "plateCome2"};
inline constexpr const char* plateAni[kDiners] = {"plateAni0", "plateAni1", "plateAni2"};
inline constexpr const char* PlateDrop[kDiners] = {"PlateDrop0", "PlateDrop1", "PlateDrop2"};
inline constexpr const char* TrayCome = "TrayCome";
inline constexpr const char* CookAni[kDiners] = {"CookAni0", "CookAni1", "CookAni2"};
inline constexpr const char* Eat[kDiners] = {"Eat0", "Eat1", "Eat2"};
inline constexpr const char* SoupAni[kDiners] = {"SoupAni0", "SoupAni1", "SoupAni2"};
inline constexpr const char* DrinkSoup[kDiners] = {"DrinkSoup0", "DrinkSoup1", "DrinkSoup2"};
// A girl's face timeline: a bite or a sip.
inline constexpr const char* MainAni = "MainAni";
inline constexpr const char* HandAni = "HandAni";
}  // namespace clip

// Frames at which the scene replays a clip or pauses a timeline: rest poses.
namespace frame {
// The main timeline: where cut k is replayed from.
inline constexpr int cutting[kCuts] = {60, 230, 480, 650};
// The kitchen's timeline while ingredient i is held.
inline constexpr int itemHeld[kIngredients] = {60, 160, 260, 360, 530, 700};
// The kitchen's timeline: where the stirring is replayed from.
inline constexpr int spoonWorking = 1200;
// The table's timeline while plate i is held: each rests there at its home.
inline constexpr int plateHeld[kDiners] = {350, 490, 630};
}  // namespace frame

// Places in the scene's space (the main layout's root, and each view at rest, lie on it).
namespace place {
// Where each plate waits to be carried, and goes back to when let go away from its place.
inline constexpr engine::Vec2 plateHomes[kDiners] = {
    {502.68f, 185.0f}, {500.51f, 177.52f}, {505.39f, 179.63f}};
// The hand points at the stove's switch once the last ingredient is in.
inline constexpr engine::Vec2 stoveHand{217, 73};
}  // namespace place

namespace sound {
using namespace assets::manifest::sound;  // the selection and star sounds too
inline constexpr const char* start = "sounds/cookingstart.mp3";
inline constexpr const char* mommySpeech = "sounds/dinnermaking/popup.mp3";
inline constexpr const char* cuttingVegetables = "sounds/cutting-vegetables.mp3";
inline constexpr const char* knifeCut = "sounds/knife-cut.mp3";
inline constexpr const char* putIn = "sounds/put-in-maker.mp3";
inline constexpr const char* saltAdded = "sounds/salt-added.mp3";
inline constexpr const char* saltPouring = "sounds/salt-pouring.wav";
inline constexpr const char* addWater = "sounds/add-waterstr.mp3";
inline constexpr const char* pouringLiquid = "sounds/pouring-liquid.mp3";
inline constexpr const char* stove = "sounds/stove-1.mp3";
inline constexpr const char* serveToKids = "sounds/serve-to-kids.mp3";
inline constexpr const char* plateDown = "sounds/when-decoration-apply.mp3";
inline constexpr const char* bite = "sounds/eat2.mp3";  // shared with the eating scene
inline constexpr const char* drink = "sounds/drink.mp3";
// After a bite or a sip, one of the four at random.
inline constexpr const char* whileEating[4] = {
    "sounds/while-eating0.mp3", "sounds/while-eating1.mp3", "sounds/while-eating2.mp3",
    "sounds/while-eating3.mp3"};
}  // namespace sound

}  // namespace assets::manifest::cooking
