// What comes and goes over the class room: the band panel with its four stones, the timetable
// with its three subject cards (and both finished things as they end up in the room), the
// teacher's and a classmate's speech bubbles, and the two hint hands.
//
// The panels are full-screen groups on the scene, so their stones, cards and places sit at
// scene coordinates. Their timelines are stories in order: the frame where the scene pauses
// while stone s (or card t) is held shows every earlier one in place and none of the later.

#include <array>
#include <cmath>

#include "assets/builders/HintHand.h"
#include "assets/builders/Palette.h"
#include "assets/builders/SpeechBubble.h"
#include "assets/classroom/ClassRoom.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::classroom {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

double down(double designY) {
  return kDesignHeight - designY;
}

// --- pictures

// A soft shade over the room behind a panel: a small picture stretched over the screen.
LayoutNode dimmer(PictureStore& pics) {
  const std::string path = kScenes + "/dim.png";
  Picture dim{path, 8, 8};
  if (!pics.find(path)) {
    Image img(8, 8);
    {
      Pen pen(img);
      pen.rect(0, 0, 8, 8);
      pen.fill(kOutline.withAlpha(0.35));
    }
    dim = pics.add(path, std::move(img));
  }
  LayoutNode n = spriteOf("Dim", dim, {480, 320});
  n.scaleX = kDesignWidth / 8;
  n.scaleY = kDesignHeight / 8;
  return n;
}

Image boardPicture(int width, int height, const Rgba& colour, const std::string& title,
                   char32_t emoji) {
  Image img(width, height);
  Pen pen(img);
  pen.roundRect(6, 12, width - 12, height - 16, 36);
  pen.fill(kShadow);
  pen.roundRect(6, 6, width - 12, height - 16, 36);
  pen.fillOutlined(colour.lighter(0.7), kOutline, 5);
  pen.roundRect(26, 20, width - 52, 58, 24);
  pen.fill(colour);
  pen.text(title, width / 2.0 + 20, 62, 32, kWhite, true, &kOutline, 3);
  pen.emoji(emoji, width / 2.0 - pen.textWidth(title, 32) / 2 - 14, 49, 40);
  return img;
}

// The four stones: a heart, a star, a round gem and a diamond, each in its colour.
const Rgba kStoneColours[4] = {kRed, kYellow, kBlue, kGreen};

void stoneShape(Pen& pen, int s, double cx, double cy, double r) {
  switch (s) {
    case 0:
      pen.heart(cx, cy + r * 0.05, r * 1.9);
      break;
    case 1:
      pen.star(cx, cy, r, r * 0.5, 5);
      break;
    case 2:
      pen.circle(cx, cy, r * 0.85);
      break;
    default:
      pen.polygon({{cx, cy - r}, {cx + r * 0.8, cy}, {cx, cy + r}, {cx - r * 0.8, cy}});
  }
}

Image stonePicture(int s) {
  Image img(80, 80);
  Pen pen(img);
  stoneShape(pen, s, 40, 42, 34);
  pen.fill(kShadow);
  stoneShape(pen, s, 40, 40, 34);
  pen.fillOutlined(kStoneColours[s], kOutline, 3.5);
  pen.ellipse(30, 28, 8, 5);
  pen.fill(kWhite.withAlpha(0.7));
  return img;
}

Image shadePicture(int s) {
  Image img(80, 80);
  Pen pen(img);
  stoneShape(pen, s, 40, 40, 34);
  pen.fill(kWhite.withAlpha(0.55), true);
  cairo_set_dash(pen.cr(), std::array<double, 2>{6, 5}.data(), 2, 0);
  pen.stroke(kOutline.withAlpha(0.7), 3);
  cairo_set_dash(pen.cr(), nullptr, 0, 0);
  return img;
}

Image cordPicture() {
  Image img(470, 40);
  Pen pen(img);
  cairo_t* cr = pen.cr();
  cairo_move_to(cr, 18, 20);
  cairo_curve_to(cr, 150, 32, 320, 32, 452, 20);
  pen.stroke(kOutline, 9, true);
  pen.stroke(kPink, 5);
  for (double x : {12.0, 458.0}) {
    pen.circle(x, 20, 10);
    pen.fillOutlined(kYellow, kOutline, 3);
  }
  return img;
}

// The finished band as a bracelet, as it lies on the desk and sits on a wrist.
Image braceletPicture(const std::array<const Image*, 4>& stones) {
  Image img(84, 52);
  Pen pen(img);
  pen.ellipse(42, 26, 34, 18);
  pen.stroke(kOutline, 7, true);
  pen.stroke(kPink, 4);
  const double xs[4] = {14, 32, 52, 70}, ys[4] = {30, 40, 40, 30};
  for (int s = 0; s < 4; ++s) pen.image(*stones[s], xs[s] - 12, ys[s] - 12, 0.3);
  return img;
}

