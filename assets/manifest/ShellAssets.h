#pragma once
// What the opening scenes, the main menu, the activity map, the level-complete overlay, the
// activity skeleton and the exit dialog use from the asset folder: files, the nodes they look up,
// the clips they play and the frames they pause at. The scenes and the asset test share this table,
// so a renamed node or clip fails the test instead of a player's game.

#include <array>
#include <string_view>

#include "assets/manifest/ExitMenu.h"
#include "assets/manifest/MainAd.h"
#include "engine/core/Geometry.h"

namespace assets::manifest {

// The activity map: where the hint hand and the indicator stand for each activity button
// ("HandPointerPosition" 0 to 9). The map scene places them there and the map's recipe puts
// each button where both point.
inline constexpr std::array<engine::Vec2, 10> kMapHandPositions = {{{65.83f, 303.33f},
                                                                    {128.75f, 465.97f},
                                                                    {101.13f, 630.83f},
                                                                    {416.47f, 614.19f},
                                                                    {617.99f, 636.32f},
                                                                    {728.66f, 552.22f},
                                                                    {779.57f, 408.35f},
                                                                    {548.81f, 476.97f},
                                                                    {467.51f, 324.26f},
                                                                    {812.81f, 246.8f}}};
inline constexpr std::array<engine::Vec2, 10> kMapIndicatorPositions = {{{103.78f, 137.73f},
                                                                         {191.76f, 311.97f},
                                                                         {148.63f, 491.37f},
                                                                         {464.32f, 520.7f},
                                                                         {679.21f, 543.12f},
                                                                         {857.63f, 453.41f},
                                                                         {867.98f, 272.27f},
                                                                         {569.53f, 318.84f},
                                                                         {483.26f, 175.65f},
                                                                         {852.42f, 111.82f}}};

struct ClipUse {
  std::string_view name;
  // Looped by the scene (its last pose must be its first), or replayed from rest (it must
  // start and end in the pose of frame 0).
  enum Kind { Once, Loop, FromRest } kind = Once;
};

struct LayoutUse {
  std::string_view file;
  std::array<std::string_view, 16> nodes{};  // node paths below the root; empty ends the list
  std::array<ClipUse, 4> clips{};
  int pausedFrame = 0;      // every layout's timeline is first paused here
  bool designRoot = false;  // the root must have the design size 960 x 640
};

// A timeline loaded from `timelineFile` and run on `node` of `host`: its tracks' paths must
// exist below that node.
struct TimelineOn {
  std::string_view host;
  std::string_view node;
  std::string_view timelineFile;
};

inline constexpr LayoutUse kLayouts[] = {
    {"splashLandQORLIN.csb", {}, {{{"timeLineSN"}}}, 0, true},
    {"MainMenu.csb", {"moreFun", "Title", "Play", "Boy", "Girl1", "Girl2"}, {}, 0, true},
    {"MoreFun.csb", {}, {{{"moreAni", ClipUse::Loop}}}},
    {"MainTitle.csb", {}, {{{"TitleAni", ClipUse::Loop}}}},
    {"MainPlay.csb", {}, {{{"playAni", ClipUse::Loop}}}},
    {"MainBoy.csb", {}, {{{"Breath", ClipUse::Loop}, {"GivenKiss", ClipUse::FromRest}}}},
    {"MainGirl1.csb", {}, {{{"Breath", ClipUse::Loop}, {"MainAni", ClipUse::FromRest}}}},
    {"MainGirl2.csb", {}, {{{"Breath", ClipUse::Loop}, {"MainAni", ClipUse::FromRest}}}},
    {"SelectionScene.csb",
     {"BackBg", "BackBg/BoyPlaying", "BackBg/Dolphin1", "BackBg/Dolphin2", "HandPointer",
      "IndiPart", "button0", "button1", "button2", "button3", "button4", "button5", "button6",
      "button7", "button8", "button9"},
     {{{"Ani", ClipUse::Loop}}},
     0,
     true},
    {"HandAni1.csb", {}, {{{"HandAni", ClipUse::Loop}}}},
    {"HandAni2.csb", {}, {{{"HandAni", ClipUse::Loop}}}},
    {"SelectionAni1.csb", {}, {{{"Ani", ClipUse::Loop}}}},
    {"SelectionAni2.csb", {}, {{{"Ani", ClipUse::Loop}}}},
    {"levelUpMenu.csb",
     {"home", "replay", "next_btn", "heart0", "heart1"},
     {{{"inComingSE"}}},
     0,
     true},
    {"CompletionEffect.csb", {"Star1", "Star2", "Star3", "Star4", "Star5"}, {}, 0, true},
    {exitmenu::file::builtIn,
     {exitmenu::node::panel, exitmenu::node::veil, exitmenu::path::question, exitmenu::path::yes,
      exitmenu::path::no},
     {{{exitmenu::clip::in}, {exitmenu::clip::out}}},
     0,
     true},
    {exitmenu::file::withApps,
     {exitmenu::node::panel, exitmenu::node::veil, exitmenu::path::rate, exitmenu::path::yes,
      exitmenu::path::no, exitmenu::path::icons[0], exitmenu::path::icons[1]},
     {{{exitmenu::clip::in}, {exitmenu::clip::out}}},
     0,
     true},
    {mainad::file::layout,
     {mainad::node::promotion, mainad::path::promotionClose, mainad::node::newApps,
      mainad::path::newAppsFrame, mainad::node::privacy, mainad::node::pane,
      mainad::path::paneClose, mainad::path::paneLink, mainad::path::paneOk,
      mainad::path::paneText},
     {{{mainad::clip::promotionIn},
       {mainad::clip::promotionOut},
       {mainad::clip::paneIn},
       {mainad::clip::paneOut}}},
     mainad::frame::rest,
     true},
};

inline constexpr TimelineOn kTimelinesOnNodes[] = {
    {"MainMenu.csb", "moreFun", "MoreFun.csb"},
    {"MainMenu.csb", "Title", "MainTitle.csb"},
    {"MainMenu.csb", "Play", "MainPlay.csb"},
    {"MainMenu.csb", "Boy", "MainBoy.csb"},
    {"MainMenu.csb", "Girl1", "MainGirl1.csb"},
    {"MainMenu.csb", "Girl2", "MainGirl2.csb"},
    {"SelectionScene.csb", "HandPointer", "HandAni1.csb"},
    {"SelectionScene.csb", "BackBg/Dolphin1", "SelectionAni1.csb"},
    {"SelectionScene.csb", "BackBg/Dolphin2", "SelectionAni2.csb"},
};

// Nodes the scenes hit-test, and so must have a box a finger can hit (at least 64 x 64).
inline constexpr std::pair<std::string_view, std::string_view> kTouchTargets[] = {
    {"MainMenu.csb", "moreFun"},
    {"MainMenu.csb", "Play"},
    {"levelUpMenu.csb", "home"},
    {"levelUpMenu.csb", "replay"},
    {"levelUpMenu.csb", "next_btn"},
    {"SelectionScene.csb", "button0"},
    {"SelectionScene.csb", "button1"},
    {"SelectionScene.csb", "button2"},
    {"SelectionScene.csb", "button3"},
    {"SelectionScene.csb", "button4"},
    {"SelectionScene.csb", "button5"},
    {"SelectionScene.csb", "button6"},
    {"SelectionScene.csb", "button7"},
    {"SelectionScene.csb", "button8"},
    {"SelectionScene.csb", "button9"},
    {exitmenu::file::builtIn, exitmenu::path::yes},
    {exitmenu::file::builtIn, exitmenu::path::no},
    {exitmenu::file::withApps, exitmenu::path::yes},
    {exitmenu::file::withApps, exitmenu::path::no},
    {exitmenu::file::withApps, exitmenu::path::rate},
    {exitmenu::file::withApps, exitmenu::path::icons[0]},
    {exitmenu::file::withApps, exitmenu::path::icons[1]},
    {mainad::file::layout, mainad::path::promotionClose},
    {mainad::file::layout, mainad::node::newApps},
    {mainad::file::layout, mainad::node::privacy},
    {mainad::file::layout, mainad::path::paneClose},
    {mainad::file::layout, mainad::path::paneLink},
    {mainad::file::layout, mainad::path::paneOk},
};

inline constexpr std::string_view kPictures[] = {
    "home.png",     "next.png",  "camera.png", "frame.png", "soundOn.png",
    "soundOff.png", "black.png", "replay.png", "save.png",
};

// "SelectionplayingAni/" followed by 1 to this number and ".png".
inline constexpr std::string_view kBoyFramePrefix = "SelectionplayingAni/";
inline constexpr int kBoyFrames = 100;

inline constexpr std::string_view kSounds[] = {
    "allPubSounds/qorlin.mp3",   "sounds/bg.mp3",
    "sounds/welcome.mp3",        "sounds/selection.mp3",
    "sounds/congradulation.mp3", "sounds/popup-show.mp3",
    "sounds/ex_0.mp3",           "sounds/ex_1.mp3",
    "sounds/ex_2.mp3",           "sounds/ex_3.mp3",
    "sounds/firststart.mp3",     "sounds/spastart.mp3",
    "sounds/gettingstart.mp3",   "sounds/itemfindingstart.mp3",
    "sounds/classroomstart.mp3", "sounds/classroomgamestart.mp3",
    "sounds/eatingstart.mp3",    "sounds/cookingstart.mp3",
    "sounds/sleepingstart.mp3",  "sounds/lastlevelstart.mp3",
};

inline constexpr std::string_view kParticles[] = {
    "particles/onPodium.plist",       "particles/candy_0.plist",   "particles/tinyExp.plist",
    "particles/starsExplosion.plist", "particles/tinySound.plist", "particles/dressExp.plist",
    "particles/moveParticle.plist",   "particles/endScene.plist",  "particles/EndSceneNew4.plist",
};

inline constexpr std::string_view kBlurShader = "Shaders/Blur.fsh";
inline constexpr std::string_view kBlurUniforms[] = {"resolution", "blurRadius", "sampleNum"};

// The search folders after the root, in the order the game adds them.
inline constexpr std::string_view kSearchFolders[] = {"Armatures", "misc",     "scenes",
                                                      "sounds",    "starsPop", "promotion"};

}  // namespace assets::manifest
