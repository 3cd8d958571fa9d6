/*
 * Builds a lunch girl's paper doll and lays her animations one after another on a single timeline.
 * lunchGirlLayout sets the rest pose and breathing, then hands each helper a start frame; the
 * helper keys everything relative to it, and the clip declared after the call must span the frames
 * the helper fills. The clips share the eyes, mouth and arm nodes, so the last keys of one can
 * show at the start of the next.
 */
#include "assets/shared/LunchGirls.h"

#include <string>

#include "assets/builders/PaperDoll.h"
#include "assets/manifest/Eating.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

namespace m = manifest::eating;

// The face lights up as a bubble comes (28 frames): wide eyes, then a happy open smile.
void lightUp(const Doll& doll, TimelineBuilder& tl, int first) {
  doll.calmFace(tl, first);
  tl.picture(doll.eyesPath(), first + 4, doll.picture("eyesWide"));
  tl.picture(doll.mouthPath(), first + 4, doll.picture("mouthO"));
  tl.picture(doll.eyesPath(), first + 16, doll.picture("eyesHappy"));
  tl.picture(doll.mouthPath(), first + 16, doll.picture("mouthOpen"));
  // Changes no picture; it puts a key on the clip's last frame, 158 when first is 130.
  tl.picture(doll.eyesPath(), first + 28, doll.picture("eyesHappy"));
}

// Two seconds of talk that loop seamlessly, a hand going with the words.
void talkLoop(const Doll& doll, TimelineBuilder& tl, int first) {
  const int last = first + 120;
  tl.picture(doll.eyesPath(), first, doll.picture("eyes"));
  doll.talk(tl, first, last);
  doll.blink(tl, first + 82);
  const std::string upper = doll.armPath(false, 1), fore = doll.armPath(false, 2);
  const float raised = -70.f, bent = -30.f;
  tl.rotation(upper, first, doll.armRest(false));
  tl.rotation(upper, first + 30, raised);
  tl.rotation(upper, last - 30, raised);
  // Both arm parts end at the angle they began with, so frame 290 meets frame 170 when the clip
  // repeats.
  tl.rotation(upper, last, doll.armRest(false));
  tl.rotation(fore, first, 0);
  tl.rotation(fore, first + 30, bent);
  // A small beat while the upper arm stays up: the forearm goes from -30 to -18 and back.
  tl.rotation(fore, first + 60, bent * 0.6f);
  tl.rotation(fore, last - 30, bent);
  tl.rotation(fore, last, 0);
}

// Calm again (30 frames).
void calmDown(const Doll& doll, TimelineBuilder& tl, int first) {
  doll.calmFace(tl, first);
  doll.blink(tl, first + 12);
  // This mouth also holds into chew, which sets no mouth picture until 6 frames after its start.
  tl.picture(doll.mouthPath(), first + 30, doll.picture("mouth"));
}

// A bite: the hand comes up to the mouth, the mouth chews with happy eyes, the hand goes down
// (54 frames, within the second the scene waits before the next bite lights up).
void chew(const Doll& doll, TimelineBuilder& tl, int first) {
  // From 340 the hand is at the mouth by 350, stays until 382 and is down at 394.
  const int last = first + 54;
  const std::string upper = doll.armPath(false, 1), fore = doll.armPath(false, 2);
  tl.rotation(upper, first, doll.armRest(false));
  tl.rotation(upper, first + 10, 95);
  tl.rotation(upper, last - 12, 95);
  tl.rotation(upper, last, doll.armRest(false));
  tl.rotation(fore, first, 0);
  tl.rotation(fore, first + 10, 56);
  tl.rotation(fore, last - 12, 56);
  tl.rotation(fore, last, 0);
  tl.rotation(doll.armPath(true, 1), first, doll.armRest(true));
  tl.rotation(doll.armPath(true, 2), first, 0);
  tl.picture(doll.eyesPath(), first, doll.picture("eyes"));
  tl.picture(doll.eyesPath(), first + 8, doll.picture("eyesHappy"));
  static const char* kChews[] = {"mouthO", "mouth", "mouthTalk", "mouth"};
  // Two rounds of the four mouths, from first + 6 to first + 41; the open smile at first + 46 has
  // to come after them.
  for (int i = 0; i < 8; ++i)
    tl.picture(doll.mouthPath(), first + 6 + i * 5, doll.picture(kChews[i % 4]));
  tl.picture(doll.mouthPath(), first + 46, doll.picture("mouthOpen"));
  tl.picture(doll.eyesPath(), last, doll.picture("eyes"));
  tl.picture(doll.mouthPath(), last, doll.picture("mouth"));
}

TB_RECIPE("shared/lunch-girls", 1, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  for (int g = 0; g < 3; ++g) {
    writeSceneLayout(out, m::file::girls[g], lunchGirlLayout(pics, g));
  }
});

}  // namespace

LayoutDocument lunchGirlLayout(PictureStore& pics, int girl) {
  const int n = girl + 1;
  // The manifest counts girls from 0, the folder and style from 1: girl 0 gets Girl1 and style 1.
  Doll doll(pics, "Armatures/Eating/Girl" + std::to_string(n), m::node::girls[girl],
            classmateStyle(n));
  TimelineBuilder tl;
  doll.rest(tl, 0);
  doll.breathLoop(tl);
  lightUp(doll, tl, 130);
  // If a start or length changes, the clip range must follow: 130 + 28, 170 + 120, 300 + 30, 340 +
  // 54.
  tl.clip(m::clip::popUpEye, 130, 158);
  talkLoop(doll, tl, 170);
  tl.clip(m::clip::lipAni, 170, 290);
  calmDown(doll, tl, 300);
  tl.clip(m::clip::PopUpRemove, 300, 330);
  chew(doll, tl, 340);
  tl.clip(m::clip::MainAni, 340, 394);
  return dollLayout(doll, tl);
}

}  // namespace assets