const Rgba kCardColours[3] = {kBlue, kGreen, kOrange};
const char* kSubjects[3] = {"Maths", "Reading", "Art"};
const char32_t kSubjectEmoji[3] = {U'\U0001F522', U'\U0001F4D6', U'\U0001F3A8'};

Image cardPicture(int t) {
  Image img(224, 84);
  Pen pen(img);
  pen.roundRect(4, 8, 216, 72, 18);
  pen.fill(kShadow);
  pen.roundRect(4, 4, 216, 72, 18);
  pen.fillOutlined(kCardColours[t], kOutline, 4);
  pen.emoji(kSubjectEmoji[t], 44, 40, 46);
  pen.text(kSubjects[t], 140, 52, 30, kWhite, true, &kOutline, 3);
  return img;
}

Image cardShadowPicture(int t) {
  Image img(224, 84);
  Pen pen(img);
  pen.roundRect(6, 6, 212, 70, 18);
  pen.fill(kCardColours[t].withAlpha(0.35), true);
  cairo_set_dash(pen.cr(), std::array<double, 2>{8, 6}.data(), 2, 0);
  pen.stroke(kOutline.withAlpha(0.7), 3);
  cairo_set_dash(pen.cr(), nullptr, 0, 0);
  pen.text(kSubjects[t], 140, 52, 30, kOutline.withAlpha(0.35));
  return img;
}

// The timetable: a title and three rows, each a clock and an empty place for a card.
Image timetableBoard() {
  Image img = boardPicture(520, 400, kPurple, "Timetable", U'\U0001F4C5');
  Pen pen(img);
  const char32_t clocks[3] = {U'\U0001F558', U'\U0001F559', U'\U0001F55A'};
  const double left = kBoardCentre.x - 260, top = down(kBoardCentre.y) - 200;
  for (int t = 0; t < 3; ++t) {
    const double cy = down(kRowsY[t]) - top, cx = kSlotX - left;
    pen.emoji(clocks[t], 80, cy, 52);
    cairo_set_dash(pen.cr(), std::array<double, 2>{8, 6}.data(), 2, 0);
    pen.roundRect(cx - 108, cy - 36, 216, 72, 18);
    pen.stroke(kPurple, 3);
    cairo_set_dash(pen.cr(), nullptr, 0, 0);
  }
  return img;
}

// Words and an emoji for a speech bubble: the players are small, the emoji says it too.
Image bubbleWords(const std::string& words, char32_t emoji, int width, int height) {
  Image img(width, height);
  Pen pen(img);
  pen.emoji(emoji, width / 2.0, 36, 60);
  double size = 34;
  const double w = pen.textWidth(words, size);
  if (w > width - 16) size *= (width - 16) / w;
  pen.text(words, width / 2.0, height - 24, size, Rgba::hex("#7a2a5a"));
  return img;
}

// --- timeline pieces

void pulse(TimelineBuilder& tl, const std::string& node, int first, int last, float peak = 1.2f) {
  tl.scale(node, first, 1.f);
  tl.scale(node, (first + last) / 2, peak);
  tl.scale(node, last, 1.f);
}

// Hidden until `from`, then it pops in and rests at full size by `to`.
void popIn(TimelineBuilder& tl, const std::string& node, int from, int to) {
  tl.shown(node, 0, false);
  tl.shown(node, from, true);
  tl.scale(node, 0, 1.f, KeyEase::Hold);
  tl.scale(node, from, 0.3f, KeyEase::QuadOut);
  tl.scale(node, from + (to - from) * 2 / 3, 1.2f);
  tl.scale(node, to, 1.f);
}

