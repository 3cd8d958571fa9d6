// "EatingScene.csb", the main layout of activity 7, with every sub-layout the scene runs a
// timeline of, and the activity's two particle files.
//
// The main timeline drives the top-level pieces only: the teacher walks out, each girl comes
// to the counter with her tray and goes on to the table, the canteen gives way to the dining
// room, and the bites on the table are hinted at and eaten. Frame 0 is the rest pose: the
// teacher at the counter, the girls and their trays waiting off the left edge.

#include "assets/builders/Particles.h"
#include "assets/eating/Eating.h"
#include "assets/shared/ClassTeacher.h"
#include "assets/shared/LunchGirls.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::eating {
namespace {

// --- the main timeline's clips, in play order (frames)
constexpr int kTeacherOut = 10;
constexpr int kGirlCome[3] = {80, 260, 440};  // 54 frames each
constexpr int kGirlOut[3] = {150, 330, 510};  // 90 frames each
constexpr int kComeAgain = 620;               // 105 frames
constexpr int kHintFirst = 740;               // "EatAni" i: 40 frames from 740 + 50 i
constexpr int kEatFirst = 1200;               // "Eat" i: 24 frames from 1200 + 40 i

Vec2 tableSlot(int bite) {
  const int girl = m::eaterOf(bite), slot = bite / 3;
  return Vec2{kSeats[girl].x, kTableTrayY} + kSlotOffsets[slot];
}

// A walk: steps with a little bob, from `from` to `to` between the frames.
void walk(TimelineBuilder& tl, const std::string& path, Vec2 from, Vec2 to, int first, int last) {
  const int steps = std::max(1, (last - first) / 9);
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const Vec2 p = from + (to - from) * t + Vec2{0, (i % 2 && i < steps) ? 6.f : 0.f};
    tl.position(path, first + (last - first) * i / steps, p,
                i == steps ? KeyEase::SineInOut : KeyEase::Linear);
  }
}

void restPose(TimelineBuilder& tl) {
  tl.position(m::node::teacher, 0, kTeacherAt);
  for (int g = 0; g < 3; ++g) {
    tl.position(m::node::girls[g], 0, kGirlWaiting);
    tl.position(m::node::trays[g], 0, {kGirlWaiting.x, kServingTray.y});
  }
  for (const char* marker : m::node::markers) tl.shown(marker, 0, false);
  for (const char* room : {m::node::diningRoom, m::node::table}) {
    tl.shown(room, 0, false);
    tl.opacity(room, 0, 0);
  }
  tl.shown(m::node::counter, 0, true);
  tl.opacity(m::node::counter, 0, 255);
  for (const char* spoon : m::node::spoons) {
    tl.shown(spoon, 0, true);
    tl.opacity(spoon, 0, 255);
  }
  for (int i = 0; i < 9; ++i) {
    tl.shown(m::node::tableFoods[i], 0, false);
    tl.position(m::node::tableFoods[i], 0, tableSlot(i));
    tl.scale(m::node::tableFoods[i], 0, 1.f);
    tl.rotation(m::node::tableFoods[i], 0, 0);
  }
}

void counterClips(TimelineBuilder& tl) {
  walk(tl, m::node::teacher, kTeacherAt, kTeacherAway, kTeacherOut, kTeacherOut + 54);
  tl.clip(m::clip::TeacherOut, kTeacherOut, kTeacherOut + 54);
  for (int g = 0; g < 3; ++g) {
    const Vec2 trayWaiting{kGirlWaiting.x, kServingTray.y}, trayGone{kGirlGone.x, kServingTray.y};
    const int come = kGirlCome[g], out = kGirlOut[g];
    walk(tl, m::node::girls[g], kGirlWaiting, kServingGirl, come, come + 54);
    walk(tl, m::node::trays[g], trayWaiting, kServingTray, come, come + 54);
    // The dishes she asks for light up as she arrives.
    for (int k = 0; k < 3; ++k) {
      const char* marker = m::node::markers[g * m::kRequestsPerGirl + k];
      tl.shown(marker, come, false);
      tl.shown(marker, come + 54, true);
    }
    tl.clip(m::clip::GirlCome[g], come, come + 54);
    walk(tl, m::node::girls[g], kServingGirl, kGirlGone, out, out + 90);
    walk(tl, m::node::trays[g], kServingTray, trayGone, out, out + 90);
    tl.clip(m::clip::GirlOut[g], out, out + 90);
  }
}

