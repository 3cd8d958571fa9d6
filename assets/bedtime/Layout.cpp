// "WakeUp.csb", the main layout of activity 10, with every sub-layout the scene runs a
// timeline of, the closing overlay, and the activity's two particle files.
//
// The main timeline brings each stage in and out, in the order they are played, so that the
// frames at which the scene replays a clip (70, 220, 560) show the room exactly as it is at that
// moment:
//   1..41 btnAni0 | 70 MilkMakingBgCome | 150 MilkBgOut | 182 btnAni1 | 220 BookBgCome
//   300 BookBgOut | 360 EyeMaskCome | 420 eyeMaskMove | 470 EyeMaskGridRemove | 505 btnAni2
//   560 NightViewCome | 650 RemoveNightView
// The stage buttons still to come wait pale; a used one stays a little faded.

#include "assets/bedtime/Bedtime.h"
#include "assets/builders/HintHand.h"
#include "assets/builders/ItemGrid.h"
#include "assets/builders/Motions.h"
#include "assets/builders/NightWear.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Particles.h"
#include "assets/shared/FlowerPot.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::bedtime {
namespace {

using namespace palette;

constexpr int kCallFirst[3] = {1, 182, 505};
// A button lights up at the end of the clip before its call: the call's loop keys only its size.
constexpr int kLightUp[3] = {0, 180, 500};
constexpr int kCallFrames = 36;
constexpr float kTargetSize = 120;  // a fruit's target: the face it goes to
// A mask flies from the grid at the size the grid shows it, to each face at the size it is
// worn there.
constexpr float kMaskInGrid = 0.84f * kGridScale;
constexpr float kMaskOnGirl = kGirlScale * kGirlMaskScale;
constexpr float kMaskOnMommy = kMommyScale * kMommyMaskScale;

struct SubLayouts {
  LayoutDocument flower, popUp, wallClock, girl, mommy, milk, book, night, hand, overlay;
};

SubLayouts makeSubLayouts(assetgen::AssetTree& out, PictureStore& pics) {
  // The flower pot and the hand are the shared ones: their pictures are made there.
  PictureStore shared(out, false);
  writeMasks(pics);
  SubLayouts s{
      flowerPotLayout(shared), popUpLayout(pics), wallClockLayout(pics),
      girlLayout(pics),        mommyLayout(pics), milkLayout(pics),
      bookLayout(pics),        nightLayout(pics), hintHand(shared, m::node::hand, handAni2Spec()),
      endOverlayLayout(pics)};
  writeSceneLayout(out, m::file::popUp, s.popUp);
  writeSceneLayout(out, m::file::wallClock, s.wallClock);
  writeSceneLayout(out, m::file::girl, s.girl);
  writeSceneLayout(out, m::file::mommy, s.mommy);
  writeSceneLayout(out, m::file::milk, s.milk);
  writeSceneLayout(out, m::file::book, s.book);
  writeSceneLayout(out, m::file::nightClock, s.night);
  writeSceneLayout(out, m::file::endOverlay, s.overlay);
  return s;
}

void stageButtons(TimelineBuilder& tl) {
  for (int i = 0; i < 3; ++i) {
    const std::string b = m::node::stageButtons[i];
    const int used = m::frame::stageButtons[i];
    tl.opacity(b, 0, i == 0 ? 255.f : 120.f, KeyEase::Hold);
    if (i > 0) tl.opacity(b, kLightUp[i], 255, KeyEase::Hold);
    tl.scale(b, 0, 1.0f);
    pulse(tl, b, kCallFirst[i], kCallFirst[i] + kCallFrames, 1.18f);
    tl.clip(m::clip::stageButtonCalls[i], kCallFirst[i], kCallFirst[i] + kCallFrames);
    tl.opacity(b, used, 255);
    tl.opacity(b, used + 10, 150, KeyEase::Hold);
  }
}

// The milk table comes up from below, the book in from the left, the mask grid up from below.
constexpr Slide kMilkSlide{kMilkAway, {0, 0}, {0, 14}, 10};
constexpr Slide kBookSlide{kBookAway, {0, 0}, {16, 0}, 10};
constexpr Slide kGridSlide{kGridAway, kGridIn, {0, 12}, 8};

void milkStage(TimelineBuilder& tl) {
  const std::string milk = m::node::milk;
  const int f = m::frame::stageButtons[0];
  slideIn(tl, milk, kMilkSlide, f, f + 70);
  tl.clip(m::clip::MilkMakingBgCome, f, f + 70);
  slideOut(tl, milk, kMilkSlide, 150, 180);
  tl.clip(m::clip::MilkBgOut, 150, 180);
}

void bookStage(TimelineBuilder& tl) {
  const std::string book = m::node::book;
  const int f = m::frame::stageButtons[1];
  slideIn(tl, book, kBookSlide, f, f + 70);
  tl.clip(m::clip::BookBgCome, f, f + 70);
  slideOut(tl, book, kBookSlide, 300, 340);
  tl.clip(m::clip::BookBgOut, 300, 340);
}

void maskStage(TimelineBuilder& tl) {
  const std::string grid = m::node::maskGrid;
  slideIn(tl, grid, kGridSlide, 360, 404);
  tl.clip(m::clip::EyeMaskCome, 360, 404);
  // The chosen mask flies from the grid to each face and disappears as the face puts it on.
  const Vec2 faces[2] = {girlEyes(), mommyEyes()};
  const float sizes[2] = {kMaskOnGirl, kMaskOnMommy};
  const int first = 420, last = 459;
  for (int i = 0; i < 2; ++i) {
    const std::string mover = m::node::maskMoves[i];
    tl.shown(mover, 0, false);
    tl.shown(mover, first + 1, true);
    tl.shown(mover, last, false);
    tl.position(mover, 0, kGridIn + Vec2{0, 20}, KeyEase::Hold);
    tl.position(mover, first + 1, kGridIn + Vec2{0, 20}, KeyEase::QuadInOut);
    tl.position(mover, last - 3, faces[i], KeyEase::Hold);
    tl.position(mover, last, kGridIn + Vec2{0, 20}, KeyEase::Hold);
    tl.scale(mover, 0, kMaskInGrid, KeyEase::Hold);
    tl.scale(mover, first + 1, kMaskInGrid, KeyEase::QuadInOut);
    tl.scale(mover, last - 3, sizes[i], KeyEase::Hold);
    tl.scale(mover, last, kMaskInGrid, KeyEase::Hold);
  }
  tl.clip(m::clip::eyeMaskMove, first, last);
  slideOut(tl, grid, kGridSlide, 470, 500);
  tl.clip(m::clip::EyeMaskGridRemove, 470, 500);
}

void nightStage(TimelineBuilder& tl) {
  const std::string night = m::node::nightView;
  const int f = m::frame::stageButtons[2];
  tl.shown(night, 0, false);
  tl.opacity(night, 0, 0);
  tl.shown(night, f, false);
  tl.shown(night, f + 1, true);
  tl.opacity(night, f, 0);
  tl.opacity(night, f + 60, 255);
  tl.opacity("LampGlow", 0, 255);
  tl.opacity("LampGlow", f, 255);
  tl.opacity("LampGlow", f + 8, 0, KeyEase::Hold);
  tl.clip(m::clip::NightViewCome, f, f + 70);
  // The morning: the night fades, and the sun is in the window.
  tl.opacity(night, 650, 255);
  tl.opacity(night, 720, 0, KeyEase::Hold);
  tl.shown(night, 740, false);
  tl.opacity("Morning", 0, 0);
  tl.opacity("Morning", 650, 0);
  tl.opacity("Morning", 710, 255, KeyEase::Hold);
  tl.clip(m::clip::RemoveNightView, 650, 740);
}

TimelineData mainTimeline() {
  TimelineBuilder tl;
  stageButtons(tl);
  milkStage(tl);
  bookStage(tl);
  maskStage(tl);
  nightStage(tl);
  return tl.build();
}

LayoutNode maskGrid(PictureStore& pics) {
  LayoutNode g = itemGrid(
      pics, ItemGridSpec{m::node::maskGrid, m::node::maskItem, kScenes + "/maskGrid", kPurple},
      maskItems());
  g.position = kGridAway;
  g.scaleX = g.scaleY = kGridScale;
  // The close button shows once a mask is chosen: a grid closed empty would leave them awake.
  for (LayoutNode& c : g.children) {
    if (c.name == "crossbtn") c.visible = false;
  }
  return g;
}

LayoutNode maskMover(const char* name) {
  LayoutNode n = LayoutNode::sprite(name, kMasks + "/1.png");
  n.position = kGridIn + Vec2{0, 20};
  n.scaleX = n.scaleY = kMaskInGrid;
  n.visible = false;
  return n;
}

ParticleSpec complation() {
  // The closing shower: stars and hearts rising over the bed and falling back.
  ParticleSpec s = closingShower({1.0, 0.85, 0.4, 1.0}, {0.0, 0.2, 0.5, 0.0}, {0.8, 0.7, 1.0, 0.2});
  s.maxParticles = 170;
  s.sourceVarianceX = 400;
  s.life = 2.3;
  return s;
}

ParticleSpec lastFlower() {
  // Flowers of every colour raining softly over the morning.
  ParticleSpec s;
  s.texture = "lastFlower.png";
  s.maxParticles = 120;
  s.duration = 2.5;
  s.angle = 270;
  s.angleVariance = 12;
  s.speed = 90;
  s.speedVariance = 30;
  s.gravityY = -40;
  s.sourceVarianceX = 500;
  s.sourceVarianceY = 10;
  s.life = 6;
  s.lifeVariance = 1;
  s.startSize = 34;
  s.startSizeVariance = 10;
  s.finishSize = 26;
  s.rotationStart = 0;
  s.rotationStartVariance = 180;
  s.rotationEnd = 180;
  s.rotationEndVariance = 180;
  s.startColor = {1.0, 0.6, 0.8, 1.0};
  s.startColorVariance = {0.0, 0.4, 0.2, 0.0};
  s.finishColor = {1.0, 0.9, 0.6, 0.0};
  return s;
}

assetgen::Image flowerTexture() {
  assetgen::Image img(48, 48);
  assetgen::Pen pen(img);
  for (int p = 0; p < 5; ++p) {
    pen.save();
    pen.translate(24, 24);
    pen.rotate(p * 72);
    pen.ellipse(0, -11, 7, 11);
    pen.fill(kWhite);
    pen.restore();
  }
  pen.circle(24, 24, 6);
  pen.fill(Rgba::hex("#fff0a0"));
  return img;
}

}  // namespace

