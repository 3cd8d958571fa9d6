// The class room's people, each a paper doll with its own timeline file: the teacher, who
// breathes, keeps an idle face and talks in her bubble, and the three classmates, who breathe
// and blink (their walk and sitting down are the main timeline's, which moves them).
//
// Every doll layout keeps frame 0 for the rest pose alone and plays "Breath" on 1..121; the
// teacher's face clips come after it and never key what "Breath" moves (the body's scale, the
// head's sway), because one node carries two timelines of the same file.

#include "assets/classroom/ClassRoom.h"

namespace assets::classroom {
namespace {

constexpr int kBreathFirst = 1, kBreathLast = 121;

void breath(const Doll& doll, TimelineBuilder& tl) {
  doll.breath(tl, kBreathFirst, kBreathLast);
  tl.clip(m::clip::Breath, kBreathFirst, kBreathLast);
}

// Eyes, mouth and arms back at rest, keying nothing that "Breath" moves.
void calmFace(const Doll& doll, TimelineBuilder& tl, int frame) {
  tl.picture(doll.eyesPath(), frame, doll.picture("eyes"));
  tl.picture(doll.mouthPath(), frame, doll.picture("mouth"));
  for (bool left : {true, false}) {
    tl.rotation(doll.armPath(left, 1), frame, doll.armRest(left));
    tl.rotation(doll.armPath(left, 2), frame, 0);
  }
}

LayoutDocument finish(const Doll& doll, TimelineBuilder& tl) {
  LayoutDocument doc;
  doc.root = doll.root();
  doc.timeline = tl.build();
  return doc;
}

}  // namespace

LayoutDocument teacherLayout(PictureStore& pics) {
  Doll teacher(pics, kDolls + "/Teacher", "Teacher", teacherStyle());
  TimelineBuilder tl;
  teacher.rest(tl, 0);
  breath(teacher, tl);
  const std::string eyes = teacher.eyesPath(), mouth = teacher.mouthPath();
  // "MainAni": her face while she waits, a blink, a smile, a blink; three seconds, looped.
  calmFace(teacher, tl, 130);
  teacher.blink(tl, 170);
  teacher.happyFace(tl, 215, 262);
  teacher.blink(tl, 290);
  tl.picture(eyes, 310, teacher.picture("eyes"));
  tl.clip(m::clip::MainAni, 130, 310);
  // "PopUpEye": she lights up as her bubble comes.
  tl.picture(eyes, 320, teacher.picture("eyes"));
  tl.picture(mouth, 320, teacher.picture("mouth"));
  tl.picture(eyes, 328, teacher.picture("eyesHappy"));
  tl.picture(mouth, 328, teacher.picture("mouthOpen"));
  tl.clip(m::clip::PopUpEye, 320, 348);
  // "lipAni": two seconds of talk with an open hand towards the class, looped.
  tl.picture(eyes, 360, teacher.picture("eyes"));
  teacher.talk(tl, 360, 480);
  teacher.blink(tl, 440);
  const std::string hand = teacher.armPath(true, 1), fore = teacher.armPath(true, 2);
  tl.rotation(hand, 360, teacher.armRest(true));
  tl.rotation(hand, 390, 42);
  tl.rotation(hand, 450, 42);
  tl.rotation(hand, 480, teacher.armRest(true));
  tl.rotation(fore, 360, 0);
  tl.rotation(fore, 390, 50);
  tl.rotation(fore, 420, 30);
  tl.rotation(fore, 450, 50);
  tl.rotation(fore, 480, 0);
  tl.clip(m::clip::lipAni, 360, 480);
  // "PopEnd": the face calms down, the arms come to rest.
  calmFace(teacher, tl, 490);
  teacher.blink(tl, 500);
  tl.picture(mouth, 520, teacher.picture("mouth"));
  tl.clip(m::clip::PopEnd, 490, 520);
  return finish(teacher, tl);
}

Classmate makeClassmate(PictureStore& pics, int n) {
  const std::string name = "Girl" + std::to_string(n);
  Doll girl(pics, kDolls + "/" + name, name, classmateStyle(n));
  TimelineBuilder tl;
  // Only what "Breath" moves, and her eyes: her limbs and place are the room's to move.
  tl.number(girl.bodyPath(), TrackProperty::ScaleX, 0, 1.f);
  tl.number(girl.bodyPath(), TrackProperty::ScaleY, 0, 1.f);
  tl.rotation(girl.facePath(), 0, 0);
  tl.picture(girl.eyesPath(), 0, girl.picture("eyes"));
  breath(girl, tl);
  girl.blink(tl, 40 + n * 17);
  LayoutDocument doc = finish(girl, tl);
  return {std::move(girl), std::move(doc)};
}

}  // namespace assets::classroom
