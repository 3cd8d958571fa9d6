// "GameClassRoom.csb", the main layout of activity 6, with every sub-layout the scene runs a
// timeline of, and the activity's particle files.
//
// The main timeline moves only the top-level pieces: the teacher leaves and the classmates
// come in through the door, the panels of the four games slide in and out, the score boards
// drop in and go, and at the end the coloured page goes up onto the blackboard. Each panel's
// own timeline moves what lies inside it.

#include "assets/builders/Particles.h"
#include "assets/classgame/ClassGame.h"
#include "assets/shared/ClassTeacher.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::classgame {
namespace {

struct SubLayouts {
  LayoutDocument teacher, teacherPop, girls[3], coin, piano, puzzle, colouring, mikeHand, hand;
};

SubLayouts makeSubLayouts(assetgen::AssetTree& out, PictureStore& pics) {
  PictureStore shared(out, false);  // the teacher is the shared one, written there
  SubLayouts s{classTeacherLayout(shared),
               teacherPopLayout(pics),
               {girlLayout(pics, 1), girlLayout(pics, 2), girlLayout(pics, 3)},
               coinGameLayout(pics),
               pianoLayout(pics),
               puzzleLayout(pics),
               colouringLayout(pics),
               mikeHandLayout(pics),
               handLayout(pics)};
  auto write = [&](const char* file, const LayoutDocument& doc) {
    writeSceneLayout(out, file, doc);
  };
  write(m::file::teacherPop, s.teacherPop);
  for (int i = 0; i < 3; ++i) write(m::file::girls[i], s.girls[i]);
  write(m::file::coin, s.coin);
  write(m::file::piano, s.piano);
  write(m::file::puzzle, s.puzzle);
  write(m::file::colouring, s.colouring);
  write(m::file::mikeHand, s.mikeHand);
  write(m::file::hand, s.hand);
  return s;
}

// The door swings open (narrowing about its hinge) and shut again.
void doorOpens(TimelineBuilder& tl, int open, int close) {
  tl.number(m::node::door, TrackProperty::ScaleX, open, 1.f, KeyEase::QuadOut);
  tl.number(m::node::door, TrackProperty::ScaleX, open + 14, 0.16f);
  tl.number(m::node::door, TrackProperty::ScaleX, close, 0.16f, KeyEase::QuadIn);
  tl.number(m::node::door, TrackProperty::ScaleX, close + 14, 1.f);
}

// A walk from `from` to `to` with a little bob every step, growing from one size to another.
void walk(TimelineBuilder& tl, const std::string& who, int first, int last, Vec2 from, Vec2 to,
          float fromScale, float toScale) {
  const int steps = (last - first) / 16;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const int f = first + (last - first) * i / steps;
    const Vec2 p = from + (to - from) * t + Vec2{0, i % 2 && i < steps ? 6.f : 0.f};
    tl.position(who, f, p, i == steps - 1 ? KeyEase::SineOut : KeyEase::Linear);
  }
  tl.scale(who, first, fromScale, KeyEase::Linear);
  tl.scale(who, last, toScale);
}

void slide(TimelineBuilder& tl, const char* panel, int first, int last, Vec2 from, Vec2 to,
           KeyEase ease = KeyEase::QuadOut) {
  tl.position(panel, first, from, ease);
  tl.position(panel, last, to);
}

void people(TimelineBuilder& tl) {
  tl.number(m::node::door, TrackProperty::ScaleX, 0, 1.f);
  tl.position(m::node::teacher, 0, kTeacherFeet);
  tl.scale(m::node::teacher, 0, kTeacherScale);
  tl.opacity(m::node::teacher, 0, 255);
  tl.shown(m::node::teacher, 0, true);
  // The teacher goes out by the door.
  doorOpens(tl, 10, 52);
  walk(tl, m::node::teacher, 10, 50, kTeacherFeet, kDoorway, kTeacherScale, 0.6f);
  tl.opacity(m::node::teacher, 34, 255);
  tl.opacity(m::node::teacher, 50, 0);
  tl.shown(m::node::teacher, 52, false);
  tl.clip(m::clip::TeacherOut, 10, 66);
  // Each classmate comes in, from the doorway to her place in front.
  for (int k = 0; k < 3; ++k) {
    const std::string girl = m::node::girls[k];
    const int b = 80 + 200 * k;
    tl.shown(girl, 0, false);
    tl.position(girl, 0, kDoorway);
    tl.scale(girl, 0, 0.5f);
    tl.opacity(girl, 0, 0);
    doorOpens(tl, b, b + 150);
    tl.shown(girl, b, true);
    tl.opacity(girl, b, 0);
    tl.opacity(girl, b + 16, 255);
    walk(tl, girl, b + 8, b + 150, kDoorway, kGirlSpots[k], 0.5f, kGirlScale);
    tl.clip(m::clip::girlComes[k], b, b + 170);
  }
}

