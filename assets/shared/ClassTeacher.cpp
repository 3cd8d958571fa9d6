#include "assets/shared/ClassTeacher.h"

#include <string>

#include "assets/builders/PaperDoll.h"
#include "assets/manifest/ClassGame.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

namespace m = manifest::classgame;

TB_RECIPE("shared/class-teacher", 1, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  writeSceneLayout(out, m::file::teacher, classTeacherLayout(pics));
});

}  // namespace

LayoutDocument classTeacherLayout(PictureStore& pics) {
  Doll teacher(pics, "Armatures/ClassGame/Teacher", "Teacher", teacherStyle());
  TimelineBuilder tl;
  teacher.rest(tl, 0);
  teacher.breathLoop(tl);
  // "PopUpEye": her face lights up as the bubble comes; she raises a hand to the class.
  const std::string eyes = teacher.eyesPath(), mouth = teacher.mouthPath();
  const std::string hand = teacher.armPath(false, 1), fore = teacher.armPath(false, 2);
  tl.picture(eyes, 130, teacher.picture("eyes"));
  tl.picture(mouth, 130, teacher.picture("mouth"));
  tl.picture(eyes, 136, teacher.picture("eyesHappy"));
  tl.picture(mouth, 136, teacher.picture("mouthOpen"));
  tl.rotation(hand, 130, teacher.armRest(false));
  tl.rotation(hand, 158, -120);
  tl.rotation(fore, 130, 0);
  tl.rotation(fore, 158, -20);
  tl.clip(m::clip::PopUpEye, 130, 158);
  // "lipAni": two seconds of talk that loop seamlessly, the raised hand waving with the words.
  tl.picture(eyes, 170, teacher.picture("eyes"));
  teacher.talk(tl, 170, 290);
  teacher.blink(tl, 240);
  tl.rotation(hand, 170, -120);
  tl.rotation(hand, 290, -120);
  tl.rotation(fore, 170, -20);
  tl.rotation(fore, 200, -50);
  tl.rotation(fore, 230, -10);
  tl.rotation(fore, 260, -50);
  tl.rotation(fore, 290, -20);
  tl.clip(m::clip::lipAni, 170, 290);
  // "PopEnd": the hand comes down and she smiles, calm again.
  tl.rotation(hand, 300, -120);
  tl.rotation(hand, 326, teacher.armRest(false));
  tl.rotation(fore, 300, -20);
  tl.rotation(fore, 326, 0);
  tl.picture(mouth, 300, teacher.picture("mouthOpen"));
  tl.picture(eyes, 300, teacher.picture("eyesHappy"));
  tl.picture(eyes, 322, teacher.picture("eyes"));
  tl.picture(mouth, 330, teacher.picture("mouth"));
  tl.clip(m::clip::PopEnd, 300, 330);
  return dollLayout(teacher, tl);
}

}  // namespace assets
