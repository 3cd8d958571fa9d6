// The two girls of the spa, paper dolls in a swimsuit: the one who is washed ("SpaGirl.csb",
// with the foam and the drops on her face) and the one in the bath ("SpaBathGirl.csb"), who
// also carries the dress she comes out in, hidden until the scene dresses her.
//
// Each doll layout keeps frame 0 for the rest pose alone and plays "Breath" on 1..121 on one
// timeline; its face clips come after on a second timeline of the same file and never key
// what "Breath" moves (the body's scale, the head's sway).

#include <cmath>
#include <functional>

#include "assets/builders/Palette.h"
#include "assets/spa/Spa.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::spa {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// A round thing drawn somewhere: its centre and radius.
struct Spot {
  double x, y, r;
};

const Rgba kSwimsuit = Rgba::hex("#ff6fa8");
const Rgba kDress = Rgba::hex("#b48cff");

// Gives a doll's part a new picture of the same pivot.
void repaint(PictureStore& pics, Doll& doll, const std::string& path, const std::string& file,
             PartPicture&& part) {
  LayoutNode& n = doll.part(path);
  const Vec2 anchor = part.anchor();
  const Picture pic = pics.add(file, std::move(part.image));
  n.textureFile = pic.path;
  n.contentSize = {static_cast<float>(pic.width), static_cast<float>(pic.height)};
  n.anchor = anchor;
}

// A one-piece swimsuit with a ruffle at the hips, drawn around the waist (the body bone).
PartPicture swimsuit() {
  PartPicture p(-32, 32, -34, 60);
  p.draw([](Pen& pen) {
    pen.blob({{-24, 52},
              {-12, 44},
              {0, 42},
              {12, 44},
              {24, 52},
              {23, 14},
              {25, -18},
              {9, -28},
              {0, -24},
              {-9, -28},
              {-25, -18},
              {-23, 14}});
    pen.fillOutlined(kSwimsuit, kOutline, 3);
    pen.blob({{-26, -6}, {0, -2}, {26, -6}, {30, -22}, {0, -26}, {-30, -22}});
    pen.fillOutlined(kSwimsuit.lighter(0.35), kOutline, 2.5);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {-12, 30}, {8, 36}, {14, 18}, {-6, 12}, {-16, 4}, {4, 24}, {16, 2}}) {
      pen.circle(x, y, 3);
      pen.fill(kWhite);
    }
  });
  return p;
}

// The dress she comes out in: a bodice and a flared skirt in one piece, around the waist.
PartPicture dress() {
  PartPicture p(-52, 52, -56, 60);
  p.draw([](Pen& pen) {
    pen.blob({{-24, 52}, {-10, 46}, {10, 46}, {24, 52}, {23, 10}, {21, -4}, {-21, -4}, {-23, 10}});
    pen.fillOutlined(kDress, kOutline, 3);
    cairo_t* cr = pen.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 2);
    cairo_line_to(cr, 22, 2);
    cairo_curve_to(cr, 30, -18, 44, -36, 48, -50);
    for (int i = 0; i < 6; ++i) {
      const double x0 = 48 - 96.0 * i / 6, x1 = 48 - 96.0 * (i + 1) / 6;
      cairo_curve_to(cr, x0 - 4, -58, x1 + 4, -58, x1, -50);
    }
    cairo_curve_to(cr, -44, -36, -30, -18, -22, 2);
    cairo_close_path(cr);
    pen.fillOutlined(kDress.lighter(0.15), kOutline, 3);
    pen.rect(-23, -2, 46, 7);
    pen.fill(kYellow);
    for (double x : {-30.0, -10.0, 10.0, 30.0}) {
      pen.star(x, -30 + std::abs(x) * 0.2, 6, 2.6, 5);
      pen.fill(kWhite);
    }
  });
  return p;
}