// A bubble with two more contents and two more announcements than the builder's: the clips
// "PopUpcome1" / "PopUpOut1" show "Text3", "PopUpcome2" / "PopUpOut2" "Text4".
void addAnnouncements(PictureStore& pics, LayoutDocument& doc, const std::string& folder,
                      Image text3, Image text4) {
  LayoutNode& pop = doc.root.children.front();
  const Vec2 textAt = pop.children[1].position;  // where "Text1" sits
  for (auto [name, img] : {std::pair{"Text3", &text3}, std::pair{"Text4", &text4}}) {
    LayoutNode t = spriteOf(name, pics.add(folder + "/" + name + ".png", std::move(*img)), textAt);
    t.opacity = 0;
    pop.children.push_back(t);
  }
  TimelineBuilder tl;
  for (const auto& track : doc.timeline.tracks) {
    for (const auto& k : track.keys) tl.key(track.nodePath, track.property, k);
  }
  for (const auto& c : doc.timeline.clips) tl.clip(c.name, c.first, c.last);
  const char* texts[4] = {"Pop/Text1", "Pop/Text2", "Pop/Text3", "Pop/Text4"};
  // The new contents switch at once (held keys): never a ghost of the next one fading in.
  tl.opacity(texts[2], 0, 0, KeyEase::Hold);
  tl.opacity(texts[3], 0, 0, KeyEase::Hold);
  for (int a = 1; a <= 2; ++a) {
    const int come = 120 + (a - 1) * 84, out = come + 48;
    for (int t = 0; t < 4; ++t) {
      tl.opacity(texts[t], come, t == a + 1 ? 255.f : 0.f, KeyEase::Hold);
    }
    tl.scale("Pop", come, 0.f, KeyEase::QuadOut);
    tl.scale("Pop", come + 22, 1.12f);
    tl.scale("Pop", come + 36, 1.f);
    tl.clip(m::clip::bubbleComes[a], come, come + 36);
    tl.scale("Pop", out, 1.f);
    tl.scale("Pop", out + 8, 1.1f, KeyEase::QuadIn);
    tl.scale("Pop", out + 24, 0.f);
    tl.clip(m::clip::bubbleGoes[a], out, out + 24);
  }
  doc.timeline = tl.build();
}

// The hand shows a drag: it comes down on `from`, carries the thing to `to` and lets go there
// (a ring), then fades and starts again. The clip loops on the pose it starts with.
void dragHint(TimelineBuilder& tl, const std::string& clip, int first, Vec2 from, Vec2 to) {
  const Vec2 hover{0, 30};
  tl.position("Hand", first, from + hover, KeyEase::QuadIn);
  tl.position("Hand", first + 20, from, KeyEase::Linear);
  tl.position("Hand", first + 26, from, KeyEase::QuadInOut);
  tl.position("Hand", first + 66, to, KeyEase::QuadOut);
  tl.position("Hand", first + 76, to + hover, KeyEase::Hold);
  tl.position("Hand", first + 92, from + hover);
  tl.position("Hand", first + 100, from + hover);
  tl.opacity("Hand", first, 0);
  tl.opacity("Hand", first + 10, 255);
  tl.opacity("Hand", first + 76, 255);
  tl.opacity("Hand", first + 88, 0, KeyEase::Hold);
  tl.opacity("Hand", first + 100, 0);
  tl.scale("Hand", first, 1.f);
  tl.scale("Hand", first + 20, 0.92f, KeyEase::Hold);
  tl.scale("Hand", first + 66, 0.92f);
  tl.scale("Hand", first + 76, 1.f, KeyEase::Hold);
  tl.scale("Hand", first + 100, 1.f);
  tl.position("Ring", first, to, KeyEase::Hold);
  tl.opacity("Ring", first, 0, KeyEase::Hold);
  tl.opacity("Ring", first + 66, 255);
  tl.opacity("Ring", first + 90, 0, KeyEase::Hold);
  tl.opacity("Ring", first + 100, 0);
  tl.scale("Ring", first, 0.3f, KeyEase::Hold);
  tl.scale("Ring", first + 66, 0.3f, KeyEase::QuadOut);
  tl.scale("Ring", first + 90, 1.3f, KeyEase::Hold);
  tl.scale("Ring", first + 100, 0.3f);
  tl.clip(clip, first, first + 100);
}

}  // namespace

Vec2 beadAt(int s) {
  return {kBandCentre.x + (static_cast<float>(s) - 1.5f) * kBandStep, kBandCentre.y};
}

