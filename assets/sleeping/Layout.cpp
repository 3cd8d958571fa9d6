// "SleepingScene.csb", the main layout of activity 9, with every sub-layout the scene runs a
// timeline of, and the activity's three particle files.
//
// The main timeline brings each stage in and out in the order they are played, so that the
// frames at which the scene replays a clip or pauses (70, 220, 340, 640, 810) show the room
// exactly as it is at that moment:
//   1..61 btnAni0 | 70 MobileBgCome | 150 MobilePopUpCome | 194 MobilePopOut | 220 (the puff)
//   225 btnAni1 | 280 btnAni2 | 340 CoatGridCome | 400 CoatMove | 450 CoatGridRemove
//   560 btnAni3 | 640 CapGridCome | 694 CapMove | 736 CapGridRemove | 768 btnAni4
//   810 MusiceBgCome
// A stage button still to come waits pale; it lights up in the clip before its hint (so the
// hint, which keys only its scale, finds it lit), and a used one stays a little faded.

#include "assets/builders/HintHand.h"
#include "assets/builders/ItemGrid.h"
#include "assets/builders/Motions.h"
#include "assets/builders/NightWear.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Particles.h"
#include "assets/shared/FlowerPot.h"
#include "assets/sleeping/Sleeping.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::sleeping {
namespace {

using namespace palette;

struct SubLayouts {
  LayoutDocument flower, girl, mommy, mobilePop, phone, shine, music, hand, puffHand, musicHand;
};

// --- the stage buttons: their hints, when each lights up and when it is used
constexpr int kHintFirst[5] = {1, 225, 280, 560, 768};
constexpr int kLit[5] = {0, 200, 280, 560, 768};
constexpr int kUsed[5] = {80, 280, 350, 650, 820};

void stageButtons(TimelineBuilder& tl) {
  for (int i = 0; i < 5; ++i) {
    const std::string b = m::node::stageButtons[i];
    if (i > 0) tl.opacity(b, 0, 120, KeyEase::Hold);
    tl.opacity(b, kLit[i], 255, KeyEase::Hold);
    if (i == 1) {
      // The puff is done while no clip runs on this timeline: it fades where the next hint
      // starts, at once, so that hint's loop finds it faded.
      tl.opacity(b, kUsed[i], 150, KeyEase::Hold);
    } else {
      tl.opacity(b, kUsed[i], 255);
      tl.opacity(b, kUsed[i] + 10, 150, KeyEase::Hold);
    }
    pulse(tl, b, kHintFirst[i], kHintFirst[i] + 40, 1.18f);
    tl.clip(m::clip::stageButtonCalls[i], kHintFirst[i], kHintFirst[i] + 40);
  }
}

// The grids come up from below, the phone in from the right, the music box up from below.
constexpr Slide kGridSlide{kGridAway, kGridIn, {0, 12}, 8};
constexpr Slide kPhoneSlide{kPhoneAway, kPhoneIn, {-14, 0}, 12};
constexpr Slide kMusicSlide{kMusicAway, kMusicIn, {0, 14}, 10};

// --- the phone: in from the right, to her ear while she talks, away again
void phoneStage(TimelineBuilder& tl) {
  const std::string phone = m::node::phone, pop = std::string(m::node::mobilePop) + "/Pop";
  slideIn(tl, phone, kPhoneSlide, m::frame::stageButtons[0] + 2, 146);
  tl.clip(m::clip::MobileBgCome, m::frame::stageButtons[0], 146);
  // She puts it to her ear; her friend pops up in the bubble.
  tl.position(phone, 150, kPhoneIn, KeyEase::QuadInOut);
  tl.position(phone, 176, girlEar(), KeyEase::Hold);
  tl.scale(phone, 150, 1.0f, KeyEase::QuadInOut);
  tl.scale(phone, 176, 0.3f, KeyEase::Hold);
  tl.rotation(phone, 150, 0, KeyEase::QuadInOut);
  tl.rotation(phone, 176, -16, KeyEase::Hold);
  tl.shown(pop, 0, false);
  tl.shown(pop, 160, true);
  tl.scale(pop, 0, 0, KeyEase::Hold);
  tl.scale(pop, 160, 0, KeyEase::QuadOut);
  tl.scale(pop, 180, 1.08f);
  tl.scale(pop, 188, 1.0f, KeyEase::Hold);
  tl.clip(m::clip::MobilePopUpCome, 150, 190);
  // Good night said, both go.
  tl.scale(pop, 194, 1.0f, KeyEase::QuadIn);
  tl.scale(pop, 208, 0, KeyEase::Hold);
  tl.shown(pop, 208, false);
  tl.opacity(phone, 0, 255, KeyEase::Hold);
  tl.opacity(phone, 194, 255);
  tl.opacity(phone, 212, 0, KeyEase::Hold);
  tl.position(phone, 214, kPhoneAway, KeyEase::Hold);
  tl.clip(m::clip::MobilePopOut, 194, 216);
}

// A chosen picture flies from the grid onto its bone, at the size she wears it, and vanishes
// there as her own part takes it on.
void flight(TimelineBuilder& tl, const std::string& node, int first, int last, Vec2 to,
            float fromScale) {
  fly(tl, node, first, last, {kGridIn + Vec2{0, 20}, fromScale, to, kGirlScale});
}

void gridStages(TimelineBuilder& tl) {
  slideIn(tl, m::node::dressGrid, kGridSlide, m::frame::stageButtons[2] + 2, 392);
  tl.clip(m::clip::CoatGridCome, m::frame::stageButtons[2], 392);
  flight(tl, m::node::dressMove, 400, 438, girlWaist(), 0.7f);
  tl.clip(m::clip::CoatMove, 400, 438);
  slideOut(tl, m::node::dressGrid, kGridSlide, 450, 486);
  tl.clip(m::clip::CoatGridRemove, 450, 490);
  slideIn(tl, m::node::capGrid, kGridSlide, m::frame::stageButtons[3] + 2, 690);
  tl.clip(m::clip::CapGridCome, m::frame::stageButtons[3], 690);
  flight(tl, m::node::capMove, 694, 732, girlHead(), 0.6f);
  tl.clip(m::clip::CapMove, 694, 732);
  slideOut(tl, m::node::capGrid, kGridSlide, 736, 764);
  tl.clip(m::clip::CapGridRemove, 736, 766);
}

void musicStage(TimelineBuilder& tl) {
  const std::string box = m::node::music;
  const int from = m::frame::stageButtons[4];
  slideIn(tl, box, kMusicSlide, from + 2, 886);
  tl.clip(m::clip::MusiceBgCome, from, 886);
}

TimelineData mainTimeline() {
  TimelineBuilder tl;
  stageButtons(tl);
  phoneStage(tl);
  gridStages(tl);
  musicStage(tl);
  return tl.build();
}

SubLayouts makeSubLayouts(assetgen::AssetTree& out, PictureStore& pics) {
  // The flower pot and the hand's pictures are the shared recipes': made there.
  PictureStore shared(out, false);
  SubLayouts s{flowerPotLayout(shared), girlLayout(pics),
               mommyLayout(pics),       mobilePopLayout(pics),
               phoneLayout(pics),       shineLayout(pics),
               musicBoxLayout(pics),    hintHand(shared, m::node::hand, handAni2Spec()),
               puffHandLayout(shared),  musicHandLayout(shared)};
  writeSceneLayout(out, m::file::girl, s.girl);
  writeSceneLayout(out, m::file::mommy, s.mommy);
  writeSceneLayout(out, m::file::mobilePop, s.mobilePop);
  writeSceneLayout(out, m::file::phone, s.phone);
  writeSceneLayout(out, m::file::shine, s.shine);
  writeSceneLayout(out, m::file::music, s.music);
  writeSceneLayout(out, m::file::btnHand, s.puffHand);
  writeSceneLayout(out, m::file::sleepHand, s.musicHand);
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

// The picture that flies from a grid to the girl: the night wear's first, placed by its bone.
LayoutNode mover(const char* name, const char* folder, const assetgen::Image& first, Vec2 anchor) {
  const Picture p{std::string("Armatures/") + folder + "1.png", first.width(), first.height()};
  LayoutNode n = spriteOf(name, p, kGridIn, anchor);
  n.visible = false;
  return n;
}

LayoutNode particleAt(const char* name, const char* file, Vec2 at) {
  LayoutNode p = LayoutNode::particle(name, file);
  p.position = at;
  return p;
}

ParticleSpec complation() {
  // The closing shower: yellow and sky-blue stars rising over the room and drifting down.
  ParticleSpec s =
      closingShower({1.0, 0.9, 0.45, 1.0}, {0.0, 0.1, 0.5, 0.0}, {0.7, 0.85, 1.0, 0.2});
  s.maxParticles = 160;
  s.speed = 400;
  s.speedVariance = 110;
  s.gravityY = -340;
  return s;
}

ParticleSpec sparkleBurst(double spread, const ParticleColor& colour) {
  // Twinkles bursting round what she has just put on.
  ParticleSpec s;
  s.texture = "sparkle.png";
  s.maxParticles = 40;
  s.duration = 0.9;
  s.speed = 120;
  s.speedVariance = 40;
  s.sourceVarianceX = spread;
  s.sourceVarianceY = spread * 0.7;
  s.life = 0.9;
  s.lifeVariance = 0.3;
  s.startSize = 28;
  s.startSizeVariance = 8;
  s.finishSize = 6;
  s.rotationEnd = 180;
  s.startColor = colour;
  s.startColorVariance = {0.0, 0.1, 0.1, 0.0};
  s.finishColor = {1.0, 1.0, 1.0, 0.0};
  s.additive = true;
  return s;
}

TB_RECIPE("sleeping/particles", 1, [](assetgen::AssetTree& out) {
  writeParticle(out, m::file::completion, complation());
  writeParticle(out, m::file::shineStar, sparkleBurst(70, {1.0, 0.85, 0.95, 1.0}));
  writeParticle(out, m::file::capStar, sparkleBurst(45, {1.0, 0.95, 0.5, 1.0}));
});

TB_RECIPE("sleeping/layouts", 4, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  const SubLayouts sub = makeSubLayouts(out, pics);

  LayoutDocument doc;
  doc.root = sceneRoot("SleepingScene");
  addChild(doc.root, spriteOf("Room", roomPicture(pics), {0, 0}, {0, 0}), 0);
  addChild(doc.root, embed(sub.flower, m::node::flower, kFlowersAt), 1);
  LayoutNode mommy = embed(sub.mommy, m::node::mommy, kMommyFeet);
  mommy.scaleX = mommy.scaleY = kMommyScale;
  addChild(doc.root, mommy, 2);
  LayoutNode girlNode = embed(sub.girl, m::node::girl, kGirlFeet);
  girlNode.scaleX = girlNode.scaleY = kGirlScale;
  addChild(doc.root, girlNode, 3);
  addChild(doc.root, faceMaskNode(pics), 4);
  addChild(doc.root, embed(sub.shine, m::node::shine, girlHead()), 4);
  for (int i = 0; i < 5; ++i) addChild(doc.root, stageButton(pics, i), 5);
  addChild(doc.root, particleAt(m::node::shineStar, m::file::shineStar, girlWaist() + Vec2{0, 40}),
           5);
  addChild(doc.root, particleAt(m::node::capStar, m::file::capStar, girlHead() + Vec2{0, 50}), 5);
  addChild(doc.root, embed(sub.phone, m::node::phone, kPhoneAway), 6);
  addChild(doc.root, embed(sub.mobilePop, m::node::mobilePop, kPopAt), 6);
  addChild(doc.root, embed(sub.music, m::node::music, kMusicAway), 6);
  std::vector<assetgen::Image> dresses, caps;
  for (int n = 1; n <= manifest::nightwear::kChoices; ++n) {
    dresses.push_back(nightDressItem(n));
    caps.push_back(nightCapItem(n));
  }
  addChild(
      doc.root,
      grid(pics, m::node::dressGrid, m::node::dressItem, "dressGrid", kPink, std::move(dresses)),
      7);
  addChild(doc.root,
           grid(pics, m::node::capGrid, m::node::capItem, "capGrid", kPurple, std::move(caps)), 7);
  addChild(doc.root,
           mover(m::node::dressMove, m::texture::dresses, nightDressPicture(1), nightDressAnchor()),
           8);
  addChild(doc.root,
           mover(m::node::capMove, m::texture::caps, nightCapPicture(1), nightCapAnchor()), 8);
  // The hands: on the first phone key, on the puff, on the music box's first key.
  LayoutNode hand = embed(sub.hand, m::node::hand, kPhoneIn - Vec2{150, 215} + Vec2{63, 107});
  hand.visible = false;
  addChild(doc.root, hand, 9);
  LayoutNode puffHand = embed(sub.puffHand, m::node::btnHand, m::place::puffHome);
  puffHand.visible = false;
  addChild(doc.root, puffHand, 9);
  LayoutNode musicHand = embed(sub.musicHand, m::node::sleepHand, musicKeyAt(0));
  musicHand.visible = false;
  addChild(doc.root, musicHand, 9);
  addChild(doc.root, particleAt(m::node::completion, m::file::completion, {480, 180}), 10);
  doc.timeline = mainTimeline();
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace
}  // namespace assets::sleeping