// The canteen fades into the dining room and the three walk in from the right to their seats,
// their trays set down on the table; the nine bites lie where the served food lies.
void tableClip(TimelineBuilder& tl) {
  const int f = kComeAgain;
  tl.shown(m::node::counter, f, true);
  tl.opacity(m::node::counter, f, 255);
  tl.opacity(m::node::counter, f + 24, 0);
  tl.shown(m::node::counter, f + 25, false);
  for (const char* spoon : m::node::spoons) {
    tl.shown(spoon, f, true);
    tl.opacity(spoon, f, 255);
    tl.opacity(spoon, f + 24, 0);
    tl.shown(spoon, f + 25, false);
  }
  for (const char* room : {m::node::diningRoom, m::node::table}) {
    tl.shown(room, f, true);
    tl.opacity(room, f, 0);
    tl.opacity(room, f + 24, 255);
  }
  for (int g = 0; g < 3; ++g) {
    const Vec2 start{1100.f + 150.f * g, kSeats[g].y};
    const int arrive = f + 100 - 5 * g;
    tl.position(m::node::girls[g], f, start);
    walk(tl, m::node::girls[g], start, kSeats[g], f + 10, arrive);
    tl.position(m::node::trays[g], f, start + Vec2{0, 40});
    walk(tl, m::node::trays[g], start + Vec2{0, 40}, {kSeats[g].x, kTableTrayY}, f + 10, arrive);
  }
  for (int i = 0; i < 9; ++i) {
    tl.shown(m::node::tableFoods[i], f, false);
    tl.shown(m::node::tableFoods[i], f + 104, true);
    tl.position(m::node::tableFoods[i], f + 104, tableSlot(i));
  }
  tl.clip(m::clip::GirlComeAgain, f, f + 105);
}

void biteClips(TimelineBuilder& tl) {
  for (int i = 0; i < 9; ++i) {
    const std::string bite = m::node::tableFoods[i];
    // The next bite wiggles and swells: tap me.
    const int hint = kHintFirst + 50 * i;
    tl.scale(bite, hint, 1.f);
    tl.scale(bite, hint + 20, 1.2f);
    tl.scale(bite, hint + 40, 1.f);
    tl.rotation(bite, hint, 0);
    tl.rotation(bite, hint + 10, -9);
    tl.rotation(bite, hint + 30, 9);
    tl.rotation(bite, hint + 40, 0);
    tl.clip(m::clip::EatAni[i], hint, hint + 40);
    // Eaten: up to the girl's mouth, smaller on the way, and gone.
    const int eat = kEatFirst + 40 * i;
    tl.shown(bite, eat, true);
    tl.position(bite, eat, tableSlot(i));
    tl.scale(bite, eat, 1.f);
    tl.rotation(bite, eat, 0);
    tl.position(bite, eat + 20, mouthAtSeat(m::eaterOf(i)), KeyEase::QuadIn);
    tl.scale(bite, eat + 20, 0.45f);
    tl.shown(bite, eat + 21, false);
    tl.position(bite, eat + 24, mouthAtSeat(m::eaterOf(i)));
    tl.clip(m::clip::Eat[i], eat, eat + 24);
  }
}

TimelineData mainTimeline() {
  TimelineBuilder tl;
  restPose(tl);
  counterClips(tl);
  tableClip(tl);
  biteClips(tl);
  return tl.build();
}

struct SubLayouts {
  LayoutDocument teacher, teacherPop, hand;
  LayoutDocument girls[3], girlPops[3], fallen[3];
};

SubLayouts makeSubLayouts(assetgen::AssetTree& out, PictureStore& pics) {
  PictureStore shared(out, false);  // the teacher and the girls are the shared ones, written there
  SubLayouts s{classTeacherLayout(shared), teacherPopLayout(pics), handLayout(out), {}, {}, {}};
  for (int g = 0; g < 3; ++g) {
    s.girls[g] = lunchGirlLayout(shared, g);
    s.girlPops[g] = girlPopLayout(pics, g);
    s.fallen[g] = fallenItemLayout(pics, g);
  }
  auto write = [&](const char* file, const LayoutDocument& doc) {
    writeSceneLayout(out, file, doc);
  };
  write(m::file::teacherPop, s.teacherPop);
  write(m::file::hand, s.hand);
  for (int g = 0; g < 3; ++g) {
    write(m::file::girlPops[g], s.girlPops[g]);
    write(m::file::fallenItems[g], s.fallen[g]);
  }
  return s;
}