LayoutDocument bandLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = sceneRoot(m::node::bandBg);
  doc.root.visible = false;
  doc.root.children.push_back(dimmer(pics));
  Image panel = boardPicture(640, 430, kPink, "Friendship band", U'\U0001F496');
  {
    // The tray the stones wait on.
    Pen pen(panel);
    const double trayY = 340 + 215 - kStoneTrayY;  // the panel's top edge is at y 555
    pen.roundRect(60, trayY - 56, 520, 112, 30);
    pen.fillOutlined(Rgba::hex("#ffe9c2"), kOutline, 3);
  }
  doc.root.children.push_back(
      spriteOf("Panel", pics.add(kScenes + "/band/panel.png", std::move(panel)), {480, 340}));
  LayoutNode band = LayoutNode::group("Band");
  band.position = kBandCentre;
  band.children.push_back(
      spriteOf("Cord", pics.add(kScenes + "/band/cord.png", cordPicture()), {0, 0}));
  std::array<Picture, 4> stones;
  for (int s = 0; s < 4; ++s) {
    stones[s] = pics.add(kScenes + "/band/stone" + std::to_string(s + 1) + ".png", stonePicture(s));
    LayoutNode bead = spriteOf("Bead" + std::to_string(s + 1), stones[s], beadAt(s) - kBandCentre);
    bead.visible = false;
    band.children.push_back(bead);
  }
  doc.root.children.push_back(band);
  for (int s = 0; s < 4; ++s) {
    LayoutNode shade = buttonOf(
        m::node::stoneShades[s],
        pics.add(kScenes + "/band/shade" + std::to_string(s + 1) + ".png", shadePicture(s)),
        beadAt(s));
    shade.visible = false;
    doc.root.children.push_back(shade);
  }
  for (int s = 0; s < 4; ++s) {
    LayoutNode stone = buttonOf(m::node::stones[s], stones[s], {kStoneTrayX[s], kStoneTrayY});
    stone.localZ = 1;
    doc.root.children.push_back(stone);
  }

  TimelineBuilder tl;
  for (int s = 0; s < 4; ++s) {
    const int hint = 10 + s * 100, drop = m::frame::stonePause[s] + 1;
    pulse(tl, m::node::stones[s], hint, hint + 50);
    tl.clip(m::clip::stoneAni[s], hint, hint + 50);
    popIn(tl, "Band/Bead" + std::to_string(s + 1), drop, drop + 28);
    tl.clip(m::clip::stoneDrop[s], drop, drop + 29);
  }
  // The finished band drops onto the desk where it lies; the panel fades away behind it.
  tl.opacity("Panel", 410, 255);
  tl.opacity("Panel", 436, 0);
  tl.opacity("Dim", 410, 255);
  tl.opacity("Dim", 436, 0);
  tl.position("Band", 410, kBandCentre, KeyEase::QuadIn);
  tl.position("Band", 464, kBandOnDesk);
  tl.scale("Band", 410, 1.f, KeyEase::QuadIn);
  tl.scale("Band", 464, kBandOnDeskScale);
  tl.shown("Band", 410, true);
  tl.shown("Band", 470, false);
  tl.clip(m::clip::BandDroponTable, 410, 470);
  doc.timeline = tl.build();
  return doc;
}

Picture bandOnDeskPicture(PictureStore& pics) {
  std::array<const Image*, 4> stones{};
  for (int s = 0; s < 4; ++s) {
    stones[s] = pics.find(kScenes + "/band/stone" + std::to_string(s + 1) + ".png");
    if (!stones[s]) throw assetgen::RecipeError("class room: the stones are made after the band");
  }
  return pics.add(kScenes + "/band/bracelet.png", braceletPicture(stones));
}

LayoutDocument timetableLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = sceneRoot(m::node::timetable);
  doc.root.visible = false;
  doc.root.children.push_back(dimmer(pics));
  LayoutNode sheet = sceneRoot("Sheet");
  sheet.children.push_back(spriteOf(
      "Board", pics.add(kScenes + "/timetable/board.png", timetableBoard()), kBoardCentre));
  for (int t = 0; t < 3; ++t) {
    const Picture card =
        pics.add(kScenes + "/timetable/card" + std::to_string(t + 1) + ".png", cardPicture(t));
    LayoutNode filled = spriteOf("Filled" + std::to_string(t + 1), card, {kSlotX, kRowsY[t]});
    filled.visible = false;
    sheet.children.push_back(filled);
    LayoutNode shadow =
        buttonOf(m::node::textShadows[t],
                 pics.add(kScenes + "/timetable/shadow" + std::to_string(t + 1) + ".png",
                          cardShadowPicture(t)),
                 {kSlotX, kRowsY[t]});
    shadow.visible = false;
    shadow.localZ = 1;
    doc.root.children.push_back(shadow);
    LayoutNode text = buttonOf(m::node::texts[t], card, {kCardX, kRowsY[t]});
    text.localZ = 2;
    doc.root.children.push_back(text);
  }
  doc.root.children.insert(doc.root.children.begin() + 1, sheet);

  TimelineBuilder tl;
  for (int t = 0; t < 3; ++t) {
    const int hint = 10 + t * 100, drop = m::frame::textPause[t] + 1;
    pulse(tl, m::node::texts[t], hint, hint + 50, 1.12f);
    tl.clip(m::clip::TextAni[t], hint, hint + 50);
    popIn(tl, "Sheet/Filled" + std::to_string(t + 1), drop, drop + 28);
    tl.clip(m::clip::textDrop[t], drop, drop + 29);
  }
  // The filled timetable shrinks onto the notice board: the board's centre lands on it.
  const Vec2 sheetAt = kNoticeBoard - (kBoardCentre - Vec2{480, 320}) * kWallScale;
  tl.position("Sheet", 310, {480, 320}, KeyEase::QuadInOut);
  tl.position("Sheet", 364, sheetAt);
  tl.scale("Sheet", 310, 1.f, KeyEase::QuadInOut);
  tl.scale("Sheet", 364, kWallScale);
  tl.opacity("Dim", 310, 255);
  tl.opacity("Dim", 340, 0);
  tl.shown("Sheet", 310, true);
  tl.shown("Sheet", 370, false);
  tl.clip(m::clip::DroptoBack, 310, 370);
  doc.timeline = tl.build();
  return doc;
}

