// The sub-layouts with clips of their own: the teacher's and the girls' bubbles, the food
// falling onto each girl's tray, and the hand that shows how a spoon is carried to the tray.

#include <cmath>

#include "assets/builders/HintHand.h"
#include "assets/builders/Palette.h"
#include "assets/builders/SpeechBubble.h"
#include "assets/eating/Eating.h"

namespace assets::eating {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr int kBubbleWidth = 320, kBubbleHeight = 150;
constexpr int kContentWidth = 296, kContentHeight = 128;

Image lunchTimeCaption() {
  Image img(kContentWidth, kContentHeight);
  Pen pen(img);
  pen.emoji(U'\U0001F371', 62, 64, 84);  // a lunch box
  pen.text("Lunch", 200, 56, 38, Rgba::hex("#7a2a5a"));
  pen.text("time!", 200, 102, 38, Rgba::hex("#7a2a5a"));
  return img;
}

// What a girl asks for: her three foods on little plates, in the order of her requests.
Image requestCaption(int girl) {
  Image img(kContentWidth, kContentHeight);
  Pen pen(img);
  for (int k = 0; k < 3; ++k) {
    const double cx = 52 + k * 96, cy = 64;
    pen.ellipse(cx, cy + 20, 44, 20);
    pen.fillOutlined(kWhite, kOutline, 2.5);
    const int food = m::kRequests[girl * m::kRequestsPerGirl + k].spoon;
    pen.image(foodPortion(food, 88), cx - 44, cy - 48);
  }
  return img;
}

SpeechBubbleSpec bubbleSpec(const std::string& root, const std::string& folder) {
  SpeechBubbleSpec spec;
  spec.rootName = root;
  spec.folder = kScenes + "/" + folder;
  spec.width = kBubbleWidth;
  spec.height = kBubbleHeight;
  spec.tailLeft = true;  // every speaker stands on the bubble's left
  return spec;
}

Vec2 upFrom(Vec2 p) {
  return p + Vec2{8, 38};
}

// The falling food of one slot: it drops from above the tray, bounces once and is gone at
// frame 39, as the scene shows the same food lying in the slot (0.6666 s after the drop).
void fall(TimelineBuilder& tl, const std::string& path, Vec2 slot, int first) {
  tl.shown(path, 0, false);
  tl.position(path, 0, slot);
  tl.scale(path, 0, 1.f);
  tl.shown(path, first, true);
  tl.position(path, first, slot + Vec2{0, 130});
  tl.scale(path, first, 1.15f);
  tl.position(path, first + 24, slot, KeyEase::QuadIn);
  tl.scale(path, first + 24, 1.f);
  tl.position(path, first + 30, slot + Vec2{0, 12}, KeyEase::QuadOut);
  tl.position(path, first + 36, slot, KeyEase::QuadIn);
  // Every track keyed to the clip's end, so nothing drifts toward the next clip's keys.
  tl.position(path, first + 39, slot);
  tl.scale(path, first + 39, 1.f);
  tl.shown(path, first + 39, false);
}

// One loop of the hint: the hand presses on the spoon, carries it to the tray and lifts off.
void carryHint(TimelineBuilder& tl, Vec2 from, int first) {
  const Vec2 to = kServingTray;
  tl.position("Hand", first, upFrom(from));
  tl.opacity("Hand", first, 0);
  tl.scale("Hand", first, 1.f);
  tl.opacity("Hand", first + 10, 255);
  tl.position("Hand", first + 26, from, KeyEase::QuadIn);
  tl.scale("Hand", first + 26, 0.9f);
  tl.position("Hand", first + 34, from);
  tl.position("Hand", first + 84, to);
  tl.scale("Hand", first + 84, 0.9f);
  tl.position("Hand", first + 94, upFrom(to), KeyEase::QuadOut);
  tl.scale("Hand", first + 94, 1.f);
  tl.scale("Hand", first + 130, 1.f);
  tl.opacity("Hand", first + 96, 255);
  tl.opacity("Hand", first + 106, 0);
  tl.position("Hand", first + 130, upFrom(from));
  tl.opacity("Hand", first + 130, 0);
  tl.position("Ring", first, from);
  tl.scale("Ring", first, 0.3f);
  tl.opacity("Ring", first, 0);
  tl.opacity("Ring", first + 26, 0, KeyEase::Hold);
  tl.opacity("Ring", first + 27, 255);
  tl.scale("Ring", first + 27, 0.3f, KeyEase::QuadOut);
  tl.scale("Ring", first + 50, 1.3f);
  tl.opacity("Ring", first + 50, 0);
  tl.position("Ring", first + 130, from);
  tl.scale("Ring", first + 130, 0.3f);
  tl.opacity("Ring", first + 130, 0);
}

}  // namespace

LayoutDocument teacherPopLayout(PictureStore& pics) {
  return speechBubble(pics, bubbleSpec(m::node::teacherPop, "teacherpop"), lunchTimeCaption(),
                      lunchTimeCaption());
}

LayoutDocument girlPopLayout(PictureStore& pics, int girl) {
  const std::string n = std::to_string(girl + 1);
  return speechBubble(pics, bubbleSpec(m::node::girlPops[girl], "girlpop" + n),
                      requestCaption(girl), requestCaption(girl));
}

LayoutDocument fallenItemLayout(PictureStore& pics, int girl) {
  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::fallenItems[girl]);
  TimelineBuilder tl;
  for (int slot = 0; slot < 3; ++slot) {
    LayoutNode food = spriteOf(m::node::fallingFoods[slot], foodPicture(foodInSlot(girl, slot)),
                               kSlotOffsets[slot]);
    food.visible = false;
    doc.root.children.push_back(std::move(food));
    const int first = 10 + slot * 50;
    fall(tl, m::node::fallingFoods[slot], kSlotOffsets[slot], first);
    tl.clip(m::clip::fallen[slot], first, first + 39);
  }
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument handLayout(assetgen::AssetTree& out) {
  // The shared hint hand's pictures (written by the shared recipe), moved by clips of our own.
  PictureStore shared(out, false);
  LayoutDocument doc = hintHand(shared, m::node::hand, handAni2Spec());
  // Girl g's hint starts from one of the dishes she asks for.
  constexpr int kHintSpoons[3] = {0, 4, 2};
  TimelineBuilder tl;
  tl.position("Hand", 0, upFrom(spoonHome(0)));
  tl.opacity("Hand", 0, 0);
  tl.scale("Hand", 0, 1.f);
  tl.position("Ring", 0, spoonHome(0));
  tl.scale("Ring", 0, 0.3f);
  tl.opacity("Ring", 0, 0);
  for (int g = 0; g < 3; ++g) {
    const int first = 10 + g * 150;
    carryHint(tl, spoonHome(kHintSpoons[g]), first);
    tl.clip(m::clip::HandPointerAni[g], first, first + 130);
  }
  doc.timeline = tl.build();
  // At rest the hand is there but unseen: the scene shows its node from the start.
  for (LayoutNode& n : doc.root.children) n.opacity = 0;
  return doc;
}

}  // namespace assets::eating
