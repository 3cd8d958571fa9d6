// "FirstSchoolDay.csb", the main layout of activity 1, with every sub-layout the scene runs a
// timeline of, and the activity's two particle files.
//
// The main timeline drives only the top-level pieces: the clock rings, the mother walks in,
// the girl sits up, the school part fades in and out. Each sub-layout's own timeline moves
// what lies inside it.

#include "assets/builders/Particles.h"
#include "assets/firstschool/FirstSchool.h"
#include "assets/manifest/FirstDaySchool.h"
#include "assets/shared/FlowerPot.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::firstschool {
namespace {

struct SubLayouts {
  LayoutDocument cloud, flower, mommy, seatedGirl, popUp1, popUp2, part2;
};

SubLayouts makeSubLayouts(assetgen::AssetTree& out, PictureStore& pics) {
  writeStars(pics);
  writeBoardColours(pics);
  Doll girl = makeGirl(pics);
  writeCoats(pics, girl);
  // Activity 3 borrows the coats' sleeves: her arms lie on the page the two share, so that a
  // frame draws arms and sleeves in one go.
  for (const std::string& picture : girl.armPictures()) out.alsoShownIn(picture, "GettingReady");
  const LayoutDocument girlDoc = girlLayout(pics, girl);
  const LayoutDocument teacher = teacherLayout(pics);
  const LayoutDocument dream = dreamLayout(pics);
  const LayoutDocument card = cardLayout(pics);
  const LayoutDocument quiz = quizLayout(pics);
  const LayoutDocument hand = handLayout(pics);
  PictureStore shared(out, false);  // the flower pot is the shared one, written there
  SubLayouts s{cloudLayout(pics),
               flowerPotLayout(shared),
               mommyLayout(pics),
               seatedGirlLayout(pics),
               popUpLayout(pics, 1),
               popUpLayout(pics, 2),
               part2Layout(pics, girlDoc, teacher, dream, card, quiz, hand, girl)};
  writeSceneLayout(out, m::file::girl, girlDoc);
  writeSceneLayout(out, m::file::teacher, teacher);
  writeSceneLayout(out, m::file::dream, dream);
  writeSceneLayout(out, m::file::card, card);
  writeSceneLayout(out, m::file::quiz, quiz);
  writeSceneLayout(out, m::file::hand, hand);
  writeSceneLayout(out, m::file::cloud, s.cloud);
  writeSceneLayout(out, m::file::mommy, s.mommy);
  writeSceneLayout(out, m::file::sittingGirl, s.seatedGirl);
  writeSceneLayout(out, m::file::popUp[0], s.popUp1);
  writeSceneLayout(out, m::file::popUp[1], s.popUp2);
  writeSceneLayout(out, m::file::part2, s.part2);
  return s;
}

TimelineData mainTimeline() {
  TimelineBuilder tl;
  // The alarm: the clock jumps and shakes twice a second, its ring lines flashing.
  tl.opacity("clock/Ring", 0, 0);
  for (int burst = 0; burst < 2; ++burst) {
    const int f = 1 + burst * 29;
    tl.rotation("clock", f, 0, KeyEase::Linear);
    for (int i = 1; i <= 5; ++i)
      tl.rotation("clock", f + i * 4, i % 2 ? -13.f : 13.f, KeyEase::Linear);
    tl.rotation("clock", f + 24, 0);
    tl.position("clock", f, kClockAt);
    tl.position("clock", f + 10, kClockAt + Vec2{0, 8});
    tl.position("clock", f + 24, kClockAt);
    tl.opacity("clock/Ring", f, 255);
    tl.opacity("clock/Ring", f + 22, 255);
    tl.opacity("clock/Ring", f + 27, 0);
  }
  tl.rotation("clock", 59, 0);
  tl.clip(m::clip::ClockAni, 1, 59);
  // Woken up: the clock is still, the mother walks in from the right, the Zzz fade.
  tl.rotation("clock", 60, 0);
  tl.position("clock", 60, kClockAt);
  tl.opacity("clock/Ring", 60, 0);
  const int steps = 5;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const Vec2 p = kMommyAway + (kMommyIn - kMommyAway) * t + Vec2{0, i % 2 ? 7.f : 0.f};
    tl.position("Mommy", 60 + i * 14, p, i == steps ? KeyEase::SineInOut : KeyEase::Linear);
  }
  tl.opacity("Zzz", 60, 255);
  tl.opacity("Zzz", 80, 0);
  tl.clip(m::clip::GirlWakeUp, m::frame::wakeUp, 150);
  // She sits up in bed.
  tl.rotation("SittingGirl", 150, -66, KeyEase::QuadOut);
  tl.rotation("SittingGirl", 172, 5);
  tl.rotation("SittingGirl", 180, 0);
  tl.clip(m::clip::SittingGirlShow, 150, 180);
  // The school of her dream fades in over the bedroom, and later away again.
  tl.shown("Part2", 181, false);
  tl.shown("Part2", 182, true);
  tl.opacity("Part2", 182, 0);
  tl.opacity("Part2", 230, 255);
  tl.clip(m::clip::ScenePart2Show, 181, 230);
  tl.opacity("Part2", 300, 255);
  tl.opacity("Part2", 350, 0);
  tl.shown("Part2", 300, true);
  tl.shown("Part2", 352, false);
  tl.clip(m::clip::RemoveScenePart2, 300, 352);
  return tl.build();
}

