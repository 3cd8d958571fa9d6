// The activity map: "SelectionScene.csb" with its island, the ten activity buttons, the hint
// hand and the indicator, two dolphins ("SelectionAni1.csb", "SelectionAni2.csb") and the boy
// playing with a ball, baked into the frames "SelectionplayingAni/1.png" to "100.png".

#include <array>
#include <cmath>

#include "assets/builders/HintHand.h"
#include "assets/builders/LayoutPainter.h"
#include "assets/builders/Palette.h"
#include "assets/builders/PaperDoll.h"
#include "assets/builders/Scenery.h"
#include "assets/manifest/ShellAssets.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using namespace palette;
using assetgen::Image;
using assetgen::Pen;

// Where the scene puts the hint hand and the indicator for each activity button.
constexpr const auto& kHand = manifest::kMapHandPositions;
// Both names are references to the manifest's tables, so the buttons, the hand and the indicator
// follow any change made there. Index i means the same activity in both.
constexpr const auto& kIndicator = manifest::kMapIndicatorPositions;

// Each button sits between the hand's fingertip and the indicator, so both land on it.
Vec2 buttonCentre(int i) {
  // The hand's table holds the hand's position, not where it points, so the fingertip's offset is
  // added first. With a tip at {300, 200} and an indicator at {320, 240} the button goes to {310,
  // 220}. The result is in scene units, with y pointing up; drawing code must flip it.
  const Vec2 tip = kHand[i] + handAni1Spec().fingertip;
  return (tip + kIndicator[i]) * 0.5f;
}

// Shares its index with kActivityColour: entry i of both tables makes one button, so they must be
// reordered together.
constexpr char32_t kActivityEmoji[10] = {U'\U0001F3EB', U'\U0001F6C1', U'\U0001F457', U'\U0001F50D',
                                         U'\U0001F4DA', U'\U0001F3B9', U'\U0001F371', U'\U0001F372',
                                         U'\U0001F319', U'\U0001F4D6'};
const Rgba kActivityColour[10] = {
    kRed, kBlue, kPink, kOrange, kGreen, kPurple, kTeal, kYellow, Rgba::hex("#5a6fd8"), kBerry};

constexpr int kButtonSize = 112;

Image activityButton(int i) {
  Image img(kButtonSize, kButtonSize);
  Pen pen(img);
  const double c = kButtonSize / 2.0;
  // With a size of 112 the badge has radius 50 around {56, 54}, which leaves a margin for its
  // outline and for the number badge at the lower right.
  scenery::emojiBadge(pen, c, c - 2, c - 6, kActivityColour[i], kActivityEmoji[i]);
  // The activity's number on a small white badge.
  pen.circle(kButtonSize - 22, kButtonSize - 22, 17);
  pen.fillOutlined(kWhite, kOutline, 3);
  // Only the last button shows two digits, "10", so it gets the smaller type to fit the same
  // badge.
  pen.text(std::to_string(i + 1), kButtonSize - 22, kButtonSize - 22, i == 9 ? 17 : 20, kOutline);
  return img;
}

Image indicatorPicture() {
  Image img(76, 76);
  Pen pen(img);
  pen.circle(38, 38, 36);
  // The glow fades to nothing at radius 36, the edge of its own circle, so no hard rim shows.
  pen.fillRadial(38, 38, 36, kYellow.withAlpha(0.8), kYellow.withAlpha(0));
  pen.star(38, 40, 26, 12, 5);
  pen.fillOutlined(kYellow, kOutline, 3);
  pen.ellipse(31, 32, 5, 3);
  pen.fill(kWhite.withAlpha(0.7));
  return img;
}