// The collar that shows behind her neck and over her shoulders when she is dressed.
PartPicture collar() {
  PartPicture p(-30, 30, 30, 62);
  p.draw([](Pen& pen) {
    for (double side : {-1.0, 1.0}) {
      pen.blob({{side * 2, 56}, {side * 26, 54}, {side * 24, 40}, {side * 8, 36}});
      pen.fillOutlined(kWhite, kOutline, 2.5);
    }
    pen.circle(0, 38, 5);
    pen.fillOutlined(kYellow, kOutline, 2);
  });
  return p;
}

// Puffed cheeks full of water, drawn around the head's centre.
PartPicture cheeks() {
  PartPicture p(-50, 50, -40, 0);
  p.draw([](Pen& pen) {
    for (double side : {-1.0, 1.0}) {
      pen.ellipse(side * 30, -20, 16, 14);
      pen.fillOutlined(Rgba::hex("#ffc9ad"), kOutline.withAlpha(0.5), 2);
      pen.ellipse(side * 26, -16, 6, 4);
      pen.fill(kWhite.withAlpha(0.6));
    }
  });
  return p;
}

// Foam over her forehead, cheeks and chin, leaving the eyes and the mouth clear.
PartPicture faceFoam() {
  PartPicture p(-56, 56, -56, 56);
  p.draw([](Pen& pen) {
    auto bubble = [&](double x, double y, double r) {
      pen.circle(x, y, r);
      pen.fillOutlined(kWhite, Rgba::hex("#a9d8f2"), 1.8);
      pen.ellipse(x - r * 0.35, y + r * 0.35, r * 0.28, r * 0.18);
      pen.fill(Rgba::hex("#d8f1ff"));
    };
    const std::vector<Spot> spots = {{-30, 34, 11}, {-12, 40, 12}, {8, 42, 11},  {26, 36, 12},
                                     {40, 24, 9},   {-42, 22, 9},  {-2, 30, 8},  {-40, -16, 11},
                                     {-30, -28, 9}, {38, -14, 11}, {30, -30, 9}, {-20, -44, 8},
                                     {0, -48, 9},   {20, -44, 8},  {-46, 2, 7},  {46, 4, 7}};
    for (const Spot& s : spots) bubble(s.x, s.y, s.r);
  });
  return p;
}

PartPicture faceDrops() {
  PartPicture p(-52, 52, -52, 52);
  p.draw([](Pen& pen) {
    const std::vector<Spot> spots = {{-28, 34, 6}, {14, 40, 5},  {34, 22, 6},
                                     {-40, -8, 6}, {36, -18, 5}, {-22, -36, 5},
                                     {18, -38, 6}, {-4, 24, 4},  {44, 2, 4}};
    for (const auto& [x, y, r] : spots) {
      pen.polygon({{x, y + r * 1.3}, {x + r * 0.72, y + r * 0.2}, {x - r * 0.72, y + r * 0.2}});
      pen.fill(Rgba::hex("#59c3f5"));
      pen.circle(x, y, r * 0.8);
      pen.fillOutlined(Rgba::hex("#59c3f5"), Rgba::hex("#2f8fcf"), 1.8);
      pen.circle(x - r * 0.25, y + r * 0.2, r * 0.22);
      pen.fill(kWhite);
    }
  });
  return p;
}

DollStyle bathingStyle() {
  DollStyle s = schoolGirlStyle();
  s.top = kSwimsuit;  // the swimsuit's little puffed sleeves
  s.topTrim = kWhite;
  s.barefoot = true;
  return s;
}

// The swimsuit in place of the top and skirt the doll was drawn with.
void wearSwimsuit(PictureStore& pics, Doll& doll, const std::string& folder) {
  repaint(pics, doll, doll.bodyPath() + "/" + m::node::dressDown, folder + "/swimsuit.png",
          swimsuit());
  doll.part(doll.bodyPath() + "/" + m::node::dressUpper).visible = false;
}

