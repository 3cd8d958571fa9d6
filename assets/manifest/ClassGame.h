#pragma once
// Activity 6, the class game: every name, frame, place and file its scene looks up, shared by
// the scene (activities/), its content's recipe (assets/classgame) and its tests, so they
// cannot drift apart.

#include "assets/manifest/Common.h"
#include "engine/core/Geometry.h"

namespace assets::manifest::classgame {

inline constexpr int kKeys = 14;  // the piano's
inline constexpr int kDots = 11;  // the sketch's numbers, one step each
inline constexpr int kParts = 4;  // the colouring page's grey parts, one pencil each

namespace file {
inline constexpr const char* main = "GameClassRoom.csb";
inline constexpr const char* teacher = "GameClassRoomTeacher.csb";
inline constexpr const char* teacherPop = "GameClassTeacherPop.csb";
inline constexpr const char* girls[3] = {"GameClassGirl1.csb", "GameClassGirl2.csb",
                                         "GameClassGirl3.csb"};
inline constexpr const char* coin = "GameCoinFinding.csb";
inline constexpr const char* piano = "GamePlayingPino.csb";
inline constexpr const char* puzzle = "GameClassPuzzle.csb";
inline constexpr const char* colouring = "GameClassPuzzleColouring.csb";
inline constexpr const char* mikeHand = "GameClassMikeHandPointer.csb";
inline constexpr const char* hand = "GameClassHandPointer.csb";
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* door = "doorfront";
inline constexpr const char* teacher = "Teacher";
inline constexpr const char* teacherPop = "TeacherPop";
inline constexpr const char* girls[3] = {"Girl1", "Girl2", "Girl3"};
inline constexpr const char* boards[3] = {"Board0", "Board1", "Board2"};
inline constexpr const char* gameBg = "GameBg";
inline constexpr const char* pianoBg = "PainoBg";
inline constexpr const char* puzzleBg = "PuzzleGameBg";
inline constexpr const char* colouringBg = "ColouringBg";
inline constexpr const char* mikeHand = "MikeHandPointer";
inline constexpr const char* hand = "HandPointer";
inline constexpr const char* shine = "ShineStar";
inline constexpr const char* completion = "Complation";
// Inside "GameBg": the glasses and the coin.
inline constexpr const char* glasses[3] = {"coinglass1", "coinglass2", "coinglass3"};
inline constexpr const char* coin = "Coin";
// Inside "PainoBg": the keys "btn1" to "btn14" and the done button.
inline constexpr const char* keyStem = "btn";
inline constexpr const char* done = "Donebtn";
// Inside "PuzzleGameBg": the pencil, the numbers "No1" to "No11", the target's circle and
// the sparkle of the finished sketch.
inline constexpr const char* pencil = "Pencil";
inline constexpr const char* dotStem = "No";
inline constexpr const char* circle = "Circleindi";
inline constexpr const char* puzzleShine = "ShineStar1";
// Inside "ColouringBg": "pencil0" to "pencil3", their grey parts "Draw0" to "Draw3", the eye.
inline constexpr const char* colourPencilStem = "pencil";
inline constexpr const char* partStem = "Draw";
inline constexpr const char* catEye = "CatEye";
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // "Breath", the bubble's "PopUpcome" and "PopUpOut"
// The main layout's timeline.
inline constexpr const char* TeacherOut = "TeacherOut";
inline constexpr const char* girlComes[3] = {"GirlCome1", "GirlCome2", "GirlCome3"};
inline constexpr const char* GameBgCome = "GameBgCome";
inline constexpr const char* boardComes[3] = {"FirshBoardCome1", "FirshBoardCome2",
                                              "FirshBoardCome3"};
inline constexpr const char* boardOuts[3] = {"BoardOut1", "BoardOut2", "BoardOut3"};
inline constexpr const char* GameBgOut = "GameBgOut";  // the coin game out, the piano in
inline constexpr const char* PainoBgOut = "PainoBgOut";
inline constexpr const char* BoardComeAgain = "BoardComeAgain";
inline constexpr const char* BoardOutAgain = "BoardOutAgain";  // and the sketch comes in
inline constexpr const char* SktchBgout = "SktchBgout";        // the sketch out, colouring in
inline constexpr const char* sktchBgOut = "sktchBgOut";        // the coloured page to the wall
inline constexpr const char* BoardOut = "BoardOut";
// The teacher's face and her bubble.
inline constexpr const char* PopUpEye = "PopUpEye";
inline constexpr const char* PopEnd = "PopEnd";
// A classmate's face: cheering as the glasses start to move.
inline constexpr const char* MainAni = "MainAni";
// The coin game.
inline constexpr const char* CoinSee1 = "CoinSee1";
inline constexpr const char* shuffles[3] = {"GamePlaying1", "GamePlaying2", "GamePlaying3"};
inline constexpr const char* coinShows[3] = {"CoinShow1", "CoinShow2", "CoinShow3"};
inline constexpr const char* coinHides[3] = {"CoinHide1", "CoinHide2", "CoinHide3"};
// The piano: "Press" and "UnPress" followed by the key's index 0 to 13.
inline constexpr const char* pressStem = "Press";
inline constexpr const char* unPressStem = "UnPress";
// The sketch: "Drawline" followed by the step 0 to 10.
inline constexpr const char* drawLineStem = "Drawline";
// The colouring page: "PencilAni" followed by the pencil 0 to 3, looped.
inline constexpr const char* pencilAniStem = "PencilAni";
// The hint hands.
inline constexpr const char* MikeHandPointer = "HandPointer";      // at the door
inline constexpr const char* MikeHandPointer1 = "HandPointer1";    // at a glass
inline constexpr const char* HandPointerAni1 = "HandPointerAni1";  // the piano's keys
// The colouring's hints: pencil 0, pencil 1 to the eye, pencils 1, 2 and 3 to their parts.
inline constexpr const char* colourHints[5] = {
    "HandPointerAni2", "HandPointerAni3", "HandPointerAni4", "HandPointerAni5", "HandPointerAni6"};
}  // namespace clip

// Frames at which the colouring page is paused while a pencil is held: rest poses of its
// pencils' hint clips ("PencilAni" c ends at pencilPause[c]).
namespace frame {
inline constexpr int pencilPause[kParts] = {70, 140, 210, 280};
inline constexpr int catEyePause = 140;
}  // namespace frame

// Places in the scene's space (the panels lie at the origin while they are played).
namespace place {
// Where the hint hand points at the first glass after each shuffle.
inline constexpr engine::Vec2 glassAfterFirstShuffle{186.03f, 337.0f};
inline constexpr engine::Vec2 glassAfterLaterShuffles{440.0f, 324.88f};
inline constexpr engine::Vec2 handAfterLastTurn{693.0f, 340.0f};
// Where the sketch pencil rests when let go during step n: the start, then number n.
inline constexpr engine::Vec2 pencilRestPoints[kDots] = {
    {856.04f, 109.35f}, {423.82f, 286.99f}, {351.07f, 211.25f}, {380.64f, 114.56f},
    {474.55f, 69.52f},  {582.83f, 81.02f},  {665.24f, 154.8f},  {755.31f, 217.09f},
    {663.28f, 200.85f}, {611.32f, 257.15f}, {527.95f, 305.87f}};
}  // namespace place

namespace sound {
using namespace assets::manifest::sound;  // the selection, pop-up and star sounds too
inline constexpr const char* start = "sounds/classroomgamestart.mp3";
inline constexpr const char* teacherSpeech = "sounds/playingscene/popup.mp3";
inline constexpr const char* coinStart = "sounds/coin-findingstr.mp3";
inline constexpr const char* coinFound = "sounds/finding-coin.mp3";
inline constexpr const char* boardStars[3] = {
    "sounds/star-particles-2.mp3", "sounds/star-particles-3.mp3", "sounds/star-particles-2.mp3"};
inline constexpr const char* pianoStart = "sounds/piano-playingstr.mp3";
// Key i plays "sounds/piano-sound/" i ".mp3": fourteen notes, C4 to B5.
inline constexpr const char* pianoKeyFolder = "sounds/piano-sound/";
inline constexpr const char* sketchStart = "sounds/draw-sketchstr.mp3";
inline constexpr const char* dragPencil = "sounds/drag-pencil.mp3";
inline constexpr const char* partRub = "sounds/PencilSounds.mp3";
inline constexpr const char* eyeRub = "sounds/maksrub.mp3";
inline constexpr const char* win = "sounds/when-win.mp3";
}  // namespace sound

// The colouring: a grey part fades by one per qualifying move and is done at 20 or less.
inline constexpr int kRubSoundEvery = 40;
inline constexpr int kColouredAt = 20;

}  // namespace assets::manifest::classgame
