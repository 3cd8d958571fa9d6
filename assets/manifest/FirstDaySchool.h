#pragma once
// Activity 1, the first day at school: every name, frame, place and file its scene looks up,
// shared by the scene (activities/), its content's recipe (assets/firstschool) and its tests,
// so they cannot drift apart.

#include "assets/manifest/Common.h"
#include "engine/core/Geometry.h"

namespace assets::manifest::firstday {

namespace file {
inline constexpr const char* main = "FirstSchoolDay.csb";
inline constexpr const char* cloud = "FirstSchoolCloud1.csb";
inline constexpr const char* flower = "FirstSchoolflower.csb";
inline constexpr const char* mommy = "FirstMommy.csb";
inline constexpr const char* sittingGirl = "FirstSchoolSittingGirl.csb";
inline constexpr const char* popUp[2] = {"FirstSchoolPopUp1.csb", "FirstSchoolPopUp2.csb"};
inline constexpr const char* part2 = "FirstSchoolPart2.csb";
inline constexpr const char* dream = "FirstSchoolDreamShow.csb";
inline constexpr const char* girl = "FirstSchoolGirl.csb";
inline constexpr const char* teacher = "FirstSchoolTeacher.csb";
inline constexpr const char* card = "FirstSchoolCardMaking.csb";
inline constexpr const char* quiz = "FirstSchoolPuzzle.csb";
inline constexpr const char* hand = "FirstSchoolHandPointer.csb";
}  // namespace file

namespace node {
// Children of the main layout's root.
inline constexpr const char* clock = "clock";
inline constexpr const char* cloud = "CloudBg";
inline constexpr const char* flower = "flowerBg";
inline constexpr const char* mommy = "Mommy";
inline constexpr const char* sittingGirl = "SittingGirl";
inline constexpr const char* popUp[2] = {"PopUp1", "PopUp2"};
inline constexpr const char* part2 = "Part2";
inline constexpr const char* completion = "Complation";
// Children of "Part2", the school.
inline constexpr const char* dream = "DreamShow";
inline constexpr const char* girl = "Girl";
inline constexpr const char* teacher = "Teacher";
inline constexpr const char* card = "CardBg";
inline constexpr const char* quiz = "QuizBg";
inline constexpr const char* stepButtons[4] = {"btn1", "btn2", "btn3", "btn5"};
inline constexpr const char* chalk = "btn4";
inline constexpr const char* coatGrid = "CoatGrid";
inline constexpr const char* coatPreview = "Coat";
inline constexpr const char* boardGrid = "BoardGrid";
inline constexpr const char* movingBoard = "MoveBoard";
inline constexpr const char* classBoard = "board";
inline constexpr const char* starGrid = "StarGrid";
inline constexpr const char* movingStar = "StarMove";
inline constexpr const char* hand = "HandPointer";
// The grids' items: the stem followed by 0 to 5.
inline constexpr const char* coatItem = "dress";
inline constexpr const char* boardItem = "board";
inline constexpr const char* starItem = "star";
// Inside "CardBg".
inline constexpr const char* pen = "Pen";
// Inside "QuizBg".
inline constexpr const char* quizStar = "star";
inline constexpr const char* answerButtons[2] = {"selectans1", "selectans2"};
inline constexpr const char* answerTargets[2] = {"ans1", "ans2"};
inline constexpr const char* quizHint = "cirlclestar";
// Inside "Girl": the body bone, then the coat parts and the card below it.
inline constexpr const char* girlBody = "Main/BodyBone";
inline constexpr const char* coatBody = "DressDownBone2/DressUpper2";
inline constexpr const char* arms[4] = {
    "leftArmBone1/leftArmTop", "leftArmBone1/leftArmBone2/leftArmCenter",
    "RightArmBone1/RightArmTop", "RightArmBone1/RightArmBone2/RightArmCenter"};
inline constexpr const char* cardBone = "CardBone";
}  // namespace node

namespace clip {
using namespace assets::manifest::clip;  // the bubbles', faces' and bodies' clips too
// The main layout's timeline.
inline constexpr const char* ClockAni = "ClockAni";
inline constexpr const char* GirlWakeUp = "GirlWakeUp";
inline constexpr const char* SittingGirlShow = "SittingGirlShow";
inline constexpr const char* ScenePart2Show = "ScenePart2Show";
inline constexpr const char* RemoveScenePart2 = "RemoveScenePart2";
// The other layouts' own timelines.
inline constexpr const char* CloudMove = "CloudMove";
inline constexpr const char* flowerAni = "flowerAni";
inline constexpr const char* DreamShow = "DreamShow";
inline constexpr const char* DreamOut = "DreamOut";
inline constexpr const char* DressUpAni0 = "DressUpAni0";  // the girl's face
inline constexpr const char* MainAni = "MainAni";          // the teacher's face
inline constexpr const char* Empaty = "Empaty";
inline constexpr const char* HandPointerAni1 = "HandPointerAni1";
inline constexpr const char* HandPointerAni2 = "HandPointerAni2";
// "Part2"'s timeline: the step buttons calling, the grids and the card coming and going.
inline constexpr const char* stepButtonCalls[4] = {"btnAni1", "btnAni2", "btnAni3", "btnAni5"};
inline constexpr const char* DressGridComing = "DressGridComing";
inline constexpr const char* DressMoveOngirl = "DressMoveOngirl";
inline constexpr const char* DressGridOut = "DressGridOut";
inline constexpr const char* CardComing = "CardComing";
inline constexpr const char* boardGridCome = "boardGridCome";
inline constexpr const char* BoardMove = "BoardMove";
inline constexpr const char* boardGridOut = "boardGridOut";
inline constexpr const char* ChockAni = "ChockAni";
inline constexpr const char* StarGridCome = "StarGridCome";
inline constexpr const char* StarMove = "StarMove";
inline constexpr const char* StarGridOut = "StarGridOut";
// The card's timeline.
inline constexpr const char* PenAni = "PenAni";
inline constexpr const char* PenWorking = "PenWorking";
inline constexpr const char* PenOut = "PenOut";
// The quiz board's timeline.
inline constexpr const char* ShowQuiz1 = "ShowQuiz1";
inline constexpr const char* BlinkAni1 = "BlinkAni1";
inline constexpr const char* TickAns1 = "TickAns1";
inline constexpr const char* ShowQuiz2 = "ShowQuiz2";
inline constexpr const char* BlinkAni2 = "BlinkAni2";
inline constexpr const char* TickAns2 = "TickAns2";
inline constexpr const char* chalkTurns[3] = {"ChockWorking1", "ChockWorking2", "TeacherGiveNo"};
inline constexpr const char* RemoveAllAns = "RemoveAllAns";
}  // namespace clip

// Frames at which the scene replays a clip or pauses a timeline: rest poses of those clips.
namespace frame {
inline constexpr int wakeUp = 60;                          // main: "GirlWakeUp"
inline constexpr int stepStages[4] = {70, 240, 380, 640};  // "Part2": each step's clip
inline constexpr int chalkRest = 580;                      // "Part2", the chalk held
inline constexpr int penWorking = 60;                      // the card: "PenWorking"
inline constexpr int ticks[2] = {160, 340};                // the quiz: "TickAns1", "2"
}  // namespace frame

// Places in the school's space (which is the scene's: "Part2" lies at the origin).
namespace place {
inline constexpr engine::Vec2 chalkHome{52.05f, 197.15f};
inline constexpr engine::Vec2 teacherIn{812.15f, 213.49f};
inline constexpr engine::Vec2 teacherOut{1100.f, 213.49f};
}  // namespace place

// Numbered textures: the folder, then 1 to 6 and ".png" (the chosen item's index plus one).
namespace texture {
inline constexpr const char* coats = "FirstSchool/ApplyCoat/";
inline constexpr const char* arms[4] = {"FirstSchool/1/", "FirstSchool/2/", "FirstSchool/3/",
                                        "FirstSchool/4/"};
inline constexpr const char* boards = "FirstSchool/boardColours/";
inline constexpr const char* stars = "FirstSchool/stars/";
}  // namespace texture

namespace sound {
using namespace assets::manifest::sound;  // the selection and star sounds too
inline constexpr const char* start = "sounds/firststart.mp3";
inline constexpr const char* alarm = "sounds/alarm-sound.mp3";
inline constexpr const char* mommySpeech = "sounds/1stlevel/popup1.mp3";
inline constexpr const char* girlSpeech = "sounds/1stlevel/popup2.mp3";
inline constexpr const char* dreaming = "sounds/when-girl-dreaming.mp3";
inline constexpr const char* apply = "sounds/wear-dressapply.mp3";
inline constexpr const char* cloth = "sounds/wear-cloth.mp3";
inline constexpr const char* stars = "sounds/star-particles-2.mp3";
inline constexpr const char* idCardStart = "sounds/id-cardstr.mp3";
inline constexpr const char* pencil = "sounds/PencilSounds.mp3";
inline constexpr const char* idCardWorn = "sounds/when-wear-id-card.mp3";
inline constexpr const char* question = "sounds/question-show-on-board.mp3";
inline constexpr const char* answerTen = "sounds/ri8-answer-10.mp3";
inline constexpr const char* answerEight = "sounds/ri8-answer-8.mp3";
inline constexpr const char* rightAnswer = "sounds/find-ri8-answer.mp3";
inline constexpr const char* havingStars = "sounds/when-having-stars.mp3";
}  // namespace sound

}  // namespace assets::manifest::firstday