// Looking around calmly: a blink, a smile, a blink; a loop that ends as it starts.
void mainAni(const Doll& doll, TimelineBuilder& tl, int first, int last) {
  tl.picture(doll.eyesPath(), first, doll.picture("eyes"));
  tl.picture(doll.mouthPath(), first, doll.picture("mouth"));
  doll.blink(tl, first + (last - first) / 3);
  tl.picture(doll.mouthPath(), first + (last - first) / 2, doll.picture("mouthOpen"));
  tl.picture(doll.eyesPath(), first + (last - first) / 2, doll.picture("eyesHappy"));
  tl.picture(doll.eyesPath(), first + (last - first) * 3 / 4, doll.picture("eyes"));
  tl.picture(doll.mouthPath(), first + (last - first) * 3 / 4, doll.picture("mouth"));
  tl.picture(doll.eyesPath(), last, doll.picture("eyes"));
  tl.picture(doll.mouthPath(), last, doll.picture("mouth"));
  tl.clip(m::clip::MainAni, first, last);
}

// Copies of a picture from an in-memory store into the one that writes files.
Picture copyInto(PictureStore& pics, PictureStore& from, const std::string& path,
                 const std::function<void(Pen&, const Image&)>& extra = {}) {
  const Image* src = from.find(path);
  if (!src) throw assetgen::RecipeError("spa: no picture " + path);
  Image copy(src->width(), src->height());
  {
    Pen pen(copy);
    pen.image(*src, 0, 0);
    if (extra) extra(pen, *src);
  }
  return pics.add(path, std::move(copy));
}

// The sleeved arms of the dress, taken from a doll dressed in it, added to the bath girl
// hidden beside her bare arms; the dressed hands hang from the forearm bones.
void addDressedArms(PictureStore& pics, Doll& girl) {
  PictureStore scratch(pics.tree(), false);
  DollStyle style = bathingStyle();
  style.top = kDress;
  style.longSleeves = true;
  Doll dressed(scratch, kDolls + "/BathGirlDress", "Dressed", style);
  for (int i = 0; i < 6; ++i) {
    const std::string bare = m::node::arms[i], to = m::node::armsDressed[i];
    LayoutNode part = dressed.part(dressed.bodyPath() + "/" + bare);
    part.name = to.substr(to.rfind('/') + 1);
    part.visible = false;
    const bool hand = i % 3 == 2;
    copyInto(pics, scratch, part.textureFile, [&](Pen& pen, const Image& src) {
      if (!hand) return;
      // A white frill at the wrist, where the sleeve ends.
      const double px = part.anchor.x * src.width(), py = (1 - part.anchor.y) * src.height();
      pen.ellipse(px, py + 1, 9, 4);
      pen.fillOutlined(kWhite, kOutline, 1.5);
    });
    if (hand) {
      // From the wrist bone into the forearm's, where it hangs at the end of the forearm.
      part.position =
          dressed.part(dressed.bodyPath() + "/" + bare.substr(0, bare.rfind('/'))).position;
    }
    const std::string parent = to.substr(0, to.rfind('/'));
    girl.attach(girl.bodyPath() + "/" + parent, std::move(part));
  }
}

}  // namespace

