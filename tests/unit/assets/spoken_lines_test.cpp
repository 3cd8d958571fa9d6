// Every spoken line in the generated tree ends before its scene moves on: before the speaker's
// lips stop, the next sound starts or all effects are stopped. Festival reads at its own pace,
// so a changed sentence or voice can make a line outgrow its wait; the fix is a shorter
// sentence, never a longer wait.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/unit/assets/SoxStats.h"

namespace {

namespace fs = std::filesystem;

// A line that the player answers, or that runs on under the player's next touch, has no wait
// of its scene's; it is still kept short enough for a small child to listen to the end.
constexpr double kAnyLine = 4.0;

struct SpokenLine {
  const char* file;
  double wait;        // seconds from the line's start until the scene moves on
  const char* until;  // what happens then
};

// The waits are the scenes' own, counted from where each line starts.
const SpokenLine kLines[] = {
    // Activity 1, the first school day.
    {"sounds/firststart.mp3", 3.0, "the opening delay ends and the alarm rings"},
    {"sounds/1stlevel/popup1.mp3", 3.0, "the mother's lips stop"},
    {"sounds/1stlevel/popup2.mp3", 5.0, "the girl's lips stop"},
    // Tapping at once: the card comes in (1.5 s), the pen starts (0.3333 s), and 2 s later
    // its first stroke stops all effects.
    {"sounds/id-cardstr.mp3", 1.5 + 0.3333 + 2, "the pen's first stroke stops all effects"},
    {"sounds/ri8-answer-10.mp3", kAnyLine, "the player's answer"},
    {"sounds/ri8-answer-8.mp3", kAnyLine, "the player's answer"},
    {"sounds/find-ri8-answer.mp3", 1.0, "the second question's sound"},
    {"sounds/when-having-stars.mp3", kAnyLine, "the player's next star"},
    // Activity 2, the spa: the girl asks for the shower and her towel from the bath while her
    // bubble is up (two seconds), she is pleased with the face soap two seconds before the
    // jug's line and with the shower 2.5 s before she asks for the towel; the mother's hints
    // run on under the player's next touch (the paste's: until its stage stops all effects).
    {"sounds/showerstr.mp3", 2.0, "the bath girl's first bubble goes"},
    {"sounds/cloth-needed.mp3", 2.0, "the bath girl's second bubble goes"},
    {"sounds/when-face-soap-done.mp3", 2.0, "the jug's line"},
    {"sounds/when-2nd-shower-turn-on.mp3", 2.5, "the girl asks for her towel"},
    {"sounds/towel-use.mp3", kAnyLine, "the player takes the towel"},
    {"sounds/when-brushng-start.mp3", 2.5 + 1.5, "the paste's stage stops all effects"},
    {"sounds/brushing-teeth-done.mp3", kAnyLine, "the player takes the brush"},
    // Activity 4, item finding: the girl names each thing while her lips move (two seconds the
    // first time, four after), she is glad a second after a drop and asks again 2.5 s later,
    // and her mother speaks for two seconds.
    {"sounds/4thLevel/ask1.mp3", 2.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask2.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask3.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask4.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask5.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask6.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask7.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask8.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask9.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask10.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask11.mp3", 4.0, "the girl's lips stop"},
    {"sounds/4thLevel/ask12.mp3", 4.0, "the girl's lips stop"},
    {"sounds/ItemfindingExp/0.mp3", 2.5, "the girl's next request"},
    {"sounds/ItemfindingExp/1.mp3", 2.5, "the girl's next request"},
    {"sounds/ItemfindingExp/2.mp3", 2.5, "the girl's next request"},
    {"sounds/ItemfindingExp/3.mp3", 2.5, "the girl's next request"},
    {"sounds/ItemfindingExp/4.mp3", 2.5, "the girl's next request"},
    {"sounds/ItemfindingExp/5.mp3", 2.5, "the girl's next request"},
    {"sounds/ItemfindingExp/6.mp3", 2.5, "the girl's next request"},
    {"sounds/4thLevel/popup.mp3", 2.0, "the mother's lips stop"},
    // Activity 5, the class room: the first announcement's two lines share two seconds (the
    // bubble changes between them), the others have two seconds each until the lips stop.
    {"sounds/ClassRoomscene/pop1.mp3", 1.0, "the bubble changes and the second line starts"},
    {"sounds/ClassRoomscene/pop2.mp3", 1.0, "the teacher's lips stop"},
    {"sounds/ClassRoomscene/pop3.mp3", 2.0, "the teacher's lips stop"},
    {"sounds/ClassRoomscene/pop4.mp3", 2.0, "the teacher's lips stop"},
    {"sounds/braslet-clickstr.mp3", kAnyLine, "the player's tap on the band button"},
    {"sounds/classpopup.mp3", 3.0, "the classmate's bubble goes"},
    {"sounds/scdulestr.mp3", kAnyLine, "the player's tap on the timetable button"},
    // Activity 6, the class game: the teacher talks for four seconds; the classmates' call to
    // watch the coin ends before the glasses move, their praise of a found coin before the
    // board's sparkle, their cheer before the closing stars.
    {"sounds/playingscene/popup.mp3", 4.0, "the teacher's lips stop"},
    {"sounds/coin-findingstr.mp3", 2.0, "the glasses start to move"},
    {"sounds/finding-coin.mp3", 2.5, "the board's sparkle sound"},
    {"sounds/piano-playingstr.mp3", kAnyLine, "the player's first key"},
    {"sounds/draw-sketchstr.mp3", kAnyLine, "the player takes the pencil"},
    {"sounds/when-win.mp3", 3.0, "the closing stars' sound"},
    // Activity 7, lunch: the teacher's announcement, and each girl asking for her food while
    // her lips move.
    {"sounds/cantenescene/popup.mp3", 4.0, "the teacher's lips stop"},
    {"sounds/cantenescene/girl1.mp3", 2.0, "girl 1's lips stop"},
    {"sounds/cantenescene/girl2.mp3", 2.0, "girl 2's lips stop"},
    {"sounds/cantenescene/girl3.mp3", 2.0, "girl 3's lips stop"},
    // Activity 8, cooking: the mother talks for four seconds. Her other words come with a
    // thing to do, and a quick child does it at once: the first cut's chopping, the salt's and
    // the water's pouring stop all effects 2.5 s later. A girl's happy word after a bite is
    // stopped by the next bite 0.8333 s later.
    {"sounds/dinnermaking/popup.mp3", 4.0, "the mother's lips stop"},
    {"sounds/cutting-vegetables.mp3", 2.5, "the first cut's chopping stops all effects"},
    {"sounds/salt-added.mp3", 2.5, "the salt's pouring stops all effects"},
    {"sounds/add-waterstr.mp3", 2.5, "the water's pouring stops all effects"},
    {"sounds/serve-to-kids.mp3", 2.0, "the first plate comes"},
    {"sounds/while-eating0.mp3", 0.8333, "the next bite stops all effects"},
    {"sounds/while-eating1.mp3", 0.8333, "the next bite stops all effects"},
    {"sounds/while-eating2.mp3", 0.8333, "the next bite stops all effects"},
    {"sounds/while-eating3.mp3", 0.8333, "the next bite stops all effects"},
    // Activity 9, sleeping: the girl speaks on the phone for four seconds, her friend for
    // seven (the bubble goes then); the mother's words between the stages and the girl's
    // delight at her night wear wait for the player.
    {"sounds/cell-phone-use.mp3", kAnyLine, "the player's tap on the phone"},
    {"sounds/preparingtosleep/popup1.mp3", 4.0, "the girl's lips stop"},
    {"sounds/preparingtosleep/popup2.mp3", 7.0, "all effects are stopped"},
    {"sounds/night-dress-wear.mp3", kAnyLine, "the player opens the dresses"},
    {"sounds/sleepdress0.mp3", kAnyLine, "the player's next choice"},
    {"sounds/sleepdress1.mp3", kAnyLine, "the player's next choice"},
    {"sounds/sleepdress2.mp3", kAnyLine, "the player's next choice"},
    {"sounds/night-cap.mp3", kAnyLine, "the player opens the caps"},
    {"sounds/play-musicstr.mp3", kAnyLine, "the player opens the music box"},
    // Activity 10, bedtime: the gulps and "Yummy!" end before all effects stop; the girl's
    // good morning before her bubble goes; the other lines wait for the player's tap.
    {"sounds/drinka.mp3", 2.0, "all effects are stopped"},
    {"sounds/story-listen.mp3", kAnyLine, "the player opens the book"},
    {"sounds/lamp-turn-off.mp3", kAnyLine, "the player's tap on the moon"},
    {"sounds/its-morning.mp3", kAnyLine, "the player's tap on the clock"},
    {"sounds/lastlevel/popup.mp3", 8.0, "the morning bubble goes"},
    {"sounds/game-completed.mp3", kAnyLine, "the player's home, replay or capture"},
    // The other activities' start lines, against their opening delays where a bubble, a
    // sound or a step button follows; after 1 s in the spa and the class room only the first
    // control lights up.
    {"sounds/spastart.mp3", kAnyLine, "the first tool lights up after 1 s"},
    {"sounds/gettingstart.mp3", 3.0, "the first step button"},
    {"sounds/itemfindingstart.mp3", 3.0, "the girl's first bubble"},
    {"sounds/classroomstart.mp3", kAnyLine, "the microphone button lights up after 1 s"},
    {"sounds/classroomgamestart.mp3", 4.0, "the teacher's bubble"},
    {"sounds/eatingstart.mp3", 3.0, "the teacher's bubble"},
    {"sounds/cookingstart.mp3", 3.0, "the mother's bubble"},
    {"sounds/sleepingstart.mp3", 3.0, "the phone rings"},
    {"sounds/lastlevelstart.mp3", 3.0, "the first step button"},
    // The girl's expressions, at random moments of play.
    {"sounds/ex_0.mp3", kAnyLine, "play goes on"},
    {"sounds/ex_1.mp3", kAnyLine, "play goes on"},
    {"sounds/ex_2.mp3", kAnyLine, "play goes on"},
    {"sounds/ex_3.mp3", kAnyLine, "play goes on"},
    // The shell: the splash is replaced 4.5 s after its logo sound starts.
    {"sounds/allPubSounds/qorlin.mp3", 4.5, "the splash gives way to the main menu"},
    {"sounds/welcome.mp3", kAnyLine, "the player's Play"},
    {"sounds/congradulation.mp3", kAnyLine, "the player's home, replay or next"},
};

// A story told in short sentences over music: each sentence is kept short in its recipe; the
// whole must end before the reader's lips stop.
const SpokenLine kStories[] = {
    {"sounds/story.mp3", 16.0, "the mother stops reading (bedtime)"},
};

TEST(SpokenLines, EachEndsWithinTheWaitThatFollowsItInItsScene) {
  for (const SpokenLine& line : kLines) {
    const auto stats = tbtest::soxStats(fs::path(TB_ASSET_DIR) / line.file);
    ASSERT_TRUE(stats) << line.file << " is missing or does not decode";
    EXPECT_LE(stats->seconds, std::min(line.wait, kAnyLine))
        << line.file << " is still speaking when " << line.until;
    // A line cut to a syllable is as wrong as one too long.
    EXPECT_GE(stats->seconds, 0.4) << line.file;
  }
}

TEST(SpokenLines, AToldStoryEndsBeforeTheReaderStops) {
  for (const SpokenLine& story : kStories) {
    const auto stats = tbtest::soxStats(fs::path(TB_ASSET_DIR) / story.file);
    ASSERT_TRUE(stats) << story.file << " is missing or does not decode";
    EXPECT_LE(stats->seconds, story.wait) << story.file << " goes on after " << story.until;
    EXPECT_GE(stats->seconds, story.wait / 2) << story.file << " is hardly a story";
  }
}

}  // namespace