LayoutNode scaled(LayoutNode n, float scale) {
  n.scaleX = n.scaleY = scale;
  return n;
}

ParticleSpec shineStar() {
  // Stars bursting from a full tray.
  ParticleSpec s;
  s.texture = "star.png";
  s.maxParticles = 40;
  s.duration = 0.5;
  s.angle = 90;
  s.angleVariance = 70;
  s.speed = 220;
  s.speedVariance = 70;
  s.gravityY = -260;
  s.sourceVarianceX = 100;
  s.sourceVarianceY = 20;
  s.life = 1.0;
  s.lifeVariance = 0.25;
  s.startSize = 30;
  s.startSizeVariance = 10;
  s.finishSize = 10;
  s.rotationEnd = 300;
  s.startColor = {1.0, 0.85, 0.25, 1.0};
  s.startColorVariance = {0, 0.15, 0.3, 0};
  s.finishColor = {1, 1, 1, 0};
  s.additive = true;
  return s;
}

ParticleSpec complation() {
  // Confetti of stars and hearts over the lunch table.
  ParticleSpec s = closingShower({1.0, 0.6, 0.4, 1.0}, {0.2, 0.4, 0.5, 0.0});
  s.maxParticles = 160;
  s.angleVariance = 35;
  s.speed = 400;
  s.sourceVarianceX = 440;
  s.sourceVarianceY = 10;
  s.life = 2.2;
  s.startSize = 28;
  return s;
}

TB_RECIPE("eating/particles", 1, [](assetgen::AssetTree& out) {
  writeParticle(out, "particles/eatingShineStar.plist", shineStar());
  writeParticle(out, "particles/eatingComplation.plist", complation());
});

TB_RECIPE("eating/layouts", 4, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  writeSharedPictures(pics);
  const SubLayouts sub = makeSubLayouts(out, pics);

  LayoutDocument doc;
  doc.root = sceneRoot("EatingScene");
  addChild(doc.root, spriteOf(m::node::canteen, canteenPicture(pics), {0, 0}, {0, 0}), 0);
  LayoutNode dining = spriteOf(m::node::diningRoom, diningRoomPicture(pics), {0, 0}, {0, 0});
  dining.visible = false;
  addChild(doc.root, dining, 1);
  addChild(doc.root, scaled(embed(sub.teacher, m::node::teacher, kTeacherAt), kTeacherScale), 2);
  for (int g = 0; g < 3; ++g) {
    addChild(doc.root, scaled(embed(sub.girls[g], m::node::girls[g], kGirlWaiting), kGirlScale), 2);
  }
  addChild(doc.root, spriteOf(m::node::counter, counterPicture(pics), {0, 0}, {0, 0}), 3);
  LayoutNode table = spriteOf(m::node::table, tablePicture(pics), {0, 0}, {0, 0});
  table.visible = false;
  addChild(doc.root, table, 3);
  for (int g = 0; g < 3; ++g) addChild(doc.root, trayNode(pics, g), 4);
  for (int g = 0; g < 3; ++g)
    addChild(doc.root, embed(sub.fallen[g], m::node::fallenItems[g], kServingTray), 5);
  for (int r = 0; r < 9; ++r) addChild(doc.root, markerNode(r), 5);
  for (int s = 0; s < 5; ++s) addChild(doc.root, spoonNode(pics, s), 6);
  for (int i = 0; i < 9; ++i) {
    const int girl = m::eaterOf(i);
    LayoutNode bite =
        buttonOf(m::node::tableFoods[i], foodPicture(foodInSlot(girl, i / 3)), tableSlot(i));
    bite.visible = false;
    addChild(doc.root, bite, 6);
  }
  addChild(doc.root, embed(sub.teacherPop, m::node::teacherPop, kTeacherPopAt), 7);
  for (int g = 0; g < 3; ++g)
    addChild(doc.root, embed(sub.girlPops[g], m::node::girlPops[g], kGirlPopAt), 7);
  addChild(doc.root, embed(sub.hand, m::node::hand, {0, 0}), 8);
  LayoutNode shine = LayoutNode::particle(m::node::shineStar, "particles/eatingShineStar.plist");
  shine.position = kServingTray;
  addChild(doc.root, shine, 9);
  LayoutNode stars = LayoutNode::particle(m::node::completion, "particles/eatingComplation.plist");
  stars.position = {480, 180};
  addChild(doc.root, stars, 9);
  doc.timeline = mainTimeline();
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace
}  // namespace assets::eating