void coinGame(TimelineBuilder& tl) {
  tl.position(m::node::gameBg, 0, kPanelBelow);
  slide(tl, m::node::gameBg, 680, 740, kPanelBelow, kPanelIn, KeyEase::CubicOut);
  tl.clip(m::clip::GameBgCome, 680, 740);
  for (int i = 0; i < 3; ++i) {
    const char* board = m::node::boards[i];
    tl.position(board, 0, kBoardAway);
    const int come = 750 + 60 * i, out = 930 + 50 * i;
    slide(tl, board, come, come + 50, kBoardAway, kBoardIn, KeyEase::BounceOut);
    tl.clip(m::clip::boardComes[i], come, come + 50);
    slide(tl, board, out, out + 40, kBoardIn, kBoardAway, KeyEase::QuadIn);
    tl.clip(m::clip::boardOuts[i], out, out + 40);
  }
  // The coin game goes down and the piano comes up in its place.
  slide(tl, m::node::gameBg, 1080, 1120, kPanelIn, kPanelBelow, KeyEase::QuadIn);
  tl.position(m::node::pianoBg, 0, kPanelBelow);
  slide(tl, m::node::pianoBg, 1110, 1170, kPanelBelow, kPanelIn, KeyEase::CubicOut);
  tl.clip(m::clip::GameBgOut, 1080, 1170);
}

void drawingGames(TimelineBuilder& tl) {
  slide(tl, m::node::pianoBg, 1180, 1235, kPanelIn, kPanelBelow, KeyEase::QuadIn);
  tl.clip(m::clip::PainoBgOut, 1180, 1235);
  // The three-star board once more, then the sketch comes down from above.
  const char* board = m::node::boards[2];
  slide(tl, board, 1245, 1275, kBoardAway, kBoardIn, KeyEase::QuadOut);  // in before the shine
  tl.clip(m::clip::BoardComeAgain, 1245, 1275);
  slide(tl, board, 1305, 1335, kBoardIn, kBoardAway, KeyEase::QuadIn);
  tl.position(m::node::puzzleBg, 0, kPanelAbove);
  slide(tl, m::node::puzzleBg, 1330, 1395, kPanelAbove, kPanelIn, KeyEase::BounceOut);
  tl.clip(m::clip::BoardOutAgain, 1305, 1395);
  // The sketch goes up, the colouring page comes up from below.
  slide(tl, m::node::puzzleBg, 1405, 1445, kPanelIn, kPanelAbove, KeyEase::QuadIn);
  tl.position(m::node::colouringBg, 0, kPanelBelow);
  tl.scale(m::node::colouringBg, 0, 1.f);
  slide(tl, m::node::colouringBg, 1435, 1495, kPanelBelow, kPanelIn, KeyEase::CubicOut);
  tl.clip(m::clip::SktchBgout, 1405, 1495);
  // The coloured page is held up for all to see, then pinned on the blackboard. (The page is
  // a full-screen group: its paper's middle, (512, 233), lands where the numbers say.)
  tl.position(m::node::colouringBg, 1505, kPanelIn, KeyEase::QuadOut);
  tl.scale(m::node::colouringBg, 1505, 1.f, KeyEase::QuadOut);
  tl.position(m::node::colouringBg, 1560, {224, 213.5f});
  tl.scale(m::node::colouringBg, 1560, 0.5f);
  tl.clip(m::clip::sktchBgOut, 1505, 1560);
  tl.position(m::node::colouringBg, 1615, {224, 213.5f}, KeyEase::QuadInOut);
  tl.scale(m::node::colouringBg, 1615, 0.5f, KeyEase::QuadInOut);
  tl.rotation(m::node::colouringBg, 1615, 0);
  tl.position(m::node::colouringBg, 1675, {356.4f, 450.1f});
  tl.scale(m::node::colouringBg, 1675, 0.3f);
  tl.rotation(m::node::colouringBg, 1660, -3);
  tl.rotation(m::node::colouringBg, 1675, 0);
  tl.clip(m::clip::BoardOut, 1615, 1675);
}

