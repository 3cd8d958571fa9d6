// "GettingReady.csb", the main layout of activity 3, with every sub-layout the scene runs a
// timeline of, the snapshot card, and the activity's two particle files.
//
// The main timeline brings each stage in and out, in the order they are played, so that the
// frames at which the scene replays a clip (70, 360, 600, 840) and pauses the timeline (1170)
// show the room exactly as it is at that moment:
//   1..61 btnAni0 | 70 GlassBgShow | 140 ButtonGridRemove (the glasses grid) | 205 GlassesMove
//   250 GlassesGridRemove | 300 btnAni1 | 360 ButtonGridRemove1 (dresses) | 430 DressMove
//   480 DressGridRemove | 540 btnAni2 | 600 ButtonGridRemove2 (shoes) | 670 ShoesMove
//   720 ShoesGridRemove | 780 btnAni3 | 840 TailBgShow | 920 CombWorking | 1170 btnAni4
//   1220 PerfumeApply
// The step buttons still to come wait pale; a used one stays a little faded.

#include "assets/builders/HintHand.h"
#include "assets/builders/ItemGrid.h"
#include "assets/builders/Motions.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Particles.h"
#include "assets/gettingready/GettingReady.h"
#include "assets/shared/FlowerPot.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::gettingready {
namespace {

using namespace palette;

struct SubLayouts {
  LayoutDocument flower, girl, mommy, glasses, tail, perfume, hand, indicator, card;
};

constexpr int kBtnFirst[5] = {1, 300, 540, 780, 1170};
constexpr int kBtnUsed[4] = {m::frame::glassBgShow, m::frame::dressGrid, m::frame::shoesGrid,
                             m::frame::tailBgShow};

void stepButtons(TimelineBuilder& tl) {
  for (int i = 0; i < 5; ++i) {
    const std::string b = m::node::stepButtons[i];
    tl.opacity(b, 0, i == 0 ? 255.f : 120.f, KeyEase::Hold);
    tl.opacity(b, kBtnFirst[i], 255, KeyEase::Hold);
    pulse(tl, b, kBtnFirst[i], kBtnFirst[i] + 40, 1.18f);
    tl.clip(m::clip::stepButtonCalls[i], kBtnFirst[i], kBtnFirst[i] + 40);
    if (i < 4) {
      tl.opacity(b, kBtnUsed[i], 255);
      tl.opacity(b, kBtnUsed[i] + 10, 150, KeyEase::Hold);
    }
  }
  // The spray waits on the table, pulsing with the perfume, from its turn on.
  tl.shown(m::node::perfume, 0, false);
  tl.shown(m::node::perfume, kBtnFirst[4], true);
  pulse(tl, m::node::perfume, kBtnFirst[4], kBtnFirst[4] + 40, 1.07f);
}

// The boards come in from the right, the grids up from below.
constexpr Slide kBoardSlide{kBoardAway, {0, 0}, {-14, 0}, 12};
constexpr Slide kGridSlide{kGridAway, kGridIn, {0, 12}, 8};

// A chosen picture flies from the grid to where it goes on the girl, at the size she wears
// it, and disappears there as her own part takes it on.
void flight(TimelineBuilder& tl, const std::string& node, int first, int last, Vec2 to,
            float fromScale) {
  fly(tl, node, first, last, {kGridIn + Vec2{0, 20}, fromScale, to, kGirlScale});
}

void glassesStage(TimelineBuilder& tl) {
  const std::string board = m::node::glassesBoard, grid = m::node::glassesGrid;
  slideIn(tl, board, kBoardSlide, m::frame::glassBgShow, 122);
  tl.clip(m::clip::GlassBgShow, m::frame::glassBgShow, 122);
  slideOut(tl, board, kBoardSlide, 140, 166);
  slideIn(tl, grid, kGridSlide, 148, 190);
  tl.clip(m::clip::ButtonGridRemove, 140, 190);
  flight(tl, m::node::glassesMoving, 205, 245, girlFace(), 1.8f);
  tl.clip(m::clip::GlassesMove, 205, 245);
  slideOut(tl, grid, kGridSlide, 250, 282);
  tl.clip(m::clip::GlassesGridRemove, 250, 282);
}

void dressAndShoesStages(TimelineBuilder& tl) {
  slideIn(tl, m::node::coatGrid, kGridSlide, m::frame::dressGrid + 2, 410);
  tl.clip(m::clip::ButtonGridRemove1, m::frame::dressGrid, 410);
  flight(tl, m::node::dressMoving, 430, 470, girlBody(), 1.9f);
  tl.clip(m::clip::DressMove, 430, 470);
  slideOut(tl, m::node::coatGrid, kGridSlide, 480, 512);
  tl.clip(m::clip::DressGridRemove, 480, 512);
  slideIn(tl, m::node::shoesGrid, kGridSlide, m::frame::shoesGrid + 2, 650);
  tl.clip(m::clip::ButtonGridRemove2, m::frame::shoesGrid, 650);
  flight(tl, m::node::shoesMoving, 670, 710, girlFeetCentre(), 2.2f);
  tl.clip(m::clip::ShoesMove, 670, 710);
  slideOut(tl, m::node::shoesGrid, kGridSlide, 720, 752);
  tl.clip(m::clip::ShoesGridRemove, 720, 752);
}

void hairStage(TimelineBuilder& tl) {
  const std::string board = m::node::tailBoard;
  slideIn(tl, board, kBoardSlide, m::frame::tailBgShow + 2, 896);
  tl.clip(m::clip::TailBgShow, m::frame::tailBgShow, 896);
  // The board goes; the comb works through her hair, the right side, the left, the top, and
  // the bed-head tufts smooth away.
  slideOut(tl, board, kBoardSlide, 920, 944);
  const Vec2 head = girlFace() + Vec2{0, 6};
  const Vec2 right = head + Vec2{72, 54}, rightLow = head + Vec2{82, -46};
  const Vec2 left = head + Vec2{-72, 54}, leftLow = head + Vec2{-82, -46};
  const Vec2 top = head + Vec2{0, 96}, topLow = head + Vec2{0, 54};
  struct Key {
    int frame;
    Vec2 at;
    float turn;
  };
  const Key path[] = {{950, head + Vec2{60, 130}, -15},
                      {964, right, -15},
                      {988, rightLow, -15},
                      {1000, right, -15},
                      {1024, rightLow, -15},
                      {1040, left, 15},
                      {1064, leftLow, 15},
                      {1076, left, 15},
                      {1100, leftLow, 15},
                      {1116, top, 0},
                      {1134, topLow, 0},
                      {1152, top + Vec2{20, 60}, 0}};
  tl.shown("Comb", 0, false);
  tl.shown("Comb", 950, true);
  tl.shown("Comb", 1154, false);
  tl.scale("Comb", 0, 0.9f, KeyEase::Hold);
  tl.position("Comb", 0, path[0].at, KeyEase::Hold);
  for (const Key& k : path) {
    tl.position("Comb", k.frame, k.at, KeyEase::QuadInOut);
    tl.rotation("Comb", k.frame, k.turn, KeyEase::QuadInOut);
  }
  tl.opacity("Comb", 950, 0);
  tl.opacity("Comb", 960, 255, KeyEase::Hold);
  const std::string tufts = std::string(m::node::girl) + "/Main/BodyBone/faceBone/HairBone/Messy";
  tl.opacity(tufts, 0, 255, KeyEase::Hold);
  tl.opacity(tufts, 964, 255);
  tl.opacity(tufts, 1100, 0, KeyEase::Hold);
  tl.clip(m::clip::CombWorking, 920, 1160);
}

void perfumeStage(TimelineBuilder& tl) {
  // The scent rises round the girl in a pink cloud of hearts.
  const int a = 1220, b = 1400;
  tl.opacity("Mist", 0, 0, KeyEase::Hold);
  tl.opacity("Mist", a, 0);
  tl.opacity("Mist", a + 18, 255, KeyEase::Hold);
  tl.opacity("Mist", b - 34, 255);
  tl.opacity("Mist", b, 0, KeyEase::Hold);
  tl.scale("Mist/Cloud", a, 0.7f);
  tl.scale("Mist/Cloud", b, 1.5f);
  for (int i = 0; i < 6; ++i) {
    const std::string heart = "Mist/Heart" + std::to_string(i + 1);
    const Vec2 base{-90.f + i * 36.f, -60.f + (i % 2) * 50.f};
    const float sway = i % 2 ? 16.f : -16.f;
    tl.position(heart, a, base, KeyEase::SineInOut);
    tl.position(heart, a + 60, base + Vec2{sway, 40});
    tl.position(heart, a + 120, base + Vec2{-sway, 90});
    tl.position(heart, b, base + Vec2{sway, 140}, KeyEase::Hold);
    tl.scale(heart, a, 0.4f);
    tl.scale(heart, a + 40, 1.1f);
    tl.scale(heart, b, 0.9f, KeyEase::Hold);
  }
  tl.clip(m::clip::PerfumeApply, a, b);
}

TimelineData mainTimeline() {
  TimelineBuilder tl;
  stepButtons(tl);
  glassesStage(tl);
  dressAndShoesStages(tl);
  hairStage(tl);
  perfumeStage(tl);
  return tl.build();
}

SubLayouts makeSubLayouts(assetgen::AssetTree& out, PictureStore& pics, Doll& girl) {
  // The flower pot is the shared one: its pictures are made there.
  PictureStore shared(out, false);
  SubLayouts s{flowerPotLayout(shared),
               girlLayout(pics, girl),
               mommyLayout(pics),
               glassesLayout(pics),
               tailLayout(pics),
               perfumeLayout(pics),
               hintHand(shared, m::node::hand, handAni1Spec()),
               handIndicatorLayout(pics),
               snapShotLayout(pics)};
  writeSceneLayout(out, m::file::girl, s.girl);
  writeSceneLayout(out, m::file::mommy, s.mommy);
  writeSceneLayout(out, m::file::glasses, s.glasses);
  writeSceneLayout(out, m::file::tail, s.tail);
  writeSceneLayout(out, m::file::perfume, s.perfume);
  writeSceneLayout(out, m::file::handIndicator, s.indicator);
  writeSceneLayout(out, m::file::snapShot, s.card);
  return s;
}

LayoutNode grid(PictureStore& pics, const char* name, const char* stem, const std::string& folder,
                const Rgba& colour, std::vector<assetgen::Image> items) {
  LayoutNode g =
      itemGrid(pics, ItemGridSpec{name, stem, kScenes + "/" + folder, colour}, std::move(items));
  g.position = kGridAway;
  g.scaleX = g.scaleY = kGridScale;
  return g;
}

LayoutNode mover(PictureStore& pics, const char* name, const std::string& texture) {
  const assetgen::Image* pic = pics.find(texture);
  if (!pic) throw assetgen::RecipeError("getting ready: " + texture + " is made after its use");
  LayoutNode n = spriteOf(name, Picture{texture, pic->width(), pic->height()}, kGridIn);
  n.visible = false;
  return n;
}

ParticleSpec tailSparkle() {
  // Stars bursting round her new braids.
  ParticleSpec s;
  s.texture = "star.png";
  s.maxParticles = 50;
  s.duration = 1.2;
  s.speed = 150;
  s.speedVariance = 50;
  s.gravityY = -60;
  s.sourceVarianceX = 90;
  s.sourceVarianceY = 50;
  s.life = 1.1;
  s.lifeVariance = 0.3;
  s.startSize = 26;
  s.startSizeVariance = 8;
  s.finishSize = 8;
  s.startColor = {1.0, 0.85, 0.4, 1.0};
  s.startColorVariance = {0.0, 0.15, 0.4, 0.0};
  s.finishColor = {1.0, 0.6, 0.9, 0.0};
  s.additive = true;
  return s;
}

ParticleSpec complation() {
  // The closing shower: coloured stars rising over the room and falling back.
  return closingShower({1.0, 0.6, 0.8, 1.0}, {0.0, 0.4, 0.2, 0.0});
}

TB_RECIPE("gettingready/particles", 1, [](assetgen::AssetTree& out) {
  writeParticle(out, m::file::tailParticle, tailSparkle());
  writeParticle(out, m::file::completion, complation());
});

TB_RECIPE("gettingready/layouts", 4, [](assetgen::AssetTree& out) {
  // The sleeves come from activity 1's coats, picked by number as each dress goes on.
  for (const char* folder : m::texture::arms)
    out.alsoShownIn("scenes/" + std::string(folder), "GettingReady");
  PictureStore pics(out);
  Doll girl = makeGirl(pics);
  writeDressUp(pics, girl);
  // Her arms lie on the sleeves' page, so that a frame draws arms and sleeves in one go.
  for (const std::string& picture : girl.armPictures()) out.alsoShownIn(picture, "FirstSchool");
  const SubLayouts sub = makeSubLayouts(out, pics, girl);

  LayoutDocument doc;
  doc.root = sceneRoot("GettingReady");
  addChild(doc.root, spriteOf("Room", roomPicture(pics), {0, 0}, {0, 0}), 0);
  addChild(doc.root, embed(sub.flower, m::node::flower, kFlowersAt), 1);
  addChild(doc.root, embed(sub.perfume, m::node::perfume, kSprayAt), 1);
  LayoutNode mommy = embed(sub.mommy, m::node::mommy, kMommyFeet);
  mommy.scaleX = mommy.scaleY = kMommyScale;
  addChild(doc.root, mommy, 2);
  LayoutNode girlNode = embed(sub.girl, m::node::girl, kGirlFeet);
  girlNode.scaleX = girlNode.scaleY = kGirlScale;
  addChild(doc.root, girlNode, 3);
  const Vec2 dummies[3] = {girlFace(), girlBody(), girlFeetCentre()};
  for (int i = 0; i < 3; ++i) {
    LayoutNode d = LayoutNode::group(m::node::dummies[i]);
    d.position = dummies[i];
    addChild(doc.root, d, 3);
  }
  addChild(doc.root, combNode(pics), 4);
  addChild(doc.root, mistNode(pics), 4);
  for (int i = 0; i < 5; ++i) addChild(doc.root, stepButton(pics, i), 5);
  addChild(doc.root, embed(sub.glasses, m::node::glassesBoard, kBoardAway), 6);
  addChild(doc.root, embed(sub.tail, m::node::tailBoard, kBoardAway), 6);
  addChild(
      doc.root,
      grid(pics, m::node::glassesGrid, m::node::glassesItem, "glassesGrid", kBlue, glassesItems()),
      7);
  addChild(
      doc.root,
      grid(pics, m::node::coatGrid, m::node::dressItem, "dressGrid", kPink, dressItems(girl, pics)),
      7);
  addChild(doc.root,
           grid(pics, m::node::shoesGrid, m::node::shoesItem, "shoesGrid", kOrange,
                shoesItems(girl, pics)),
           7);
  addChild(doc.root, mover(pics, m::node::glassesMoving, kDressUp + "/glasses/1.png"), 8);
  addChild(doc.root, mover(pics, m::node::dressMoving, kDressUp + "/Dresses/1.png"), 8);
  addChild(doc.root, mover(pics, m::node::shoesMoving, kDressUp + "/shoes/1.png"), 8);
  LayoutNode hand = embed(sub.hand, m::node::hand, kTailAt + Vec2{-55, 132});
  hand.visible = false;
  addChild(doc.root, hand, 9);
  LayoutNode indicator = embed(sub.indicator, m::node::handIndicator, m::place::perfumeHome);
  indicator.visible = false;
  addChild(doc.root, indicator, 9);
  LayoutNode sparkle = LayoutNode::particle(m::node::tailParticle, m::file::tailParticle);
  sparkle.position = girlFace() + Vec2{0, 30};
  addChild(doc.root, sparkle, 10);
  LayoutNode stars = LayoutNode::particle(m::node::completion, m::file::completion);
  stars.position = {480, 180};
  addChild(doc.root, stars, 10);
  doc.timeline = mainTimeline();
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace
}  // namespace assets::gettingready
