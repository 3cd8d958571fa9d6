// "CookingScene.csb", the main layout of activity 8, with every sub-layout the scene runs a
// timeline of, and the activity's two particle files.
//
// The main timeline drives what lies over both views: the knife and the pepper it cuts (the
// pepper's pictures and its top, on the board in the kitchen), and the move from the kitchen
// to the table. Cut k starts at the frame the scene replays it from, with the knife where its
// hint leaves it; the hints loop after the story, where nothing else is keyed. The kitchen
// and the table keep their own timelines (SoupMaking.cpp, Eating.cpp).

#include "assets/builders/HintHand.h"
#include "assets/builders/Particles.h"
#include "assets/cooking/Cooking.h"
#include "assets/shared/LunchGirls.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::cooking {
namespace {

namespace node = m::node;
namespace clip = m::clip;

constexpr int kCutFrames = 150;
constexpr int kTopOut = 400, kKnifeOut = 820, kMove = 900;
constexpr int kKnifeHints = 1000, kHintFrames = 40;
constexpr Vec2 kTableAway{1440, 320}, kKitchenAway{-480, 320}, kOnScreen{480, 320};

const std::string kPepperPath =
    std::string(node::soupBg) + "/" + node::items[0] + "/" + node::pepper;
const std::string kTopPath =
    std::string(node::soupBg) + "/" + node::items[0] + "/" + node::pepperTop;

Vec2 knifeReady(int cut) {
  return {kKnifeCutX[cut], kKnifeReadyY};
}

// Where the knife strikes on chop j of cut k: the first two cuts in one place, the last two
// across the pepper.
float chopX(int cut, int j) {
  if (cut < 2) return kKnifeCutX[cut];
  return kKnifeCutX[cut] + static_cast<float>(j) * (cut == 2 ? 30.f : 24.f);
}

void cutting(TimelineBuilder& tl, int cut) {
  const int f = m::frame::cutting[cut];
  const Vec2 ready = knifeReady(cut);
  tl.position(node::knife, f, ready);
  tl.rotation(node::knife, f, 0);
  tl.position(node::knife, f + 20, ready + Vec2{0, 16}, KeyEase::QuadIn);
  for (int j = 0; j < 4; ++j) {
    const int strike = f + 42 + j * 30;
    tl.position(node::knife, strike, {chopX(cut, j), kKnifeDownY}, KeyEase::QuadOut);
    tl.rotation(node::knife, strike, -4);
    tl.position(node::knife, strike + 16, {chopX(cut, j) + 6, kKnifeDownY + 50}, KeyEase::QuadIn);
    tl.rotation(node::knife, strike + 16, 4);
  }
  const Vec2 next = knifeReady(std::min(cut + 1, m::kCuts - 1));
  tl.position(node::knife, f + kCutFrames, next, KeyEase::Hold);
  tl.rotation(node::knife, f + kCutFrames, 0, KeyEase::Hold);
  // The pepper is cut a step further at the first strike.
  tl.picture(kPepperPath, f + 42, kScenes + "/pepper" + std::to_string(cut + 1) + ".png");
  tl.clip(clip::Cutting[cut], f, f + kCutFrames);
}

void pepperTop(TimelineBuilder& tl) {
  // Cut off by the first cut, it falls aside; after the second it is thrown out.
  const int f = m::frame::cutting[0] + 42;
  const Vec2 on = kPepperOnBoard + Vec2{-52, 0}, aside = kPepperOnBoard + Vec2{-72, -6};
  tl.shown(kTopPath, 0, false);
  tl.shown(kTopPath, f, true);
  tl.position(kTopPath, 0, on, KeyEase::Hold);
  tl.position(kTopPath, f, on, KeyEase::BounceOut);
  tl.position(kTopPath, f + 20, aside, KeyEase::Hold);
  tl.rotation(kTopPath, 0, 0, KeyEase::Hold);
  tl.rotation(kTopPath, f, 0);
  tl.rotation(kTopPath, f + 20, -14, KeyEase::Hold);
  tl.opacity(kTopPath, 0, 255, KeyEase::Hold);
  tl.position(kTopPath, kTopOut, aside, KeyEase::QuadOut);
  tl.position(kTopPath, kTopOut + 26, aside + Vec2{-60, 120}, KeyEase::QuadIn);
  tl.position(kTopPath, kTopOut + 56, aside + Vec2{-150, 40});
  tl.rotation(kTopPath, kTopOut, -14);
  tl.rotation(kTopPath, kTopOut + 56, -300);
  tl.opacity(kTopPath, kTopOut + 30, 255);
  tl.opacity(kTopPath, kTopOut + 56, 0);
  tl.shown(kTopPath, kTopOut + 58, false);
  tl.clip(clip::CapsiumOut, kTopOut, kTopOut + 60);
}

void knifeHints(TimelineBuilder& tl) {
  // Before each cut the knife bobs over the pepper where it will strike.
  tl.position(node::knife, 0, knifeReady(0), KeyEase::Hold);
  tl.rotation(node::knife, 0, 0, KeyEase::Hold);
  for (int cut = 0; cut < m::kCuts; ++cut) {
    const int f = kKnifeHints + cut * (kHintFrames + 10), last = f + kHintFrames;
    const Vec2 ready = knifeReady(cut);
    tl.position(node::knife, f, ready);
    tl.position(node::knife, f + 20, ready + Vec2{0, 18});
    tl.position(node::knife, last, ready, KeyEase::Hold);
    tl.rotation(node::knife, f, 0);
    tl.rotation(node::knife, f + 20, -6);
    tl.rotation(node::knife, last, 0, KeyEase::Hold);
    tl.clip(clip::KniefAni[cut], f, last);
  }
}

void knifeGoes(TimelineBuilder& tl) {
  const int f = kKnifeOut;
  const Vec2 ready = knifeReady(m::kCuts - 1);
  tl.position(node::knife, f, ready, KeyEase::QuadOut);
  tl.position(node::knife, f + 20, ready + Vec2{70, 40}, KeyEase::QuadIn);
  tl.position(node::knife, f + 60, {1160, 390}, KeyEase::Hold);
  tl.rotation(node::knife, f, 0);
  tl.rotation(node::knife, f + 20, -25);
  tl.rotation(node::knife, f + 60, -25, KeyEase::Hold);
  tl.clip(clip::KniefOut, f, f + 60);
}

void viewMoves(TimelineBuilder& tl) {
  // The kitchen slides away to the left with the mother, the table comes in from the right.
  const int f = kMove, last = f + 90;
  auto slide = [&](const char* path, Vec2 from, Vec2 to) {
    tl.position(path, 0, from, KeyEase::Hold);
    tl.position(path, f, from, KeyEase::SineInOut);
    tl.position(path, last, to, KeyEase::Hold);
  };
  slide(node::soupBg, kOnScreen, kKitchenAway);
  slide(node::eatingBg, kTableAway, kOnScreen);
  slide(node::mommy, kMommyFeet, kMommyFeet - Vec2{960, 0});
  tl.clip(clip::MoveBg, f, last);
}

// --- particles

ParticleSpec shineStar() {
  // Golden stars and twinkles bursting from the pepper as it is cut, and from the pot as it
  // cooks.
  ParticleSpec s;
  s.texture = "star.png";
  s.maxParticles = 60;
  s.duration = 0.7;
  s.angle = 90;
  s.angleVariance = 70;
  s.speed = 230;
  s.speedVariance = 80;
  s.gravityY = -260;
  s.sourceVarianceX = 50;
  s.sourceVarianceY = 20;
  s.life = 1.1;
  s.lifeVariance = 0.3;
  s.startSize = 38;
  s.startSizeVariance = 12;
  s.finishSize = 12;
  s.rotationEnd = 240;
  s.startColor = {1.0, 0.85, 0.25, 1.0};
  s.startColorVariance = {0.0, 0.15, 0.3, 0.0};
  s.finishColor = {1.0, 0.7, 0.2, 0.0};
  return s;
}

ParticleSpec complation() {
  // Stars and hearts rising over the table and falling back.
  ParticleSpec s = closingShower({1.0, 0.6, 0.4, 1.0}, {0.0, 0.3, 0.5, 0.0});
  s.maxParticles = 160;
  s.life = 2.3;
  return s;
}

LayoutNode scaled(LayoutNode n, float scale) {
  n.scaleX = n.scaleY = scale;
  return n;
}

TB_RECIPE("cooking/particles", 1, [](assetgen::AssetTree& out) {
  writeParticle(out, "particles/cookingShineStar.plist", shineStar());
  writeParticle(out, "particles/cookingComplation.plist", complation());
});

TB_RECIPE("cooking/layouts", 3, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  const LayoutDocument mommy = mommyLayout(pics);
  const LayoutDocument bubble = bubbleLayout(pics);
  const LayoutDocument kitchen = kitchenLayout(pics);
  PictureStore diners(out, false);  // the shared lunch girls: written there
  const LayoutDocument girls[m::kDiners] = {lunchGirlLayout(diners, 0), lunchGirlLayout(diners, 1),
                                            lunchGirlLayout(diners, 2)};
  const LayoutDocument dining = diningLayout(pics, girls);
  PictureStore shared(out, false);  // the hand's pictures come with the shared hands
  const LayoutDocument hand = hintHand(shared, node::hand, handAni2Spec());
  writeSceneLayout(out, m::file::mommy, mommy);
  writeSceneLayout(out, m::file::popUp, bubble);
  writeSceneLayout(out, m::file::soup, kitchen);
  writeSceneLayout(out, m::file::eating, dining);

  LayoutDocument doc;
  doc.root = sceneRoot("CookingScene");
  addChild(doc.root, embed(kitchen, node::soupBg, kOnScreen), 0);
  addChild(doc.root, embed(dining, node::eatingBg, kTableAway), 0);
  addChild(doc.root, scaled(embed(mommy, node::mommy, kMommyFeet), kMommyScale), 1);
  LayoutNode knife = buttonOf(node::knife, knifePicture(pics), knifeReady(0));
  knife.anchor = {80.f / 240.f, 12.f / 84.f};  // the middle of the blade's edge
  addChild(doc.root, knife, 2);
  addChild(doc.root, embed(bubble, node::popUp, kMommyBubbleTip), 3);
  LayoutNode shine = LayoutNode::particle(node::shineStar, "particles/cookingShineStar.plist");
  shine.position = kBoardAt + Vec2{0, 30};
  addChild(doc.root, shine, 4);
  LayoutNode shower = LayoutNode::particle(node::completion, "particles/cookingComplation.plist");
  shower.position = {480, 260};
  addChild(doc.root, shower, 4);
  addChild(doc.root, embed(hand, node::hand, kPotCentre), 5);

  TimelineBuilder tl;
  knifeHints(tl);
  for (int cut = 0; cut < m::kCuts; ++cut) cutting(tl, cut);
  tl.picture(kPepperPath, 0, kScenes + "/pepper0.png");
  pepperTop(tl);
  knifeGoes(tl);
  viewMoves(tl);
  doc.timeline = tl.build();
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace
}  // namespace assets::cooking