ParticleSpec circleStar() {
  // Stars circling an answer, round and round until hidden.
  ParticleSpec s;
  s.texture = "star.png";
  s.emitterType = 1;
  s.maxParticles = 22;
  s.duration = -1;
  s.life = 1.1;
  s.lifeVariance = 0.2;
  s.maxRadius = 58;
  s.maxRadiusVariance = 4;
  s.minRadius = 54;
  s.rotatePerSecond = 200;
  s.startSize = 20;
  s.startSizeVariance = 6;
  s.finishSize = 8;
  s.startColor = {1.0, 0.9, 0.3, 1.0};
  s.finishColor = {1.0, 1.0, 1.0, 0.0};
  s.additive = true;
  return s;
}

ParticleSpec complation() {
  // The closing shower: coloured stars rising over the whole room and falling back.
  return closingShower({1.0, 0.7, 0.5, 1.0}, {0.3, 0.3, 0.5, 0.0});
}

TB_RECIPE("firstschool/particles", 1, [](assetgen::AssetTree& out) {
  writeParticle(out, "particles/firstSchoolCircleStar.plist", circleStar());
  writeParticle(out, "particles/firstSchoolComplation.plist", complation());
});

TB_RECIPE("firstschool/layouts", 4, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  const SubLayouts sub = makeSubLayouts(out, pics);

  LayoutDocument doc;
  doc.root = sceneRoot("FirstSchoolDay");
  addChild(doc.root, spriteOf("Bedroom", bedroomPicture(pics), {0, 0}, {0, 0}), 0);
  addChild(doc.root, embed(sub.flower, m::node::flower, {445, 330}), 1);
  addChild(doc.root, clockNode(pics), 1);
  addChild(doc.root, embed(sub.mommy, m::node::mommy, kMommyAway), 2);
  LayoutNode seated = embed(sub.seatedGirl, m::node::sittingGirl, kSeatedGirlWaist);
  seated.rotation = -66;  // asleep, her head on the pillow
  addChild(doc.root, seated, 2);
  addChild(doc.root, spriteOf("Blanket", blanketPicture(pics), {295, 190}), 3);
  addChild(doc.root, zzzNode(pics), 3);
  addChild(doc.root, embed(sub.popUp1, m::node::popUp[0], {745, 402}), 4);
  addChild(doc.root, embed(sub.popUp2, m::node::popUp[1], {270, 386}), 4);
  addChild(doc.root, embed(sub.part2, m::node::part2, {0, 0}), 5);
  addChild(doc.root, embed(sub.cloud, m::node::cloud, {0, 0}), 6);
  LayoutNode stars =
      LayoutNode::particle(m::node::completion, "particles/firstSchoolComplation.plist");
  stars.position = {480, 180};
  addChild(doc.root, stars, 7);
  doc.timeline = mainTimeline();
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace
}  // namespace assets::firstschool