Picture wallTimetablePicture(PictureStore& pics) {
  const Image* board = pics.find(kScenes + "/timetable/board.png");
  if (!board) throw assetgen::RecipeError("class room: the timetable is made after its wall copy");
  Image img(static_cast<int>(std::ceil(board->width() * kWallScale)),
            static_cast<int>(std::ceil(board->height() * kWallScale)));
  {
    Pen pen(img);
    pen.image(*board, 0, 0, kWallScale);
    const double left = kBoardCentre.x - board->width() / 2.0,
                 top = down(kBoardCentre.y) - board->height() / 2.0;
    for (int t = 0; t < 3; ++t) {
      const Image* card = pics.find(kScenes + "/timetable/card" + std::to_string(t + 1) + ".png");
      if (!card) throw assetgen::RecipeError("class room: a card is missing");
      const double x = kSlotX - card->width() / 2.0 - left,
                   y = down(kRowsY[t]) - card->height() / 2.0 - top;
      pen.image(*card, x * kWallScale, y * kWallScale, kWallScale);
    }
  }
  return pics.add(kScenes + "/timetable/onTheWall.png", std::move(img));
}

LayoutDocument teacherPopLayout(PictureStore& pics) {
  SpeechBubbleSpec spec;
  spec.rootName = m::node::teacherPop;
  spec.folder = kScenes + "/teacherPop";
  spec.width = 300;
  spec.height = 170;
  spec.tailLeft = false;
  LayoutDocument doc = speechBubble(pics, spec, bubbleWords("Good morning!", U'\u2600', 270, 140),
                                    bubbleWords("Come in, Mia!", U'\U0001F467', 270, 140));
  addAnnouncements(pics, doc, spec.folder, bubbleWords("Welcome, Lily!", U'\U0001F44B', 270, 140),
                   bubbleWords("Hello, Zoe!", U'\U0001F31F', 270, 140));
  return doc;
}

LayoutDocument girlPopLayout(PictureStore& pics) {
  SpeechBubbleSpec spec;
  spec.rootName = m::node::girlPopUp;
  spec.folder = kScenes + "/girlPop";
  spec.width = 250;
  spec.height = 150;
  spec.tailLeft = true;
  spec.fill = Rgba::hex("#fff0f6");
  return speechBubble(pics, spec, bubbleWords("Thank you!", U'\U0001F496', 230, 124),
                      bubbleWords("Best friends!", U'\U0001F46D', 230, 124));
}

LayoutDocument handLayout(PictureStore& pics) {
  // The shared hand's pictures (written with the map's hand), with drags of its own: the
  // microphone to the desk, then each picture to its place on the wall. The group lies at
  // the scene's origin, so the drags are in scene coordinates.
  PictureStore shared(pics.tree(), false);
  HintHandSpec spec;
  spec.clip = m::clip::HandPointerAni1;
  spec.tilt = -18;
  LayoutDocument doc = hintHand(shared, m::node::hand, spec);
  TimelineBuilder tl;
  tl.position("Hand", 0, kTaskButtons[0]);
  tl.opacity("Hand", 0, 0);
  tl.opacity("Ring", 0, 0);
  dragHint(tl, m::clip::HandPointerAni1, 1, kTaskButtons[0], kMike);
  for (int k = 0; k < 3; ++k) {
    dragHint(tl, m::clip::pictureHints[k], 111 + k * 110, kTaskButtons[1], kPictureSpots[k]);
  }
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument mikeHandLayout(PictureStore& pics) {
  // Pointing at the microphone from above on the right, so the hand itself lies beside it.
  PictureStore shared(pics.tree(), false);
  HintHandSpec spec;
  spec.clip = m::clip::MikeHandPointer;
  spec.tilt = 30;
  return hintHand(shared, m::node::mikeHand, spec);
}

}  // namespace assets::classroom