// Draws the walk through the ten button centres in order. It takes them from buttonCentre, so the
// path follows the buttons when the manifest's positions change.
void islandPath(Pen& pen) {
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const Vec2 p = buttonCentre(i);
    // Scene y points up and image y points down, hence 640 - y here and for the points below.
    const double x = p.x, y = 640 - p.y;
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      const Vec2 q = buttonCentre(i - 1);
      const double mx = (q.x + p.x) / 2, my = 640 - (q.y + p.y) / 2;
      // The first control point lies 60% of the way to the midpoint and 30 below the previous
      // button, the second 20 above the midpoint, so each stretch dips and then rises. From {200,
      // 300} to {400, 300} in scene units, the controls are {260, 370} and {300, 320} in image
      // pixels and the end is {400, 340}.
      cairo_curve_to(cr, q.x + (mx - q.x) * 0.6, 640 - q.y + 30, mx, my - 20, x, y);
    }
  }
  // One path is stroked three times, wide to narrow: a faint border, the path itself, then dashes.
  // The first two calls pass true because the path has to survive for the next stroke.
  pen.stroke(kOutline.withAlpha(0.25), 34, true);
  pen.stroke(kPath, 26, true);
  const double dash[] = {14, 18};
  cairo_set_dash(cr, dash, 2, 0);
  pen.stroke(kSand.lighter(-0.12), 4);
  // Dashing is part of the cairo context's state; without this reset the trees and flowers drawn
  // next with the same Pen would get dashed outlines.
  cairo_set_dash(cr, nullptr, 0, 0);
}

Image mapBackground() {
  Image img(960, 640);
  Pen pen(img);
  pen.rect(0, 0, 960, 640);
  pen.fillLinear(0, 0, kSea.lighter(0.15), 0, 640, kSeaDeep);
  for (int row = 0; row < 6; ++row)
    for (int k = 0; k < 7; ++k) {
      // Odd rows shift by 70 so the waves don't line up in columns. The last wave of an odd row
      // starts at 40 + 900 + 70 = 1010, beyond the picture, and doesn't show.
      const double x = 40 + k * 150 + (row % 2) * 70, y = 40 + row * 110;
      pen.line(x, y, x + 26, y, kWhite.withAlpha(0.35), 4);
    }
  // The island: sand, then grass.
  const std::vector<std::pair<double, double>> shore = {
      {40, 70},   {250, 24},  {520, 36},  {800, 30},  {930, 110}, {940, 330},
      {925, 560}, {720, 610}, {420, 600}, {200, 620}, {30, 560},  {60, 300}};
  pen.blob(shore);
  pen.fillOutlined(kSand, kOutline, 4);
  std::vector<std::pair<double, double>> grass;
  // The grass is the shore pulled towards the centre {480, 320}, so a strip of sand remains all
  // round: {40, 70} becomes {70.8, 95}.
  for (auto [x, y] : shore) grass.push_back({480 + (x - 480) * 0.93, 320 + (y - 320) * 0.9});
  pen.blob(grass);
  pen.fill(kGrass);
  // The boy's playground: a lighter lawn.
  pen.ellipse(330, 640 - 150, 78, 26);
  pen.fill(kGrass.lighter(0.25));
  islandPath(pen);
  scenery::tree(pen, 270, 640 - 420, 0.8);
  scenery::tree(pen, 640, 640 - 40, 0.6);
  scenery::tree(pen, 760, 640 - 560, 0.6);
  scenery::tree(pen, 300, 640 - 560, 0.55);
  const Rgba petals[] = {kPink, kWhite, kYellow, kPurple.lighter(0.3), kRed};
  // These are image pixels, counted down from the top, unlike the tree positions above, which are
  // flipped from scene units.
  const std::pair<double, double> spots[] = {{230, 520}, {420, 430}, {600, 470}, {700, 330},
                                             {380, 250}, {250, 330}, {760, 190}, {560, 120},
                                             {180, 220}, {700, 560}, {420, 560}, {90, 440}};
  int k = 0;
  for (auto [x, y] : spots) scenery::flower(pen, x, y, 0.9, petals[k++ % 5]);
  scenery::grassTufts(pen, 9, 120, 840, 120, 560, 50);
  return img;
}

