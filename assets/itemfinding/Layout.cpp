// "ItemFinding.csb", the main layout of activity 4, with every sub-layout the scene runs a
// timeline of, the pictures of the girl's bubble, and the activity's two particle files.
//
// The main timeline drives the top-level pieces only: each item's highlight with the star
// (looped while it is wanted; item i's clip starts at the frame the scene pauses at while the
// item is held, so that frame is its rest pose), and the mother opening the door and coming
// in. It never keys an item's position or visibility: the scene moves and hides the items,
// and pausing the timeline must not undo that.

#include "assets/builders/HintHand.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Particles.h"
#include "assets/builders/SpeechBubble.h"
#include "assets/itemfinding/ItemFinding.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::itemfinding {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr int kHighlightFrames = 40;
constexpr float kMommyScale = 1.05f;

// --- the bubbles

Image blank() {
  return Image(8, 8);
}

Image praise() {
  // "All packed!" under the bag and two hearts: for the grown-up reading along; the child
  // hears the mother say it.
  Image img(230, 124);
  Pen pen(img);
  pen.emoji(U'\U0001F392', 115, 40, 70);
  pen.heart(50, 40, 30);
  pen.fill(kBerry);
  pen.heart(180, 40, 30);
  pen.fill(kBerry);
  pen.text("All packed!", 115, 108, 30, Rgba::hex("#7a2a5a"));
  return img;
}

void writePopUpItems(PictureStore& pics) {
  // The first request's picture is the one the bubble's layout shows; the others follow.
  for (int n = 2; n <= m::kItemCount; ++n) {
    pics.add(kPopUpItems + "/" + std::to_string(n) + ".png", bubbleItem(n - 1));
  }
}

// --- the main timeline

void highlights(TimelineBuilder& tl) {
  for (int i = 0; i < m::kItemCount; ++i) {
    const int f = m::frame::itemHeld[i], last = f + kHighlightFrames;
    const std::string item = m::node::items[i];
    // The wanted thing bounces and wiggles; the star behind it swells and rocks.
    tl.scale(item, f, 1.f);
    tl.scale(item, f + 12, 1.18f);
    tl.scale(item, f + 24, 0.96f);
    tl.scale(item, f + 32, 1.05f);
    tl.scale(item, last, 1.f);
    tl.rotation(item, f, 0);
    tl.rotation(item, f + 10, -9);
    tl.rotation(item, f + 20, 9);
    tl.rotation(item, f + 30, -4);
    tl.rotation(item, last, 0);
    tl.scale(m::node::pickStar, f, 1.f);
    tl.scale(m::node::pickStar, f + 20, 1.16f);
    tl.scale(m::node::pickStar, last, 1.f);
    tl.rotation(m::node::pickStar, f, 0);
    tl.rotation(m::node::pickStar, f + 10, 10);
    tl.rotation(m::node::pickStar, f + 30, -10);
    tl.rotation(m::node::pickStar, last, 0);
    tl.clip(m::clip::itemHighlights[i], f, last);
  }
}

void mommyComesIn(TimelineBuilder& tl) {
  // At rest the door is shut and she waits behind it, out of sight.
  tl.number("Door", TrackProperty::ScaleX, 0, 1.f);
  tl.position(m::node::mommy, 0, kMommyBehindDoor);
  tl.shown(m::node::mommy, 0, false);
  // "MommyOut": the door swings open and she steps into the doorway.
  const int out = 720;
  tl.shown(m::node::mommy, out, true);
  tl.number("Door", TrackProperty::ScaleX, out, 1.f, KeyEase::QuadOut);
  tl.number("Door", TrackProperty::ScaleX, out + 22, 0.16f);
  tl.position(m::node::mommy, out + 10, kMommyBehindDoor, KeyEase::QuadOut);
  tl.position(m::node::mommy, out + 34, kMommyInDoorway + Vec2{0, 14}, KeyEase::QuadIn);
  tl.position(m::node::mommy, out + 48, kMommyInDoorway);
  tl.clip(m::clip::MommyOut, out, out + 48);
  // "MoomyCome": she walks in to the girl, bobbing with her steps.
  const int come = 780, steps = 6, stride = 9;
  for (int s = 0; s <= steps; ++s) {
    const float t = static_cast<float>(s) / steps;
    const Vec2 p = kMommyInDoorway + (kMommyIn - kMommyInDoorway) * t;
    tl.position(m::node::mommy, come + s * stride, p + Vec2{0, (s % 2) ? 8.f : 0.f},
                s == steps ? KeyEase::SineInOut : KeyEase::Linear);
  }
  tl.clip(m::clip::MoomyCome, come, come + steps * stride);
}

// --- particles

ParticleSpec magicStar() {
  // Stars jumping out of the bag's mouth as a packed thing settles.
  ParticleSpec s;
  s.texture = "star.png";
  s.maxParticles = 40;
  s.duration = 0.3;
  s.angle = 90;
  s.angleVariance = 50;
  s.speed = 260;
  s.speedVariance = 70;
  s.gravityY = -420;
  s.sourceVarianceX = 50;
  s.life = 0.9;
  s.lifeVariance = 0.2;
  s.startSize = 26;
  s.startSizeVariance = 8;
  s.finishSize = 10;
  s.rotationEnd = 270;
  s.startColor = {1.0, 0.85, 0.3, 1.0};
  s.startColorVariance = {0.0, 0.15, 0.3, 0.0};
  s.finishColor = {1.0, 1.0, 1.0, 0.0};
  s.additive = true;
  return s;
}

