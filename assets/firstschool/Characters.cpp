// The four characters of the first school day, each a paper doll with its own timeline file:
// the girl in the classroom, the girl sitting up in bed, her mother and the teacher.
//
// Every doll layout keeps frame 0 for the rest pose alone (no clip includes it) and plays
// "Breath" on 1..121; face clips come after and never key what "Breath" moves (the body's
// scale, the head's sway), because one node carries two timelines of the same file.

#include "assets/builders/Palette.h"
#include "assets/firstschool/FirstSchool.h"
#include "assets/manifest/FirstDaySchool.h"

namespace assets::firstschool {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// The school ID card on its lanyard, as the girl wears it on her chest.
Image wornCardPicture() {
  Image img(44, 58);
  Pen pen(img);
  pen.line(6, 0, 18, 30, kBlue, 3);
  pen.line(38, 0, 26, 30, kBlue, 3);
  pen.roundRect(7, 26, 30, 28, 4);
  pen.fillOutlined(kWhite, kOutline, 2);
  pen.rect(9, 28, 26, 7);
  pen.fill(kBlue);
  pen.circle(15, 44, 5);
  pen.fill(kSkin);
  pen.circle(15, 44, 5);
  pen.stroke(kOutline, 1.2);
  pen.line(23, 41, 33, 41, kOutline.withAlpha(0.6), 2);
  pen.line(23, 47, 31, 47, kOutline.withAlpha(0.6), 2);
  return img;
}

// A speaker's three pop-up clips: "PopUpeye" (the face lights up as the bubble comes),
// "lipAni" (talking, looped, with a hand that goes with the words) and
// "RemovePopUpexpression" (back to a calm smile).
void speakerClips(const Doll& doll, TimelineBuilder& tl, bool wakingUp) {
  const std::string eyes = doll.eyesPath(), mouth = doll.mouthPath();
  if (wakingUp) {
    tl.picture(eyes, 130, doll.picture("eyesClosed"));
    tl.picture(eyes, 137, doll.picture("eyes"));
    tl.picture(eyes, 143, doll.picture("eyesClosed"));
    tl.picture(eyes, 147, doll.picture("eyesWide"));
    tl.picture(mouth, 147, doll.picture("mouthO"));
    tl.picture(eyes, 158, doll.picture("eyesHappy"));
    tl.picture(mouth, 158, doll.picture("mouthOpen"));
  } else {
    tl.picture(eyes, 130, doll.picture("eyes"));
    tl.picture(mouth, 130, doll.picture("mouth"));
    tl.picture(eyes, 140, doll.picture("eyesHappy"));
    tl.picture(mouth, 140, doll.picture("mouthOpen"));
  }
  tl.picture(eyes, 168, doll.picture("eyesHappy"));
  tl.clip(m::clip::PopUpeye, 130, 168);

  // Two seconds of talk that loop seamlessly: it starts and ends on the closed smile.
  tl.picture(eyes, 180, doll.picture("eyes"));
  doll.talk(tl, 180, 300);
  doll.blink(tl, 262);
  const std::string hand = doll.armPath(false, 1), fore = doll.armPath(false, 2);
  tl.rotation(hand, 180, doll.armRest(false));
  tl.rotation(hand, 210, -38);
  tl.rotation(hand, 270, -38);
  tl.rotation(hand, 300, doll.armRest(false));
  tl.rotation(fore, 180, 0);
  tl.rotation(fore, 210, -55);
  tl.rotation(fore, 240, -35);
  tl.rotation(fore, 270, -55);
  tl.rotation(fore, 300, 0);
  tl.clip(m::clip::lipAni, 180, 300);

  doll.calmFace(tl, 310);
  doll.blink(tl, 322);
  tl.picture(mouth, 336, doll.picture("mouth"));
  tl.clip(m::clip::RemovePopUpexpression, 310, 336);
}

}  // namespace

Doll makeGirl(PictureStore& pics) {
  return Doll(pics, kDolls + "/Girl", "Girl", schoolGirlStyle());
}

LayoutDocument girlLayout(PictureStore& pics, Doll& girl) {
  const Picture card = pics.add(kDolls + "/Girl/idCard.png", wornCardPicture());
  // The card hangs below the neck; its bone is hidden until the card is made.
  girl.attach(girl.bodyPath() + "/CardBone", spriteOf("IdCard", card, {0, 6}));
  TimelineBuilder tl;
  girl.rest(tl, 0);
  girl.breathLoop(tl);
  // Dressed: a happy hop, arms up, and a blink when she lands.
  girl.hop(tl, 130, 210);
  girl.blink(tl, 220);
  tl.picture(girl.eyesPath(), 230, girl.picture("eyes"));
  tl.clip(m::clip::DressUpAni0, 130, 230);
  return dollLayout(girl, tl);
}

LayoutDocument seatedGirlLayout(PictureStore& pics) {
  // The doll hangs below the group's origin by its waist height, so that the scene can lay
  // her down in bed and sit her up by turning the group about her waist.
  Doll girl(pics, kDolls + "/SittingGirl", "Sitter", schoolGirlStyle());
  TimelineBuilder all;
  TimelineBuilder tl = all.scoped("Sitter");
  girl.rest(tl, 0);
  tl.picture(girl.eyesPath(), 0, girl.picture("eyesClosed"));  // asleep
  girl.breathLoop(tl);
  speakerClips(girl, tl, true);
  LayoutDocument doc;
  doc.root = LayoutNode::group("SittingGirl");
  LayoutNode doll = girl.root();
  doll.position = {0, -96};
  doc.root.children.push_back(doll);
  doc.timeline = all.build();
  return doc;
}

LayoutDocument mommyLayout(PictureStore& pics) {
  Doll mommy(pics, kDolls + "/Mommy", "Mommy", motherStyle());
  TimelineBuilder tl;
  mommy.rest(tl, 0);
  mommy.breathLoop(tl);
  speakerClips(mommy, tl, false);
  return dollLayout(mommy, tl);
}

LayoutDocument teacherLayout(PictureStore& pics) {
  Doll teacher(pics, kDolls + "/Teacher", "Teacher", teacherStyle());
  TimelineBuilder tl;
  teacher.rest(tl, 0);
  teacher.breathLoop(tl);
  // She waves hello, then talks to the class; the scene replays this every five seconds.
  teacher.wave(tl, false, 130, 240);
  teacher.talk(tl, 250, 350);
  teacher.blink(tl, 356);
  tl.picture(teacher.eyesPath(), 370, teacher.picture("eyes"));
  tl.clip(m::clip::MainAni, 130, 370);
  // "Empaty": nothing going on, the face at rest.
  teacher.calmFace(tl, 380);
  tl.picture(teacher.mouthPath(), 390, teacher.picture("mouth"));
  tl.clip(m::clip::Empaty, 380, 390);
  return dollLayout(teacher, tl);
}

}  // namespace assets::firstschool