// A dolphin that leaps out of the sea in an arc every few seconds.
LayoutDocument dolphinLayout(PictureStore& pics, const std::string& name, int period, int leapAt) {
  Image dolphin(96, 96);
  {
    Pen pen(dolphin);
    pen.emoji(U'\U0001F42C', 48, 48, 92);
  }
  Image splash(120, 40);
  {
    Pen pen(splash);
    pen.ellipse(60, 24, 52, 12);
    pen.stroke(kWhite, 5);
    for (int i = 0; i < 5; ++i) {
      pen.circle(24 + i * 18, 12 - (i % 2) * 6, 5);
      pen.fill(kWhite);
    }
  }
  Picture d = pics.add("scenes/Selection/dolphin.png", std::move(dolphin));
  Picture s = pics.add("scenes/Selection/splash.png", std::move(splash));
  LayoutDocument doc;
  doc.root = LayoutNode::group(name);
  // The splash comes before the dolphin in the list, so the dolphin is drawn over it. Both start
  // invisible.
  LayoutNode splashNode = spriteOf("Splash", s, {0, 0});
  splashNode.opacity = 0;
  LayoutNode dolphinNode = spriteOf("Dolphin", d, {50, -10});
  dolphinNode.opacity = 0;
  doc.root.children.push_back(splashNode);
  doc.root.children.push_back(dolphinNode);
  TimelineBuilder tl;
  // The leap lasts 60 frames with its top halfway; leapAt 40 gives 40, 70 and 100. The second
  // splash fades until leapAt + 84, which has to come before period: 124 of 240 for the first
  // dolphin, 234 of 300 for the second.
  const int a = leapAt, top = a + 30, b = a + 60;
  tl.position("Dolphin", 0, {50, -10});
  tl.position("Dolphin", a, {50, -10});
  // The easing applies from this key to the next, so the dolphin gathers speed as it falls.
  tl.position("Dolphin", top, {0, 44}, KeyEase::QuadIn);
  tl.position("Dolphin", b, {-50, -10});
  // The way back to the start takes place at zero opacity, so it isn't seen.
  tl.position("Dolphin", period, {50, -10});
  tl.rotation("Dolphin", 0, 35);
  tl.rotation("Dolphin", a, 35);
  tl.rotation("Dolphin", b, -45);
  tl.rotation("Dolphin", period, 35);
  tl.opacity("Dolphin", 0, 0);
  tl.opacity("Dolphin", a, 0);
  tl.opacity("Dolphin", a + 6, 255);
  tl.opacity("Dolphin", b - 6, 255);
  tl.opacity("Dolphin", b, 0);
  // One splash node serves both the leap out and the dive. The zero key one frame earlier makes it
  // appear at once; without it the opacity would creep up from the previous key. For a leap at 40
  // it is hidden at 39, full at 40 and gone at 64, growing all the while.
  for (int at : {a, b}) {
    tl.opacity("Splash", at - 1, 0);
    tl.opacity("Splash", at, 255);
    tl.opacity("Splash", at + 24, 0);
    tl.scale("Splash", at - 1, 0.4f);
    tl.scale("Splash", at + 24, 1.2f);
  }
  tl.position("Splash", 0, {50, 0});
  // Hold keeps the splash at the take-off point until the dive and then makes it jump across; by
  // then the first splash has long faded.
  tl.position("Splash", b - 1, {50, 0}, KeyEase::Hold);
  tl.position("Splash", b, {-50, 0});
  tl.position("Splash", period, {-50, 0}, KeyEase::Hold);
  tl.opacity("Splash", 0, 0);
  tl.scale("Splash", 0, 0.4f);
  // The clip ends with the splash hidden and small, as it began, so its jump from {-50, 0} back to
  // {50, 0} on a repeat isn't visible.
  tl.opacity("Splash", period, 0);
  tl.scale("Splash", period, 0.4f);
  tl.clip("Ani", 0, period);
  doc.timeline = tl.build();
  return doc;
}