TB_RECIPE("bedtime/particles", 1, [](assetgen::AssetTree& out) {
  writePng(out, "particles/lastFlower.png", flowerTexture());
  writeParticle(out, m::file::completion, complation());
  writeParticle(out, m::file::lastFlower, lastFlower());
});

TB_RECIPE("bedtime/layouts", 4, [](assetgen::AssetTree& out) {
  shareNightWear(out, {"Sleeping", "Armatures/Sleeping/Girl/"}, {"WakeUp", kDolls + "/Girl/"});
  PictureStore pics(out);
  const SubLayouts sub = makeSubLayouts(out, pics);

  LayoutDocument doc;
  doc.root = sceneRoot("WakeUp");
  addChild(doc.root, spriteOf("Room", roomPicture(pics), {0, 0}, {0, 0}), 0);
  LayoutNode morning = spriteOf("Morning", morningPicture(pics), morningAt());
  morning.opacity = 0;
  addChild(doc.root, morning, 0);
  addChild(doc.root, spriteOf("LampGlow", lampGlow(pics), kLampGlowAt), 1);
  addChild(doc.root, embed(sub.flower, m::node::flower, kFlowersAt), 1);
  addChild(doc.root, embed(sub.wallClock, m::node::wallClock, kWallClockAt), 1);
  addChild(doc.root, spriteOf("Pillow", pillow(pics), kPillowAt), 2);
  LayoutNode mommy = embed(sub.mommy, m::node::mommy, kMommyFeet);
  mommy.scaleX = mommy.scaleY = kMommyScale;
  addChild(doc.root, mommy, 2);
  LayoutNode girl = embed(sub.girl, m::node::girl, kGirlFeet);
  girl.scaleX = girl.scaleY = kGirlScale;
  addChild(doc.root, girl, 3);
  addChild(doc.root, spriteOf("Blanket", blanketPicture(pics), kBlanketAt), 4);
  const Vec2 mouths[4] = {girlMouth(), girlMouth(), mommyMouth(), mommyMouth()};
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = mouths[i] - Vec2{kTargetSize / 2, kTargetSize / 2};
    addChild(doc.root, boxGroup(m::node::fruitTargets[i], corner, {kTargetSize, kTargetSize}), 4);
  }
  for (int i = 0; i < 3; ++i) addChild(doc.root, stageButton(pics, i), 5);
  addChild(doc.root, embed(sub.milk, m::node::milk, kMilkAway), 6);
  addChild(doc.root, embed(sub.book, m::node::book, kBookAway), 6);
  addChild(doc.root, maskGrid(pics), 7);
  addChild(doc.root, maskMover(m::node::maskMoves[0]), 8);
  addChild(doc.root, maskMover(m::node::maskMoves[1]), 8);
  LayoutNode night = embed(sub.night, m::node::nightView, {0, 0});
  night.visible = false;
  night.opacity = 0;
  addChild(doc.root, night, 9);
  addChild(doc.root, embed(sub.popUp, m::node::popUp, kPopUpTip), 9);
  LayoutNode hand = embed(sub.hand, m::node::hand, girlMouth());
  hand.visible = false;
  addChild(doc.root, hand, 10);
  LayoutNode stars = LayoutNode::particle(m::node::completion, m::file::completion);
  stars.position = {480, 180};
  addChild(doc.root, stars, 10);
  LayoutNode flowers = LayoutNode::particle(m::node::lastFlower, m::file::lastFlower);
  flowers.position = {480, 680};
  addChild(doc.root, flowers, 10);
  doc.timeline = mainTimeline();
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace assets::bedtime