LayoutDocument spaGirlLayout(PictureStore& pics) {
  const std::string folder = kDolls + "/Girl";
  Doll girl(pics, folder, "Girl", bathingStyle());
  wearSwimsuit(pics, girl, folder);
  // Foam and drops on her face, both clear until the scene rubs them in; puffed cheeks for
  // gargling.
  auto facePart = [&](const char* name, const std::string& file, PartPicture&& part, int z) {
    const Vec2 anchor = part.anchor();
    const Picture pic = pics.add(folder + "/" + file, std::move(part.image));
    LayoutNode n = spriteOf(name, pic, {0, 50}, anchor);  // the head's centre in its bone
    n.localZ = z;
    return n;
  };
  LayoutNode foam = facePart(m::node::faceFoam, "faceFoam.png", faceFoam(), 4);
  foam.opacity = 0;
  LayoutNode drops = facePart(m::node::faceWater, "faceDrops.png", faceDrops(), 5);
  drops.opacity = 0;
  LayoutNode puffed = facePart("Cheeks", "cheeks.png", cheeks(), 3);
  puffed.visible = false;
  girl.attach(girl.facePath(), std::move(puffed));
  girl.attach(girl.facePath(), std::move(foam));
  girl.attach(girl.facePath(), std::move(drops));

  TimelineBuilder tl;
  girl.rest(tl, 0);
  girl.breathLoop(tl);
  const std::string eyes = girl.eyesPath(), mouth = girl.mouthPath();
  const std::string cheek = girl.facePath() + "/Cheeks";
  // She opens her mouth wide for the brush and keeps it open.
  tl.picture(eyes, m::frame::openMouth, girl.picture("eyes"));
  tl.picture(mouth, m::frame::openMouth, girl.picture("mouth"));
  tl.picture(mouth, m::frame::openMouth + 6, girl.picture("mouthO"));
  tl.picture(mouth, m::frame::openMouth + 12, girl.picture("mouthOpen"));
  tl.picture(eyes, m::frame::openMouth + 12, girl.picture("eyesHappy"));
  tl.clip(m::clip::OpenMouth, m::frame::openMouth, 220);
  tl.picture(mouth, 230, girl.picture("mouthOpen"));
  tl.picture(mouth, 240, girl.picture("mouth"));
  tl.picture(eyes, 230, girl.picture("eyesHappy"));
  tl.picture(eyes, 240, girl.picture("eyes"));
  tl.clip(m::clip::CloseMouth, 230, 250);
  // Gargling: cheeks full, eyes shut, bobbing to the bubbling.
  tl.shown(cheek, 260, true);
  tl.picture(eyes, 260, girl.picture("eyesClosed"));
  tl.picture(mouth, 260, girl.picture("mouthO"));
  for (int i = 0; i <= 10; ++i) {
    const int f = 260 + i * 12;
    tl.position(girl.mainPath(), f, {0, i % 2 ? 4.f : 0.f}, KeyEase::SineInOut);
    tl.scale(cheek, f, i % 2 ? 1.1f : 0.95f);
  }
  // And out it goes (the scene spits it into the basin): lips pursed, then a smile.
  tl.position(girl.mainPath(), 400, {0, 0});
  tl.scale(cheek, 400, 1.f);
  tl.shown(cheek, 400, false);
  tl.picture(eyes, 400, girl.picture("eyes"));
  tl.picture(mouth, 400, girl.picture("mouthO"));
  tl.picture(mouth, 426, girl.picture("mouth"));
  tl.clip(m::clip::DressUpAni0, 260, 430);
  mainAni(girl, tl, 440, 560);
  tl.shown(cheek, 0, false);
  tl.scale(cheek, 0, 1.f);
  return dollLayout(girl, tl);
}

LayoutDocument bathGirlLayout(PictureStore& pics) {
  const std::string folder = kDolls + "/BathGirl";
  Doll girl(pics, folder, "BathGirl", bathingStyle());
  wearSwimsuit(pics, girl, folder);
  // The dress in place of the top, and its collar, both hidden until she is dressed.
  repaint(pics, girl, girl.bodyPath() + "/" + m::node::dressUpper, folder + "/dress.png", dress());
  LayoutNode neck = LayoutNode::group("NeckBackDress");
  PartPicture c = collar();
  const Vec2 anchor = c.anchor();
  LayoutNode collarPart =
      spriteOf("handdress1", pics.add(folder + "/collar.png", std::move(c.image)), {0, 0}, anchor);
  collarPart.visible = false;
  neck.children.push_back(std::move(collarPart));
  girl.attach(girl.bodyPath() + "/DressDownBone2", std::move(neck));
  addDressedArms(pics, girl);

  TimelineBuilder tl;
  girl.rest(tl, 0);
  girl.breathLoop(tl);
  mainAni(girl, tl, 130, 250);
  return dollLayout(girl, tl);
}

}  // namespace assets::spa