// The boy keeps a ball up with his feet: four kicks in the hundred frames.
void bakeBoyFrames(assetgen::AssetTree& out) {
  // This store only supplies the pictures that paintLayout needs; the recipe's output is the
  // finished frames.
  PictureStore parts(out, false);
  Doll boy(parts, "Armatures/MapBoy", "Boy", boyStyle());
  Image ball(44, 44);
  {
    Pen pen(ball);
    pen.emoji(U'\u26BD', 22, 22, 42);
  }
  Picture ballPic = parts.add("Armatures/MapBoy/ball.png", std::move(ball));
  LayoutDocument doc;
  doc.root = LayoutNode::group("Playing");
  // Fits the doll and the ball's flight into a 180 by 260 frame: the ball's highest point, {56,
  // 250}, lands at {115.2, 181}.
  doc.root.scaleX = doc.root.scaleY = 0.7f;
  doc.root.position = {76, 6};
  doc.root.children.push_back(boy.root());
  doc.root.children.push_back(spriteOf("Ball", ballPic, {52, 26}));
  TimelineBuilder tl;
  const std::string leg = boy.mainPath() + "/RightLegBoneTop";
  for (int kick = 0; kick < 4; ++kick) {
    // A kick every 25 frames: the ball rises for 12 and falls for 13 to the next kick's key. It
    // slows on the way up (QuadOut) and speeds up on the way down (QuadIn), as a thrown ball does.
    const int k = kick * 25;
    const float side = kick % 2 ? 44.f : 52.f;  // beside him, over his right foot
    tl.position("Ball", k, {side, 26}, KeyEase::QuadOut);
    tl.position("Ball", k + 12, {side + 4, 250}, KeyEase::QuadIn);
    // Linear easing keeps the spin even at 180 degrees a kick; four kicks reach 720, two full
    // turns, which looks the same as 0.
    tl.rotation("Ball", k, kick * 180.f, KeyEase::Linear);
    tl.rotation(leg, k, 0);
    tl.rotation(leg, k + 3, -28.f);
    tl.rotation(leg, k + 8, 0);
    for (bool left : {true, false}) {
      // The arms open from three times their resting angle at the kick to five times at the ball's
      // highest point.
      tl.rotation(boy.armPath(left, 1), k, boy.armRest(left) * 3);
      tl.rotation(boy.armPath(left, 1), k + 12, boy.armRest(left) * 5);
    }
    tl.position(boy.mainPath(), k, {0, 0});
    tl.position(boy.mainPath(), k + 12, {0, 6});
  }
  // The keys at 100 repeat the pose of frame 0 and give the last kick something to move towards.
  // Frame 100 itself isn't baked, so looping the pictures doesn't show that pose twice.
  tl.position("Ball", 100, {52, 26});
  tl.rotation("Ball", 100, 720);
  tl.rotation(leg, 100, 0);
  tl.position(boy.mainPath(), 100, {0, 0});
  for (bool left : {true, false}) tl.rotation(boy.armPath(left, 1), 100, boy.armRest(left) * 3);
  boy.blink(tl, 37);
  boy.blink(tl, 86);
  boy.happyFace(tl, 52, 64);
  doc.timeline = tl.build();
  for (int i = 0; i < 100; ++i) {
    // A fresh copy for each frame, so that every pose starts from the layout at rest and not from
    // the previous frame's pose.
    LayoutDocument posed = doc;
    applyTimeline(posed.root, doc.timeline, i);
    Image frame(180, 260);
    paintLayout(frame, posed.root, parts);
    // Timeline frame i becomes file i + 1, so frames 0 to 99 are "1.png" to "100.png".
    out.write("Armatures/SelectionplayingAni/" + std::to_string(i + 1) + ".png", frame.png());
  }
}