ParticleSpec shine() {
  // A burst of gold stars where something good happened.
  ParticleSpec s;
  s.texture = "star.png";
  s.maxParticles = 40;
  s.duration = 0.5;
  s.speed = 190;
  s.speedVariance = 70;
  s.life = 0.9;
  s.lifeVariance = 0.3;
  s.startSize = 30;
  s.startSizeVariance = 10;
  s.finishSize = 6;
  s.rotationEnd = 270;
  s.startColor = {1.0, 0.85, 0.25, 1.0};
  s.finishColor = {1.0, 1.0, 0.8, 0.0};
  s.additive = true;
  return s;
}

ParticleSpec sketchShine() {
  // Twinkles all over the finished fish.
  ParticleSpec s;
  s.texture = "sparkle.png";
  s.maxParticles = 50;
  s.duration = 1.6;
  s.speed = 30;
  s.speedVariance = 20;
  s.sourceVarianceX = 190;
  s.sourceVarianceY = 110;
  s.life = 0.8;
  s.lifeVariance = 0.3;
  s.startSize = 34;
  s.startSizeVariance = 12;
  s.finishSize = 4;
  s.startColor = {1.0, 1.0, 0.7, 1.0};
  s.finishColor = {1.0, 0.8, 0.4, 0.0};
  s.additive = true;
  return s;
}

ParticleSpec complation() {
  // The closing shower: coloured stars rising over the room and falling back.
  return closingShower({0.9, 0.6, 0.9, 1.0}, {0.3, 0.4, 0.3, 0.0});
}

TB_RECIPE("classgame/particles", 1, [](assetgen::AssetTree& out) {
  writeParticle(out, "particles/classGameShine.plist", shine());
  writeParticle(out, "particles/classGameSketch.plist", sketchShine());
  writeParticle(out, "particles/classGameComplation.plist", complation());
});

TB_RECIPE("classgame/layouts", 4, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  const SubLayouts sub = makeSubLayouts(out, pics);

  LayoutDocument doc;
  doc.root = sceneRoot("GameClassRoom");
  addChild(doc.root, spriteOf("ClassBg", classroomPicture(pics), {0, 0}, {0, 0}), 0);
  addChild(doc.root, doorNode(pics), 1);
  LayoutNode teacher = embed(sub.teacher, m::node::teacher, kTeacherFeet);
  teacher.scaleX = teacher.scaleY = kTeacherScale;
  addChild(doc.root, teacher, 2);
  addChild(doc.root, embed(sub.coin, m::node::gameBg, kPanelBelow), 3);
  for (int k = 0; k < 3; ++k) {
    LayoutNode girl = embed(sub.girls[k], m::node::girls[k], kDoorway);
    girl.visible = false;
    girl.opacity = 0;
    girl.scaleX = girl.scaleY = 0.5f;
    addChild(doc.root, girl, k == 1 ? 4 : 5);  // the middle one stands a step further back
  }
  for (int i = 0; i < 3; ++i) addChild(doc.root, boardNode(pics, i), 6);
  addChild(doc.root, embed(sub.piano, m::node::pianoBg, kPanelBelow), 7);
  addChild(doc.root, embed(sub.puzzle, m::node::puzzleBg, kPanelAbove), 8);
  addChild(doc.root, embed(sub.colouring, m::node::colouringBg, kPanelBelow), 9);
  addChild(doc.root, embed(sub.teacherPop, m::node::teacherPop, kTeacherPopTip), 10);
  LayoutNode shineNode = LayoutNode::particle(m::node::shine, "particles/classGameShine.plist");
  shineNode.position = {480, 320};
  addChild(doc.root, shineNode, 11);
  LayoutNode mike = embed(sub.mikeHand, m::node::mikeHand, kDoorHand);
  mike.visible = false;
  addChild(doc.root, mike, 12);
  LayoutNode hand = embed(sub.hand, m::node::hand, {0, 0});
  hand.visible = false;
  addChild(doc.root, hand, 12);
  LayoutNode stars =
      LayoutNode::particle(m::node::completion, "particles/classGameComplation.plist");
  stars.position = {480, 180};
  addChild(doc.root, stars, 13);

  TimelineBuilder tl;
  people(tl);
  coinGame(tl);
  drawingGames(tl);
  doc.timeline = tl.build();
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace
}  // namespace assets::classgame
