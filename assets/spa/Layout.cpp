// "SpaScene.csb", the main layout of activity 2, with every sub-layout the scene runs a
// timeline of, the hint hand, and the activity's particle files.
//
// The main timeline tells the body's story: the shower sprays, the body tools make way for
// the teeth tools, the paste drops on the brush, the glass is drunk and spat out, the teeth
// tools go, the bath scene comes. Frames 70, 160, 390, 560, 740 and 840, where the scene
// pauses it as a tool is touched, fall between those clips, so each shows the bathroom as it
// is at that moment. The tools' hints lie after the story, keying only their halo and picture.
// The foam and the drops are never keyed: their opacity is the scene's, the rubbing's.

#include "assets/builders/HintHand.h"
#include "assets/builders/Particles.h"
#include "assets/spa/Spa.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::spa {
namespace {

constexpr Vec2 kSpray = kShowerOver + Vec2{-18, -42};  // below the shower's holes
constexpr Vec2 kPasteOverBrush{222, 142};  // the tube upright, its nozzle over the bristles
constexpr Vec2 kGlassAtMouth{536, 294};    // its rim, tipped, at her mouth
constexpr Vec2 kSpitFrom{500, 322};        // the corner of her mouth
constexpr Vec2 kFaceMask{480, 356};
constexpr engine::Size kFaceMaskSize{170, 160};

std::string item(int i) {
  return m::node::spaItems[i];
}

// Shown from `from` on, popping up from nothing.
void appear(TimelineBuilder& tl, const std::string& node, int from) {
  tl.shown(node, from, true);
  tl.scale(node, from, 0.f, KeyEase::QuadOut);
  tl.scale(node, from + 20, 1.15f);
  tl.scale(node, from + 30, 1.f);
}

// Shrinking to nothing, then hidden.
void vanish(TimelineBuilder& tl, const std::string& node, int from) {
  tl.scale(node, from, 1.f, KeyEase::QuadIn);
  tl.scale(node, from + 18, 0.f);
  tl.shown(node, from + 20, false);
}

TimelineData mainTimeline() {
  TimelineBuilder tl;
  for (int i = 0; i < 6; ++i) {
    tl.shown(item(i), 0, i < 3);
    tl.scale(item(i), 0, i < 3 ? 1.f : 0.f);
  }
  tl.shown("ShowerSpray", 0, false);
  tl.shown("PasteDrop", 0, false);
  tl.shown("Spit", 0, false);
  tl.shown(item(4) + "/" + m::node::paste, 0, false);
  // The shower goes over her head and sprays, and goes back to its holder.
  const int shower = m::frame::spaItems[1];
  tl.position(item(1), shower, kShowerHome, KeyEase::QuadInOut);
  tl.position(item(1), shower + 22, kShowerOver);
  for (int k = 1; k <= 6; ++k) {
    tl.rotation(item(1), shower + 22 + k * 28, k % 2 ? -6.f : 6.f, KeyEase::SineInOut);
  }
  tl.rotation(item(1), shower, 0);
  tl.rotation(item(1), shower + 22, 0, KeyEase::SineInOut);
  tl.rotation(item(1), 356, 0);
  tl.position(item(1), 356, kShowerOver, KeyEase::QuadInOut);
  tl.position(item(1), 375, kShowerHome);
  tl.shown("ShowerSpray", shower + 22, true);
  tl.shown("ShowerSpray", 356, false);
  tl.clip(m::clip::ShowerWorking, shower, 375);
  // The body tools make way for the teeth tools.
  for (int i = 0; i < 3; ++i) vanish(tl, item(i), 400 + i * 4);
  for (int i = 3; i < 6; ++i) appear(tl, item(i), 430 + (i - 3) * 6);
  tl.clip(m::clip::RemoveItem, 400, 472);
  // The tube stands up over the brush, squeezes a drop of paste onto it, and lies down again.
  const int paste = m::frame::spaItems[3];
  tl.position(item(3), paste, kPasteHome, KeyEase::QuadInOut);
  tl.position(item(3), paste + 24, kPasteOverBrush);
  tl.position(item(3), paste + 52, kPasteOverBrush, KeyEase::QuadInOut);
  tl.position(item(3), paste + 90, kPasteHome);
  tl.rotation(item(3), paste, 0, KeyEase::QuadInOut);
  tl.rotation(item(3), paste + 24, 90);
  tl.rotation(item(3), paste + 52, 90, KeyEase::QuadInOut);
  tl.rotation(item(3), paste + 90, 0);
  tl.number(item(3), TrackProperty::ScaleX, paste + 24, 1.f);
  tl.number(item(3), TrackProperty::ScaleX, paste + 32, 0.82f);
  tl.number(item(3), TrackProperty::ScaleX, paste + 40, 1.f);
  const Vec2 bristles = m::place::brushHome + kBristles;
  tl.shown("PasteDrop", paste + 28, true);
  tl.position("PasteDrop", paste + 28, bristles + Vec2{0, 14}, KeyEase::QuadIn);
  tl.position("PasteDrop", paste + 36, bristles + Vec2{0, 6});
  tl.shown("PasteDrop", paste + 37, false);
  tl.shown(item(4) + "/" + m::node::paste, paste + 36, true);
  tl.clip(m::clip::PasteDroponBrush, paste, paste + 92);
  // The glass goes to her mouth, tips, and comes back nearly empty.
  const int glass = m::frame::spaItems[5];
  const std::string water = item(5) + "/Water";
  tl.position(item(5), glass, kGlassHome, KeyEase::QuadInOut);
  tl.position(item(5), glass + 24, kGlassAtMouth);
  tl.position(item(5), glass + 72, kGlassAtMouth, KeyEase::QuadInOut);
  tl.position(item(5), glass + 92, kGlassHome);
  tl.rotation(item(5), glass + 24, 0, KeyEase::QuadInOut);
  tl.rotation(item(5), glass + 40, -50);
  tl.rotation(item(5), glass + 60, -50, KeyEase::QuadInOut);
  tl.rotation(item(5), glass + 72, 0);
  tl.number(water, TrackProperty::ScaleY, 0, 1.f);
  tl.number(water, TrackProperty::ScaleY, glass + 30, 1.f);
  tl.number(water, TrackProperty::ScaleY, glass + 60, 0.25f);
  tl.clip(m::clip::DrinkWater, glass, glass + 92);
  // She spits the water out into the basin.
  tl.shown("Spit", 940, true);
  tl.number("Spit", TrackProperty::ScaleX, 940, 0.f, KeyEase::QuadOut);
  tl.number("Spit", TrackProperty::ScaleX, 962, 1.f);
  tl.opacity("Spit", 940, 255);
  tl.opacity("Spit", 985, 255);
  tl.opacity("Spit", 1005, 0);
  tl.shown("Spit", 1008, false);
  tl.clip(m::clip::ThrowWater, 940, 1008);
  for (int i = 3; i < 6; ++i) vanish(tl, item(i), 1020 + (i - 3) * 4);
  tl.clip(m::clip::RemoveItem1, 1020, 1048);
  // The bath scene fades in, under the clouds.
  tl.shown(m::node::bath, 0, false);
  tl.opacity(m::node::bath, 0, 0);
  tl.shown(m::node::bath, 1080, true);
  tl.opacity(m::node::bath, 1080, 0);
  tl.opacity(m::node::bath, 1110, 255);
  tl.clip(m::clip::ShowBathScene, 1080, 1110);
  for (int i = 0; i < 6; ++i) {
    const int first = 1200 + i * 60;
    toolHint(tl, item(i), first, first + 48);
    tl.clip(m::clip::itemHints[i], first, first + 48);
  }
  return tl.build();
}

LayoutNode patch(PictureStore& pics, const char* name, const std::string& file,
                 assetgen::Image picture, Vec2 at) {
  LayoutNode n = spriteOf(name, pics.add(kScenes + "/" + file + ".png", std::move(picture)), at);
  n.opacity = 0;  // clear until rubbed in, or showered on
  return n;
}

// The six body tools at their places, the teeth tools waiting hidden until they are called.
void addTools(PictureStore& pics, LayoutDocument& doc) {
  const Vec2 homes[6] = {m::place::soapHome, kShowerHome,         m::place::towelHome,
                         kPasteHome,         m::place::brushHome, kGlassHome};
  const char* files[6] = {"soap", "shower", "bodyTowel", "toothpaste", "brush", "glass"};
  assetgen::Image pictures[6] = {soapPicture(),       showerPicture(), bodyTowelPicture(),
                                 toothpastePicture(), brushPicture(),  glassPicture()};
  for (int i = 0; i < 6; ++i) {
    LayoutNode t = tool(pics, item(i), files[i], std::move(pictures[i]), homes[i]);
    t.localZ = 4;
    if (i == 4) {
      const Vec2 centre{t.contentSize.width / 2, t.contentSize.height / 2};
      LayoutNode p = spriteOf(m::node::paste, pics.add(kScenes + "/paste.png", pastePicture()),
                              centre + kBristles + Vec2{0, 18});
      p.visible = false;
      p.localZ = 1;
      t.children.push_back(p);
    }
    if (i == 5) {
      const Vec2 bottom{t.contentSize.width / 2, t.contentSize.height / 2 - 46};
      LayoutNode w = spriteOf("Water", pics.add(kScenes + "/glassWater.png", glassWaterPicture()),
                              bottom, {0.5f, 0.f});
      w.localZ = -1;
      t.children.push_back(w);
    }
    if (i >= 3) {
      t.visible = false;
      t.scaleX = t.scaleY = 0;
    }
    doc.root.children.push_back(std::move(t));
  }
}

ParticleSpec showerWater() {
  // Water falling from a shower head, until the node is hidden.
  ParticleSpec s;
  s.texture = "dot.png";
  s.maxParticles = 120;
  s.duration = -1;
  s.angle = 270;
  s.angleVariance = 14;
  s.speed = 330;
  s.speedVariance = 60;
  s.gravityY = -420;
  s.sourceVarianceX = 28;
  s.life = 0.6;
  s.lifeVariance = 0.1;
  s.startSize = 16;
  s.startSizeVariance = 5;
  s.finishSize = 10;
  s.startColor = {0.35, 0.75, 1.0, 0.95};
  s.finishColor = {0.65, 0.88, 1.0, 0.35};
  return s;
}

ParticleSpec teethBubbles() {
  // Little bubbles rising from her mouth while she brushes.
  ParticleSpec s;
  s.texture = "dot.png";
  s.maxParticles = 26;
  s.duration = -1;
  s.angle = 90;
  s.angleVariance = 50;
  s.speed = 70;
  s.speedVariance = 30;
  s.sourceVarianceX = 30;
  s.sourceVarianceY = 6;
  s.life = 0.9;
  s.lifeVariance = 0.3;
  s.startSize = 14;
  s.startSizeVariance = 6;
  s.finishSize = 20;
  s.startColor = {1, 1, 1, 0.9};
  s.finishColor = {0.8, 0.93, 1.0, 0};
  return s;
}

ParticleSpec complation() {
  // The closing shower: bubbles and stars rising over the bath and drifting down.
  ParticleSpec s =
      closingShower({0.7, 0.85, 1.0, 1.0}, {0.3, 0.15, 0.0, 0.0}, {1.0, 0.8, 1.0, 0.2});
  s.maxParticles = 160;
  s.angleVariance = 35;
  s.speed = 400;
  s.gravityY = -360;
  s.sourceVarianceX = 400;
  s.life = 2.3;
  s.startSize = 28;
  s.finishSize = 12;
  return s;
}

TB_RECIPE("spa/particles", 1, [](assetgen::AssetTree& out) {
  writeParticle(out, "particles/spaShowerWater.plist", showerWater());
  writeParticle(out, "particles/spaTeethBubble.plist", teethBubbles());
  writeParticle(out, "particles/spaComplation.plist", complation());
});

TB_RECIPE("spa/layouts", 4, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  addToolHalo(pics);
  const LayoutDocument girl = spaGirlLayout(pics);
  const LayoutDocument bathGirl = bathGirlLayout(pics);
  const LayoutDocument faceWash = faceWashLayout(pics);
  const LayoutDocument cloud = cloudLayout(pics);
  const LayoutDocument popUp = bathPopUpLayout(pics);
  const LayoutDocument hand = handLayout(pics);
  PictureStore shared(out, false);  // the map's hand, written with it
  const LayoutDocument bathHand = hintHand(shared, m::node::bathHand, handAni1Spec());
  const LayoutDocument tub = tubLayout(pics, bathGirl, popUp, bathHand);
  writeSceneLayout(out, m::file::girl, girl);
  writeSceneLayout(out, m::file::bathGirl, bathGirl);
  writeSceneLayout(out, m::file::faceWash, faceWash);
  writeSceneLayout(out, m::file::cloud, cloud);
  writeSceneLayout(out, m::file::bathPopUp, popUp);
  writeSceneLayout(out, m::file::hand, hand);
  writeSceneLayout(out, m::file::tub, tub);

  LayoutDocument doc;
  doc.root = sceneRoot("SpaScene");
  addChild(doc.root, spriteOf("Bathroom", bathroomPicture(pics), {0, 0}, {0, 0}), 0);
  LayoutNode g = embed(girl, m::node::girl, kGirlFeet);
  g.scaleX = g.scaleY = kGirlScale;
  addChild(doc.root, g, 1);
  addChild(doc.root,
           patch(pics, m::node::bubbles[0], "foamHair", foamPicture(230, 100, 11), kHairPatch), 2);
  addChild(doc.root,
           patch(pics, m::node::bubbles[1], "foamBody", foamPicture(200, 120, 12), kBodyPatch), 2);
  addChild(doc.root,
           patch(pics, m::node::bubbles[2], "dropsHair", dropsPicture(230, 110, 13),
                 kHairPatch + Vec2{0, -4}),
           2);
  addChild(doc.root,
           patch(pics, m::node::bubbles[3], "dropsBody", dropsPicture(210, 130, 14), kBodyPatch),
           2);
  addChild(doc.root,
           patch(pics, m::node::bubbles[4], "foamMouth", foamPicture(112, 64, 15), kMouth), 2);
  LayoutNode teeth = LayoutNode::particle(m::node::teethFoam, "particles/spaTeethBubble.plist");
  teeth.position = kMouth;
  teeth.visible = false;
  addChild(doc.root, teeth, 2);
  LayoutNode mask =
      boxGroup(m::node::girlMask,
               kFaceMask - Vec2{kFaceMaskSize.width / 2, kFaceMaskSize.height / 2}, kFaceMaskSize);
  addChild(doc.root, mask, 3);
  LayoutNode spray = LayoutNode::particle("ShowerSpray", "particles/spaShowerWater.plist");
  spray.position = kSpray;
  spray.visible = false;
  addChild(doc.root, spray, 3);
  LayoutNode spit = spriteOf("Spit", pics.add(kScenes + "/spit.png", spitPicture()), kSpitFrom,
                             {8.f / 290.f, 1.f - 30.f / 140.f});
  spit.visible = false;
  addChild(doc.root, spit, 3);
  addTools(pics, doc);
  LayoutNode drop =
      spriteOf("PasteDrop", pics.add(kScenes + "/pasteDrop.png", pasteDropPicture()), {0, 0});
  drop.visible = false;
  addChild(doc.root, drop, 5);
  addChild(doc.root, embed(faceWash, m::node::faceWash, {0, 0}), 6);
  LayoutNode handNode = embed(hand, m::node::hand, {0, 0});
  handNode.visible = false;
  addChild(doc.root, handNode, 7);
  addChild(doc.root, embed(tub, m::node::bath, {0, 0}), 8);
  addChild(doc.root, embed(cloud, m::node::cloud, {0, 0}), 9);
  LayoutNode stars = LayoutNode::particle(m::node::completion, "particles/spaComplation.plist");
  stars.position = {480, 120};
  addChild(doc.root, stars, 10);
  doc.timeline = mainTimeline();
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace
}  // namespace assets::spa