TB_RECIPE("shell/selection-boy-frames", 4, bakeBoyFrames);

TB_RECIPE("shell/selection", 2, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  // Loops of 240 and 300 frames keep the two dolphins from leaping in a fixed rhythm.
  LayoutDocument dolphin1 = dolphinLayout(pics, "Dolphin1", 240, 40);
  PictureStore same(out, false);  // the second dolphin shares the pictures
  LayoutDocument dolphin2 = dolphinLayout(same, "Dolphin2", 300, 150);
  writeLayout(out, "scenes/SelectionAni1.csb", dolphin1);
  writeLayout(out, "scenes/SelectionAni2.csb", dolphin2);

  LayoutDocument map;
  map.root = sceneRoot("SelectionScene");
  LayoutNode back = boxGroup("BackBg", {0, 0}, {kDesignWidth, kDesignHeight});
  Picture bg = pics.add("scenes/Selection/map.png", mapBackground());
  back.children.push_back(spriteOf("Map", bg, {0, 0}, {0, 0}));
  LayoutNode boy = LayoutNode::sprite("BoyPlaying", "SelectionplayingAni/1.png");
  boy.position = {330, 140};
  boy.anchor = {0.5f, 0.0f};
  // Set by hand because the frames come from the other recipe, not from this store. It must equal
  // the frame size in bakeBoyFrames.
  boy.contentSize = {180, 260};
  back.children.push_back(boy);
  // In the sea at two corners of the island, small enough not to leap onto the land.
  LayoutNode d1 = embed(dolphin1, "Dolphin1", {900, 14});
  LayoutNode d2 = embed(dolphin2, "Dolphin2", {70, 608});
  d1.scaleX = d1.scaleY = d2.scaleX = d2.scaleY = 0.7f;
  back.children.push_back(d1);
  back.children.push_back(d2);
  map.root.children.push_back(back);

  for (int i = 0; i < 10; ++i) {
    Picture b =
        pics.add("scenes/Selection/button" + std::to_string(i + 1) + ".png", activityButton(i));
    // Node names count from 0, while picture files and the printed numbers count from 1: "button0"
    // shows "button1.png" with a 1 on it.
    LayoutNode button = buttonOf("button" + std::to_string(i), b, buttonCentre(i));
    // Buttons at 2, the indicator at 3 and the hand at 4 keep the pointers above whatever they
    // point at.
    button.localZ = 2;
    map.root.children.push_back(button);
  }
  Picture indi = pics.add("scenes/Selection/indicator.png", indicatorPicture());
  // The indicator and the hand both start at entry 0, the first activity.
  LayoutNode indicator = spriteOf("IndiPart", indi, kIndicator[0]);
  indicator.localZ = 3;
  map.root.children.push_back(indicator);
  PictureStore handPics(out, false);  // "HandAni1.csb"'s own recipe writes the hand pictures
  LayoutNode hand =
      embed(hintHand(handPics, "HandPointer", handAni1Spec()), "HandPointer", kHand[0]);
  hand.localZ = 4;
  map.root.children.push_back(hand);

  // "Ani": the indicator throbs and turns; two seconds, looped by the scene.
  TimelineBuilder tl;
  tl.scale("IndiPart", 0, 1.0f);
  tl.scale("IndiPart", 30, 1.25f);
  tl.scale("IndiPart", 60, 1.0f);
  tl.scale("IndiPart", 90, 1.25f);
  tl.scale("IndiPart", 120, 1.0f);
  // One turn out and back spans two throbs, and both tracks end at their starting values, so the
  // loop is seamless.
  tl.rotation("IndiPart", 0, 0);
  tl.rotation("IndiPart", 60, 20);
  tl.rotation("IndiPart", 120, 0);
  tl.clip("Ani", 0, 120);
  map.timeline = tl.build();
  writeLayout(out, "scenes/SelectionScene.csb", map);
});

}  // namespace
}  // namespace assets