ParticleSpec complation() {
  // The closing shower: stars and hearts rising over the room and falling back.
  ParticleSpec s = closingShower({0.6, 0.9, 0.5, 1.0}, {0.4, 0.1, 0.5, 0.0});
  s.angleVariance = 28;
  s.speed = 430;
  s.gravityY = -390;
  s.sourceVarianceX = 430;
  return s;
}

// --- assembly

struct SubLayouts {
  LayoutDocument girl, mommy, popUp, popUp1, bag, hand;
};

SubLayouts makeSubLayouts(assetgen::AssetTree& out, PictureStore& pics,
                          const std::vector<Picture>& items) {
  SpeechBubbleSpec girlSpec;
  girlSpec.rootName = m::node::popUp;
  girlSpec.folder = kScenes + "/popUp";
  girlSpec.width = 200;
  girlSpec.height = 168;
  girlSpec.tailLeft = false;
  girlSpec.fill = Rgba::hex("#fff6d6");
  girlSpec.bodyName = m::node::popUpBody;
  girlSpec.contentName = m::node::popUpItem;
  SpeechBubbleSpec mommySpec;
  mommySpec.rootName = m::node::popUp1;
  mommySpec.folder = kScenes + "/popUp1";
  mommySpec.width = 250;
  mommySpec.height = 140;
  mommySpec.tailLeft = false;
  PictureStore shared(pics.tree(), false);  // the hand's pictures come with the shared hands
  SubLayouts s{girlLayout(pics),
               mommyLayout(pics),
               speechBubble(pics, girlSpec, bubbleItem(0), blank()),
               speechBubble(pics, mommySpec, praise(), blank()),
               bagLayout(pics, items),
               hintHand(shared, m::node::hand, handAni2Spec())};
  writeSceneLayout(out, m::file::girl, s.girl);
  writeSceneLayout(out, m::file::mommy, s.mommy);
  writeSceneLayout(out, m::file::popUp, s.popUp);
  writeSceneLayout(out, m::file::popUp1, s.popUp1);
  writeSceneLayout(out, m::file::bag, s.bag);
  return s;
}

LayoutNode scaled(LayoutNode n, float scale) {
  n.scaleX = n.scaleY = scale;
  return n;
}

TB_RECIPE("itemfinding/particles", 1, [](assetgen::AssetTree& out) {
  writeParticle(out, "particles/itemFindingMagicStar.plist", magicStar());
  writeParticle(out, "particles/itemFindingComplation.plist", complation());
});

TB_RECIPE("itemfinding/layouts", 3, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  std::vector<Picture> items;
  for (int i = 0; i < m::kItemCount; ++i) items.push_back(roomItem(pics, i));
  writePopUpItems(pics);
  const SubLayouts sub = makeSubLayouts(out, pics, items);

  LayoutDocument doc;
  doc.root = sceneRoot("ItemFinding");
  // Drawn in this order: the mother waits behind the door; a dragged thing passes in front
  // of the girl and the bag; the star glows behind the thing it marks.
  addChild(doc.root, spriteOf("Room", roomPicture(pics), {0, 0}, {0, 0}), 0);
  LayoutNode mommy = scaled(embed(sub.mommy, m::node::mommy, kMommyBehindDoor), kMommyScale);
  mommy.visible = false;
  addChild(doc.root, mommy, 0);
  addChild(doc.root, spriteOf("Door", doorPicture(pics), kDoorHinge, {1.0f, 0.0f}), 0);
  addChild(doc.root, scaled(embed(sub.girl, m::node::girl, kGirlFeet), kGirlScale), 0);
  addChild(doc.root, embed(sub.bag, m::node::bag, kBagCentre - Vec2{95, 88}), 0);
  LayoutNode star = spriteOf(m::node::pickStar, pickStar(pics), m::place::itemHomes[0]);
  star.visible = false;
  addChild(doc.root, star, 0);
  for (int i = 0; i < m::kItemCount; ++i) {
    addChild(doc.root,
             spriteOf(m::node::items[i], items[static_cast<size_t>(i)], m::place::itemHomes[i]), 0);
  }
  addChild(doc.root, embed(sub.popUp, m::node::popUp, kGirlBubbleTip), 2);
  addChild(doc.root, embed(sub.popUp1, m::node::popUp1, kMommyBubbleTip), 2);
  addChild(doc.root, embed(sub.hand, m::node::hand, kHandAt), 3);
  LayoutNode shower =
      LayoutNode::particle(m::node::completion, "particles/itemFindingComplation.plist");
  shower.position = {480, 200};
  addChild(doc.root, shower, 3);

  TimelineBuilder tl;
  highlights(tl);
  mommyComesIn(tl);
  doc.timeline = tl.build();
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace
}  // namespace assets::itemfinding
