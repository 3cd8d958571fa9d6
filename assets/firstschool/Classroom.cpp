// The school part of the first day: the classroom with its board, the step buttons and the
// chalk, the ID card the pen writes, the quiz on the board, the dream haze, the hint hand and
// the three grids, with the timeline that brings each stage in and out.
//
// Every clip here keys only the tracks of its own stage, starting on its first frame, so the
// frames at which the scene replays a clip (70, 240, 380, 640) and pauses the timeline (580)
// show the school as it is at that moment.

#include <array>
#include <cmath>

#include "assets/builders/HintHand.h"
#include "assets/builders/ItemGrid.h"
#include "assets/builders/Motions.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/firstschool/FirstSchool.h"
#include "assets/manifest/FirstDaySchool.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::firstschool {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// This warm off-white is shared by the chalk stick, the words written on the board and the
// "Super!" of the grade, so one change keeps them matched.
const Rgba kChalkInk = Rgba::hex("#fffdf2");

// --- pictures

Image classroomPicture() {
  Image img(960, 640);
  Pen pen(img);
  pen.rect(0, 0, 960, down(240));
  pen.fillLinear(0, 0, Rgba::hex("#fff3c4"), 0, down(240), Rgba::hex("#ffe49a"));
  pen.rect(0, down(300), 960, 8);
  pen.fill(Rgba::hex("#ffd2a0"));
  // The floor, planks running into the room.
  pen.rect(0, down(240), 960, 240);
  pen.fill(Rgba::hex("#f2c48a"));
  for (int i = 0; i < 16; ++i) {
    // Planks stand 60 apart at the wall and 110 apart at the lower edge, which fans them towards
    // the viewer. Plank 0 runs from -10 to -345 and plank 15 from 890 to 1305, so the floor is
    // lined right into both lower corners.
    const double top = 60 * i - 10, bottom = (i - 7.5) * 110 + 480;
    pen.line(top, down(240), bottom, 640, Rgba::hex("#dca56a"), 2);
  }
  pen.rect(0, down(246), 960, 12);
  pen.fillOutlined(kWhite, kOutline, 2);
  // A window with the morning outside.
  pen.roundRect(52, down(575), 176, 190, 14);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.rect(64, down(563), 152, 166);
  pen.fillLinear(0, down(563), Rgba::hex("#9edcff"), 0, down(397), Rgba::hex("#dff6ff"));
  // The clip keeps the cloud and the tree inside the pane, and the translate lets them be placed
  // from the pane's corner. The restore drops both before the window bars are drawn, since those
  // use picture coordinates again.
  pen.save();
  pen.rect(64, down(563), 152, 166);
  pen.clipToPath();
  pen.translate(64, down(563));
  scenery::cloud(pen, 60, 50, 0.5);
  scenery::tree(pen, 110, 170, 0.6);
  pen.restore();
  pen.line(140, down(563), 140, down(397), kWhite, 7);
  pen.line(64, down(480), 216, down(480), kWhite, 7);
  // Letters along the top, for the first lesson.
  const char* letters[] = {"A", "B", "C", "D", "E", "F"};
  const Rgba flags[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
  pen.line(300, down(604), 740, down(604), kOutline, 2);
  for (int i = 0; i < 6; ++i) {
    // Pennants are 52 wide on a step of 76, leaving gaps of 24. The first spans 304 to 356 and the
    // last 684 to 736, so the row of six fits the string from 300 to 740.
    const double x = 330 + i * 76;
    pen.polygon({{x - 26, down(602)}, {x + 26, down(602)}, {x, down(560)}});
    pen.fillOutlined(flags[i], kOutline, 2.5);
    pen.text(letters[i], x, down(582), 22, kWhite, true, &kOutline, 3);
  }
  // A wall clock, a plant and the little stand where the chalk waits.
  pen.circle(256, down(600), 28);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.line(256, down(600), 256, down(620), kOutline, 4);
  pen.line(256, down(600), 270, down(593), kOutline, 4);
  pen.roundRect(8, down(182), 92, 14, 6);
  pen.fillOutlined(Rgba::hex("#c08850"), kOutline, 3);
  pen.rect(46, down(168), 16, 70);
  pen.fillOutlined(Rgba::hex("#a86f3c"), kOutline, 3);
  pen.roundRect(20, down(100), 68, 10, 5);
  pen.fillOutlined(Rgba::hex("#a86f3c"), kOutline, 3);
  return img;
}

Image chalkPicture() {
  // A thick stick of chalk, tilted, in a finger-sized box.
  Image img(84, 84);
  Pen pen(img);
  pen.circle(42, 42, 36);
  pen.fill(kWhite.withAlpha(0.25));
  pen.save();
  // The origin moves to the middle of the picture before the turn, so the stick turns about its
  // own centre and can be drawn symmetrically from -30 to 30.
  pen.translate(42, 42);
  pen.rotate(-35);
  pen.roundRect(-30, -9, 60, 18, 7);
  pen.fillOutlined(kChalkInk, kOutline, 3);
  pen.roundRect(12, -9, 18, 18, 7);
  pen.fill(kPink);
  // The pink end was filled over the outline, so the outline is stroked once more on top.
  pen.roundRect(-30, -9, 60, 18, 7);
  pen.stroke(kOutline, 3);
  pen.restore();
  return img;
}

Image stepButtonPicture(const Rgba& colour, char32_t emoji) {
  Image img(84, 84);
  Pen pen(img);
  scenery::emojiBadge(pen, 42, 42, 38, colour, emoji);
  return img;
}

// Chalk words on the board; anchored by their left edge when they are written bit by bit.
Image chalkWords(const std::string& text, int width, int height, double size, bool dotted) {
  // Both forms centre the text in the same way. When a dotted box and its plain words share text,
  // size and dimensions, the bright words land exactly on the pale ones, which is what the writing
  // in quizLayout relies on.
  Image img(width, height);
  Pen pen(img);
  if (dotted) {
    // Cairo copies the dash lengths during the call, so the temporary array may die at the end of
    // this statement.
    cairo_set_dash(pen.cr(), std::array<double, 2>{6, 7}.data(), 2, 0);
    pen.roundRect(4, 4, width - 8, height - 8, 14);
    pen.stroke(kChalkInk.withAlpha(0.75), 3);
    // The dash is part of the context's state, so it is switched off again before the text is
    // drawn.
    cairo_set_dash(pen.cr(), nullptr, 0, 0);
    // With an empty text the picture is just the dotted frame.
    if (!text.empty())
      pen.text(text, width / 2.0, height / 2.0 + size * 0.36, size, kChalkInk.withAlpha(0.35));
    return img;
  }
  // The y given is the line the letters stand on, not their middle, so it is lowered by 0.36 of
  // the size. For the questions (height 80, size 54) that is 40 + 19.4 = 59.4.
  pen.text(text, width / 2.0, height / 2.0 + size * 0.36, size, kChalkInk);
  return img;
}

Image answerBubble(const std::string& number, const Rgba& colour) {
  Image img(96, 96);
  Pen pen(img);
  // The shadow is the same circle three pixels lower, drawn first so that only its lower rim
  // shows. It ends at 51 + 42 = 93, inside the 96 pixel picture.
  pen.circle(48, 51, 42);
  pen.fill(kShadow);
  pen.circle(48, 48, 42);
  pen.fillOutlined(colour, kOutline, 4);
  pen.text(number, 48, 63, 44, kWhite, true, &kOutline, 4);
  return img;
}

Image tickPicture() {
  Image img(70, 70);
  Pen pen(img);
  pen.circle(35, 35, 30);
  pen.fillOutlined(kGreen, kOutline, 4);
  pen.polygon({{18, 36}, {30, 48}, {52, 22}, {56, 28}, {30, 56}, {14, 40}});
  pen.fillOutlined(kWhite, kOutline, 2);
  return img;
}

Image gradePicture() {
  // The width matters to quizLayout, which sets this picture's left edge 145, half of 290, left of
  // the box centre.
  Image img(290, 80);
  Pen pen(img);
  pen.text("A+", 60, 62, 58, Rgba::hex("#ffec8a"), true, &kOutline, 4);
  pen.text("Super!", 190, 58, 44, kChalkInk);
  return img;
}

Image idCardPicture() {
  Image img(340, 220);
  Pen pen(img);
  pen.roundRect(4, 10, 332, 206, 22);
  pen.fill(kShadow);
  pen.roundRect(4, 4, 332, 206, 22);
  pen.fillOutlined(kWhite, kOutline, 4);
  // The band is a rounded bar whose lower corners are squared by the plain strip from 36 to 56.
  // Both cover the card's border, so the border is stroked again afterwards.
  pen.roundRect(4, 4, 332, 52, 22);
  pen.fill(kBlue);
  pen.rect(4, 36, 332, 20);
  pen.fill(kBlue);
  pen.roundRect(4, 4, 332, 206, 22);
  pen.stroke(kOutline, 4);
  pen.text("SCHOOL  ID", 170, 42, 28, kWhite, true, &kOutline, 3);
  pen.roundRect(22, 72, 104, 120, 12);  // the photo
  pen.fillOutlined(Rgba::hex("#ffe1f0"), kOutline, 3);
  pen.emoji(U'\U0001F467', 74, 134, 92);
  pen.text("Name", 176, 98, 18, kOutline.withAlpha(0.7), false);
  // This rule and the one at 196 are 60 apart, like the two handwriting sprites and the pen's two
  // lines in cardLayout. Moving one means moving the others.
  pen.line(146, 136, 318, 136, kOutline.withAlpha(0.35), 2);
  pen.text("Class", 176, 160, 18, kOutline.withAlpha(0.7), false);
  pen.line(146, 196, 318, 196, kOutline.withAlpha(0.35), 2);
  return img;
}

Image handwriting(const std::string& text, int width) {
  Image img(width, 40);
  Pen pen(img);
  // The text is centred in the given width, so a short word begins well inside its picture. Both
  // card lines use the same width, 170, which gives them the same reach when they are stretched
  // open.
  pen.text(text, width / 2.0, 30, 30, Rgba::hex("#2f5fb8"));
  return img;
}

Image pencilPicture() {
  Image img(96, 96);
  Pen pen(img);
  pen.circle(48, 48, 44);
  pen.fill(kYellow.withAlpha(0.28));
  pen.emoji(U'\u270F', 48, 48, 80);
  return img;
}

Image dreamHaze() {
  Image img(960, 640);
  Pen pen(img);
  cairo_t* cr = pen.cr();
  // A soft lilac frame that leaves the middle clear, with clouds and stars around the edge.
  cairo_pattern_t* glow = cairo_pattern_create_radial(480, 320, 240, 480, 320, 620);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.85, 0.75, 1.0, 0);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.72, 0.6, 0.98, 0.85);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this gives up only the one taken at
  // creation.
  cairo_pattern_destroy(glow);
  const double cx[] = {80, 260, 480, 700, 880, 80, 300, 520, 740, 900};
  for (int i = 0; i < 10; ++i) {
    const bool top = i < 5;
    // The first five entries of cx line the top edge and the other five the bottom. The scale
    // cycles through 1.0, 1.2 and 1.4 so that neighbours differ.
    scenery::cloud(pen, cx[i], top ? 30 : 620, 1.0 + (i % 3) * 0.2);
  }
  for (int i = 0; i < 14; ++i) {
    // Fixed arithmetic scatters the stars, so the picture comes out the same on each build. Odd
    // steps fall in the upper band (120 to 239), even ones in the lower (420 to 539). The test
    // below drops those over the clear middle, and of the 14 tries four remain, at x = 30, 852, 89
    // and 911, one towards each corner.
    const double x = 30 + (i * 137) % 900, y = i % 2 ? 120 + (i * 53) % 120 : 420 + (i * 71) % 120;
    if (x > 140 && x < 820) continue;
    pen.star(x, y, 12, 5, 5);
    pen.fill(kWhite.withAlpha(0.9));
  }
  return img;
}

Image twinkle() {
  Image img(40, 40);
  Pen pen(img);
  pen.star(20, 20, 18, 6, 4);
  pen.fill(kYellow);
  return img;
}

// --- pieces of the timeline

// Shown from frame `from` on; before it the node keeps its layout visibility.
void appear(TimelineBuilder& tl, const std::string& node, int from, int to,
            float overshoot = 1.12f) {
  // Grows from nothing, swells past full size two thirds of the way and settles. The middle frame
  // uses integer division: from 1 to 24 it is 1 + 46 / 3 = 16. The quiz nodes handed to this start
  // at scale 0 in the layout, so they are unseen before their first key.
  tl.scale(node, from, 0.f, KeyEase::QuadOut);
  tl.scale(node, from + (to - from) * 2 / 3, overshoot);
  tl.scale(node, to, 1.f);
}

void vanish(TimelineBuilder& tl, const std::string& node, int from, int to) {
  // The full-size key at the start holds the node steady until then. Without it the shrinking
  // would stretch back to the node's previous scale key, often many frames earlier.
  tl.scale(node, from, 1.f, KeyEase::QuadIn);
  tl.scale(node, to, 0.f);
}

void gridComesAndGoes(TimelineBuilder& tl, const std::string& grid, int comeFrom, int comeTo,
                      int outFrom, int outTo) {
  // The grid rises from y = -160 to 152, a little too high, then drops to 140 in the last eight
  // frames. The coat grid does this at 70, 110 and 118. The repeated centre key at outFrom keeps
  // it still until it leaves, and comeTo must be more than eight frames after comeFrom.
  tl.position(grid, comeFrom, kGridAway, KeyEase::QuadOut);
  tl.position(grid, comeTo - 8, kGridCentre + Vec2{0, 12});
  tl.position(grid, comeTo, kGridCentre, KeyEase::QuadIn);
  tl.position(grid, outFrom, kGridCentre, KeyEase::QuadIn);
  tl.position(grid, outTo, kGridAway);
}

// A chosen picture flies from the grid to where it goes, growing, and disappears there.
void flight(TimelineBuilder& tl, const std::string& node, int first, int last, Vec2 to,
            float fromScale, float toScale) {
  const Vec2 start = kGridCentre + Vec2{0, 20};
  // The picture is hidden on the clip's first frame and shown on the next, when its position and
  // scale have their starting keys. The coat, from 125 to 164, shows at 126, arrives at 159 and
  // rests on its target until it is hidden at 164. The clip has to be longer than six frames for
  // the keys to stay in order.
  tl.shown(node, first, false);
  tl.shown(node, first + 1, true);
  tl.shown(node, last, false);
  tl.position(node, first + 1, start, KeyEase::QuadInOut);
  // Hold keeps the picture at its target until the last frame. An ordinary ease would let it drift
  // back towards the start while still visible.
  tl.position(node, last - 5, to, KeyEase::Hold);
  tl.position(node, last, start);  // back where it starts, hidden, for the next choice
  tl.scale(node, first + 1, fromScale, KeyEase::QuadInOut);
  tl.scale(node, last - 5, toScale, KeyEase::Hold);
  tl.scale(node, last, fromScale);
}

}  // namespace

Vec2 gridItemCentre(int slot) {
  // The offsets count from a point 300 left of and 110 below the grid's centre. Slot 0 comes to
  // (496, 146), and each further slot lies 128 to the right: 624, then 752.
  return kGridCentre + Vec2{-300.f + 176.f + slot * 128.f, -110.f + 116.f};
}

LayoutDocument dreamLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::dream, {0, 0}, {kDesignWidth, kDesignHeight});
  LayoutNode haze = spriteOf("Haze", pics.add(kScenes + "/dreamHaze.png", dreamHaze()), {480, 320});
  // Opacity 0 keeps the dream unseen from the moment it is embedded until DreamShow plays; the
  // same goes for the stars below.
  haze.opacity = 0;
  LayoutNode stars = LayoutNode::group("Twinkles");
  stars.opacity = 0;
  const Picture star = pics.add(kScenes + "/dreamTwinkle.png", twinkle());
  const Vec2 at[] = {{160, 480}, {820, 500}, {130, 170}, {850, 180}, {480, 550}, {600, 80}};
  for (int i = 0; i < 6; ++i)
    stars.children.push_back(spriteOf("Twinkle" + std::to_string(i + 1), star, at[i]));
  // Adding the node copies it, so its fields and children must be complete by this point.
  doc.root.children.push_back(haze);
  doc.root.children.push_back(stars);
  TimelineBuilder tl;
  tl.opacity("Haze", 1, 0);
  tl.opacity("Haze", 40, 255);
  tl.opacity("Twinkles", 1, 0);
  // The second zero key delays the stars until the haze is nearly full. They then rise by 50, dip
  // to 120 at 70 and are bright again at 90, which reads as one twinkle. The keys act on the
  // group, not on single stars.
  tl.opacity("Twinkles", 30, 0);
  tl.opacity("Twinkles", 50, 255);
  tl.opacity("Twinkles", 70, 120);
  tl.opacity("Twinkles", 90, 255);
  tl.clip(m::clip::DreamShow, 1, 90);
  // These repeated full values start the fade at 100. Without them it would run from the last keys
  // of DreamShow, and the haze would begin to thin at 40.
  tl.opacity("Haze", 100, 255);
  tl.opacity("Haze", 160, 0);
  tl.opacity("Twinkles", 100, 255);
  tl.opacity("Twinkles", 140, 0);
  tl.clip(m::clip::DreamOut, 100, 160);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument cardLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::card, {0, 0}, {kDesignWidth, kDesignHeight});
  LayoutNode card =
      spriteOf("Card", pics.add(kScenes + "/idCardBig.png", idCardPicture()), kCardCentre);
  LayoutNode name =
      spriteOf("Line1", pics.add(kScenes + "/cardName.png", handwriting("Berry", 170)), {150, 98},
               {0.f, 0.5f});
  LayoutNode cls = spriteOf("Line2", pics.add(kScenes + "/cardClass.png", handwriting("1 A", 170)),
                            {150, 38}, {0.f, 0.5f});
  // With the anchor on the left edge, raising scaleX from 0 opens the words from left to right, as
  // if they were being written.
  name.scaleX = 0;
  cls.scaleX = 0;
  card.children.push_back(name);
  card.children.push_back(cls);
  doc.root.children.push_back(card);
  LayoutNode pen =
      buttonOf(m::node::pen, pics.add(kScenes + "/pencil.png", pencilPicture()), kPenRest);
  // The pen must lie above the card, since it moves across it while writing.
  pen.localZ = 1;
  doc.root.children.push_back(pen);

  TimelineBuilder tl;
  // The pen bobs, asking to be tapped.
  tl.position("Pen", 1, kPenRest);
  tl.position("Pen", 21, kPenRest + Vec2{0, 14});
  tl.position("Pen", 41, kPenRest);
  tl.rotation("Pen", 1, 0);
  tl.rotation("Pen", 21, -10);
  tl.rotation("Pen", 41, 0);
  tl.clip(m::clip::PenAni, 1, 41);
  // It writes the name, then the class, and goes back.
  const Vec2 line1{kCardCentre.x - 20, kCardCentre.y - 4},
      line2{kCardCentre.x - 20, kCardCentre.y - 64};
  const Vec2 tip{30, 30};  // the pencil's point lies below left of its centre
  tl.position("Pen", 60, kPenRest);
  tl.rotation("Pen", 60, 0);
  tl.position("Pen", 78, line1 + tip);
  // Six strokes step 28 to the right each, at frames 90 to 175, with y swinging between -4 and 6
  // for the look of writing. The name opens from 84 to 192, so these frames and the ScaleX keys
  // below have to be retimed together.
  for (int i = 0; i < 6; ++i) {
    tl.position("Pen", 90 + i * 17, line1 + tip + Vec2{28.f * (i + 1), i % 2 ? 6.f : -4.f});
  }
  tl.position("Pen", 215, line2 + tip);
  // The class gets five strokes of 30, at frames 228 to 292, inside the span 222 to 310 in which
  // Line2 opens.
  for (int i = 0; i < 5; ++i) {
    tl.position("Pen", 228 + i * 16, line2 + tip + Vec2{30.f * (i + 1), i % 2 ? 6.f : -4.f});
  }
  tl.position("Pen", 340, kPenRest);
  tl.position("Pen", 360, kPenRest);
  // The words are children of the card, hence the path with a slash. The key at 60 blanks the line
  // on the clip's first frame, so a replay starts on an empty card, and the key at 84 keeps it
  // blank until the pen has arrived.
  tl.number("Card/Line1", TrackProperty::ScaleX, 60, 0, KeyEase::Linear);
  tl.number("Card/Line1", TrackProperty::ScaleX, 84, 0, KeyEase::Linear);
  tl.number("Card/Line1", TrackProperty::ScaleX, 192, 1);
  tl.number("Card/Line2", TrackProperty::ScaleX, 60, 0, KeyEase::Linear);
  tl.number("Card/Line2", TrackProperty::ScaleX, 222, 0, KeyEase::Linear);
  tl.number("Card/Line2", TrackProperty::ScaleX, 310, 1);
  // The start comes from the manifest while the keys above use a plain 60, so the two must agree.
  tl.clip(m::clip::PenWorking, m::frame::penWorking, 360);
  // The finished card shrinks onto the girl's chest.
  const Vec2 chest = kGirlFeet + Vec2{0, 140};
  tl.position("Card", 370, kCardCentre, KeyEase::QuadIn);
  tl.position("Card", 404, chest);
  tl.scale("Card", 370, 1.f, KeyEase::QuadIn);
  tl.scale("Card", 404, 0.12f);
  // Shown is keyed at the start as well as at the end, so that playing the clip again brings back
  // the card hidden at 405.
  tl.shown("Card", 370, true);
  tl.shown("Card", 405, false);
  tl.opacity("Pen", 370, 255);
  tl.opacity("Pen", 390, 0);
  tl.shown("Pen", 370, true);
  tl.shown("Pen", 392, false);
  tl.clip(m::clip::PenOut, 370, 405);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument quizLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::quiz, {0, 0}, {kDesignWidth, kDesignHeight});
  auto add = [&](LayoutNode n, float scale = 0.f) {
    // Pieces added through here start at scale 0 in both directions and wait for appear() to bring
    // them up.
    n.scaleX = n.scaleY = scale;
    doc.root.children.push_back(std::move(n));
  };
  // The places are shared by both questions. The right answer stands left in the first and right
  // in the second, so the ticks go to different sides.
  const Vec2 question{520, 505}, left{440, 405}, right{600, 405};
  add(spriteOf("Q1", pics.add(kScenes + "/quiz1.png", chalkWords("5 + 5 = ?", 320, 80, 54, false)),
               question));
  add(buttonOf(m::node::answerButtons[0],
               pics.add(kScenes + "/answer10.png", answerBubble("10", kBlue)), left));
  add(spriteOf("wrong1", pics.add(kScenes + "/answer7.png", answerBubble("7", kOrange)), right));
  const Picture tick = pics.add(kScenes + "/tick.png", tickPicture());
  add(spriteOf("Tick1", tick, left + Vec2{36, 34}));
  add(spriteOf("Q2", pics.add(kScenes + "/quiz2.png", chalkWords("4 + 4 = ?", 320, 80, 54, false)),
               question));
  add(spriteOf("wrong2", pics.add(kScenes + "/answer6.png", answerBubble("6", kOrange)), left));
  add(buttonOf(m::node::answerButtons[1],
               pics.add(kScenes + "/answer8.png", answerBubble("8", kBlue)), right));
  add(spriteOf("Tick2", tick, right + Vec2{36, 34}));
  // The boxes are kept as Picture values because the timeline later swaps the texture of "ans2" by
  // path.
  const Picture box1 =
      pics.add(kScenes + "/boxLetters.png", chalkWords("A  B  C", 300, 88, 50, true));
  const Picture box2 =
      pics.add(kScenes + "/boxNumbers.png", chalkWords("1  2  3", 300, 88, 50, true));
  const Picture boxGrade = pics.add(kScenes + "/boxGrade.png", chalkWords("?", 300, 88, 50, true));
  add(buttonOf(m::node::answerTargets[0], box1, kAnswerBoxes[0]));
  add(buttonOf(m::node::answerTargets[1], box2, kAnswerBoxes[1]));
  // Half of the 300 wide picture. With the left-edge anchor, the written words then cover their
  // box exactly.
  const Vec2 leftEdge{-150, 0};
  LayoutNode w1 = spriteOf(
      "Write1", pics.add(kScenes + "/writeLetters.png", chalkWords("A  B  C", 300, 88, 50, false)),
      kAnswerBoxes[0] + leftEdge, {0.f, 0.5f});
  LayoutNode w2 = spriteOf(
      "Write2", pics.add(kScenes + "/writeNumbers.png", chalkWords("1  2  3", 300, 88, 50, false)),
      kAnswerBoxes[1] + leftEdge, {0.f, 0.5f});
  LayoutNode grade = spriteOf("Grade", pics.add(kScenes + "/grade.png", gradePicture()),
                              kAnswerBoxes[1] + Vec2{-145, 0}, {0.f, 0.5f});
  // Only scaleX is zero. These nodes bypass add(), which would zero scaleY too, and no track ever
  // raises the height of Write1 or Write2, so they would stay invisible.
  w1.scaleX = w2.scaleX = grade.scaleX = 0;
  doc.root.children.push_back(w1);
  doc.root.children.push_back(w2);
  doc.root.children.push_back(grade);
  LayoutNode chalk =
      spriteOf("WriteChalk", pics.add(kScenes + "/writeChalk.png", chalkPicture()), {0, 0});
  chalk.visible = false;
  chalk.localZ = 2;
  doc.root.children.push_back(chalk);
  LayoutNode star =
      spriteOf(m::node::quizStar, Picture{kScenes + "/stars/1.png", 96, 96}, kQuizStarAt);
  star.visible = false;
  star.localZ = 1;
  doc.root.children.push_back(star);
  LayoutNode hint =
      LayoutNode::particle(m::node::quizHint, "particles/firstSchoolCircleStar.plist");
  hint.position = left;
  hint.visible = false;
  hint.localZ = 3;
  doc.root.children.push_back(hint);

  TimelineBuilder tl;
  // The next key on this track shows the chalk at 410. This one states that it is hidden before
  // then.
  tl.shown("WriteChalk", 0, false);
  // Question one comes up; its answer blinks.
  appear(tl, "Q1", 1, 24);
  appear(tl, "selectans1", 14, 40);
  appear(tl, "wrong1", 20, 50);
  tl.clip(m::clip::ShowQuiz1, 1, 50);
  pulse(tl, "selectans1", 60, 100, 1.18f);
  tl.clip(m::clip::BlinkAni1, 60, 100);
  appear(tl, "Tick1", 160, 178, 1.3f);
  tl.opacity("wrong1", 160, 255);
  tl.opacity("wrong1", 180, 110);
  tl.clip(m::clip::TickAns1, m::frame::ticks[0], 200);
  // Question one makes way for question two.
  for (const char* n : {"Q1", "selectans1", "wrong1", "Tick1"}) vanish(tl, n, 230, 248);
  // The second question starts at 248, the frame on which the first has shrunk away, because both
  // use the same spot on the board.
  appear(tl, "Q2", 248, 270);
  appear(tl, "wrong2", 258, 280);
  appear(tl, "selectans2", 262, 290);
  tl.clip(m::clip::ShowQuiz2, 230, 290);
  pulse(tl, "selectans2", 296, 336, 1.18f);
  tl.clip(m::clip::BlinkAni2, 296, 336);
  appear(tl, "Tick2", 340, 356, 1.3f);
  tl.opacity("wrong2", 340, 255);
  tl.opacity("wrong2", 356, 110);
  for (const char* n : {"Q2", "selectans2", "wrong2", "Tick2"}) vanish(tl, n, 366, 382);
  appear(tl, "ans1", 378, 396);
  appear(tl, "ans2", 382, 400);
  tl.clip(m::clip::TickAns2, m::frame::ticks[1], 400);

  // The chalk writes in a box: it travels along the line as the words appear behind it.
  auto write = [&](const std::string& words, Vec2 box, int first, int start, int end, int last) {
    // The chalk appears lifted at `first`, touches the board at `start`, writes until `end`, and
    // is lifted and hidden four frames before `last`. For the upper box, centred at (520, 502), it
    // starts at (380, 484) and finishes 280 further right.
    const Vec2 from = box + Vec2{-140, -18}, lift{12, 20};
    tl.shown("WriteChalk", first, true);
    tl.position("WriteChalk", first, from + lift, KeyEase::QuadOut);
    tl.position("WriteChalk", start, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
      // Eight equal steps of 35, with y alternating between 10 and -6. The frames are whole
      // numbers: 420 to 500 gives 430, 440 and so on, while 542 to 640 rounds down to 554, 566,
      // 578, 591.
      tl.position("WriteChalk", start + (end - start) * i / steps,
                  from + Vec2{280.f * i / steps, i % 2 ? 10.f : -6.f}, KeyEase::Linear);
    }
    tl.position("WriteChalk", last - 4, from + Vec2{280, 0} + lift);
    tl.shown("WriteChalk", last - 4, false);
    tl.number(words, TrackProperty::ScaleX, first, 0, KeyEase::Linear);
    // The words open at an even rate over the same frames as the chalk's steps, so their right
    // edge keeps close to the chalk. Changing one ease without the other would pull them apart.
    tl.number(words, TrackProperty::ScaleX, start, 0, KeyEase::Linear);
    tl.number(words, TrackProperty::ScaleX, end, 1);
  };
  write("Write1", kAnswerBoxes[0], 410, 420, 500, 517);
  tl.clip(m::clip::chalkTurns[0], 410, 517);
  write("Write2", kAnswerBoxes[1], 530, 542, 640, 667);
  tl.clip(m::clip::chalkTurns[1], 530, 667);
  // The board is wiped; the lower box waits for the teacher's mark.
  tl.opacity("Write1", 680, 255);
  tl.opacity("Write1", 700, 0);
  tl.opacity("Write2", 680, 255);
  tl.opacity("Write2", 700, 0);
  vanish(tl, "ans1", 680, 700);
  // The first key restores the numbers box on the clip's opening frame. The swap at 694 falls
  // within the small dip in scale, which softens the change of picture.
  tl.picture("ans2", 680, box2.path);
  tl.picture("ans2", 694, boxGrade.path);
  tl.scale("ans2", 680, 1.f);
  tl.scale("ans2", 690, 0.9f);
  tl.scale("ans2", 708, 1.f);
  tl.clip(m::clip::RemoveAllAns, 680, 708);
  write("Grade", kAnswerBoxes[1], 720, 732, 872, 905);
  // The grade swells in height after its width is complete at 872. This uses ScaleY alone, because
  // write() has already keyed ScaleX.
  tl.number("Grade", TrackProperty::ScaleY, 880, 1.f);
  tl.number("Grade", TrackProperty::ScaleY, 890, 1.25f);
  tl.number("Grade", TrackProperty::ScaleY, 905, 1.f);
  tl.picture("ans2", 720, boxGrade.path);
  // The pale question mark gives way to the empty frame just after the writing starts at 732, so
  // it does not show through the grade.
  tl.picture("ans2", 740, kScenes + "/boxEmpty.png");
  tl.clip(m::clip::chalkTurns[2], 720, 905);
  // The track above holds only the path, so the picture still has to be added to the store.
  pics.add(kScenes + "/boxEmpty.png", chalkWords("", 300, 88, 50, true));
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument handLayout(PictureStore& pics) {
  // The shared hand, tapping the chalk ("HandPointerAni1"), with a second clip that shows the
  // drag from the chalk up to the lower box on the board ("HandPointerAni2").
  HintHandSpec spec;
  spec.clip = "HandPointerAni1";
  spec.tilt = 20;
  PictureStore shared(pics.tree(), false);  // the hand's pictures come with the map's hand
  LayoutDocument doc = hintHand(shared, "HandPointer", spec);
  TimelineBuilder tl;
  // The timeline is replaced at the end of this function, so the shared hand's keys and clips are
  // copied into the new builder first. Otherwise "HandPointerAni1" would be lost.
  for (const auto& track : doc.timeline.tracks) {
    for (const auto& k : track.keys) tl.key(track.nodePath, track.property, k);
  }
  for (const auto& c : doc.timeline.clips) tl.clip(c.name, c.first, c.last);
  // The hand is embedded at kChalkHome, so a place in the scene becomes a local one by subtracting
  // that point.
  const Vec2 to = kAnswerBoxes[1] - kChalkHome;
  const Vec2 hover{0, 26};
  // The hand comes down on the chalk, rests from 86 to 92, drags to the box by 140 and lifts by
  // 150. It ends at the same hover as it began, so the clip can loop without a jump.
  tl.position("Hand", 70, hover, KeyEase::QuadIn);
  tl.position("Hand", 86, {0, 0}, KeyEase::Linear);
  tl.position("Hand", 92, {0, 0}, KeyEase::QuadInOut);
  tl.position("Hand", 140, to);
  tl.position("Hand", 150, to + hover);
  tl.position("Hand", 170, hover);
  tl.opacity("Hand", 70, 255);
  tl.opacity("Hand", 150, 255);
  // The hand is invisible from 158 to 168, which hides most of its way back from the box to the
  // chalk.
  tl.opacity("Hand", 158, 0, KeyEase::Hold);
  tl.opacity("Hand", 168, 0);
  tl.opacity("Hand", 170, 255);
  // Hold keeps the ring dark through the drag and lights it at once at 140, when the hand reaches
  // the box; it has faded by 165.
  tl.number("Ring", TrackProperty::Opacity, 70, 0, KeyEase::Hold);
  tl.number("Ring", TrackProperty::Opacity, 140, 255);
  tl.number("Ring", TrackProperty::Opacity, 165, 0);
  // Held keys leave the ring on the chalk for the first clip and move it to the box in one step
  // for the second.
  tl.position("Ring", 0, {0, 0}, KeyEase::Hold);
  tl.position("Ring", 70, to, KeyEase::Hold);
  tl.clip(m::clip::HandPointerAni2, 70, 170);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument part2Layout(PictureStore& pics, const LayoutDocument& girl,
                           const LayoutDocument& teacher, const LayoutDocument& dream,
                           const LayoutDocument& card, const LayoutDocument& quiz,
                           const LayoutDocument& hand, const Doll& girlDoll) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::part2, {0, 0}, {kDesignWidth, kDesignHeight});
  // The school starts both invisible and fully transparent, and no track in this timeline raises
  // either value, so whoever shows it must change both.
  doc.root.visible = false;
  doc.root.opacity = 0;
  // The numbers passed to addChild rise from the backdrop at 0 to the dream at 10. The card, the
  // grids, the flying pictures and the hand lie between, in that order, above the characters and
  // the step buttons.
  addChild(
      doc.root,
      spriteOf("ClassBg", pics.add(kScenes + "/classroom.png", classroomPicture()), {0, 0}, {0, 0}),
      0);
  addChild(doc.root, spriteOf(m::node::classBoard, defaultBoard(pics), kBoardCentre), 1);
  addChild(doc.root, embed(quiz, m::node::quiz, {0, 0}), 2);
  addChild(doc.root, embed(girl, m::node::girl, kGirlFeet), 3);
  addChild(doc.root, embed(teacher, m::node::teacher, kTeacherOut), 3);
  addChild(doc.root,
           buttonOf(m::node::chalk, pics.add(kScenes + "/chalk.png", chalkPicture()), kChalkHome),
           4);
  const Rgba colours[4] = {kRed, kBlue, kPurple, kOrange};
  const char32_t icons[4] = {U'\U0001F9E5', U'\U0001F194', U'\U0001F3A8', U'\u2B50'};
  const auto& names = m::node::stepButtons;
  for (int i = 0; i < 4; ++i) {
    LayoutNode b = buttonOf(names[i],
                            pics.add(kScenes + "/step" + std::to_string(i + 1) + ".png",
                                     stepButtonPicture(colours[i], icons[i])),
                            kStepButtons[i]);
    if (i > 0) b.opacity = 120;  // the steps still to come wait, pale
    addChild(doc.root, b, 5);
  }
  // The card's group waits one full screen width to the left. Its children keep their scene
  // coordinates, which become true once CardComing brings the group to the origin.
  addChild(doc.root, embed(card, m::node::card, {-kDesignWidth, 0}), 6);

  ItemGridSpec coatSpec{m::node::coatGrid, m::node::coatItem, kScenes + "/coatGrid", kRed};
  ItemGridSpec boardSpec{m::node::boardGrid, m::node::boardItem, kScenes + "/boardGrid", kGreen};
  ItemGridSpec starSpec{m::node::starGrid, m::node::starItem, kScenes + "/starGrid", kYellow};
  for (auto* spec : {&coatSpec, &boardSpec, &starSpec}) {
    // The spec's address decides which set of items is made. The coats need the girl's doll
    // because they are drawn to fit her parts.
    std::vector<assetgen::Image> items = spec == &coatSpec    ? coatItems(girlDoll, pics)
                                         : spec == &boardSpec ? boardItems()
                                                              : starItems();
    LayoutNode grid = itemGrid(pics, *spec, std::move(items));
    grid.position = kGridAway;
    addChild(doc.root, grid, 7);
  }
  auto mover = [&](const char* name, const std::string& texture) {
    // The size is read from the stored picture, so the three numbered textures must be in the
    // store before this layout is built. A missing one stops the recipe with an error here.
    const assetgen::Image* pic = pics.find(texture);
    if (!pic) throw assetgen::RecipeError("first school: " + texture + " is made after its use");
    LayoutNode n = spriteOf(name, Picture{texture, pic->width(), pic->height()}, kGridCentre);
    n.visible = false;
    addChild(doc.root, n, 8);
  };
  mover(m::node::coatPreview, kScenes + "/ApplyCoat/1.png");
  mover(m::node::movingBoard, kScenes + "/boardColours/1.png");
  mover(m::node::movingStar, kScenes + "/stars/1.png");
  LayoutNode handNode = embed(hand, m::node::hand, kChalkHome);
  handNode.visible = false;
  addChild(doc.root, handNode, 9);
  addChild(doc.root, embed(dream, m::node::dream, {0, 0}), 10);

  TimelineBuilder tl;
  // The step buttons: the waiting one pulses; those still to come are pale until their turn.
  pulse(tl, "btn1", 1, 61, 1.18f);
  tl.clip(m::clip::stepButtonCalls[0], 1, 61);
  const int btnFirst[4] = {1, 202, 320, 600};
  for (int i = 1; i < 4; ++i) {
    // Hold keeps a later button pale until the frame on which its own pulse starts, where it turns
    // fully bright in one step. The loop skips the first button, which is bright from the layout
    // on.
    tl.opacity(names[i], 0, 120, KeyEase::Hold);
    tl.opacity(names[i], btnFirst[i], 255);
  }
  // Stage 3: the coat grid comes up, a coat flies onto the girl, the grid goes.
  gridComesAndGoes(tl, "CoatGrid", 70, 118, 168, 196);
  tl.clip(m::clip::DressGridComing, m::frame::stepStages[0], 118);
  // The coat lands at (200, 234), shrinking from 1.5 to 1.0 on the way, unlike the board and the
  // star, which grow.
  flight(tl, "Coat", 125, 164, kGirlFeet + Vec2{0, 124}, 1.5f, 1.0f);
  tl.clip(m::clip::DressMoveOngirl, 125, 164);
  // This repeats the hidden state on the first frame of the grid's exit, so that clip does not
  // depend on the flight having played to its end.
  tl.shown("Coat", 168, false);
  tl.clip(m::clip::DressGridOut, 168, 196);
  pulse(tl, "btn2", 202, 238, 1.18f);
  tl.clip(m::clip::stepButtonCalls[1], 202, 238);
  // Stage 4: the card slides in from the left.
  tl.position("CardBg", 240, {-kDesignWidth, 0}, KeyEase::QuadOut);
  tl.position("CardBg", 290, {0, 0});
  tl.clip(m::clip::CardComing, m::frame::stepStages[1], 290);
  pulse(tl, "btn3", 320, 356, 1.18f);
  tl.clip(m::clip::stepButtonCalls[2], 320, 356);
  // Stage 5: the board colours.
  gridComesAndGoes(tl, "BoardGrid", 380, 428, 484, 512);
  tl.clip(m::clip::boardGridCome, m::frame::stepStages[2], 428);
  flight(tl, "MoveBoard", 440, 479, kBoardCentre, 0.25f, 1.0f);
  tl.clip(m::clip::BoardMove, 440, 479);
  tl.shown("MoveBoard", 484, false);
  tl.clip(m::clip::boardGridOut, 484, 512);
  // Stage 7: the chalk wiggles on its stand (it rests at 580, where a pick-up pauses it).
  tl.rotation("btn4", 540, 0);
  tl.rotation("btn4", 548, -14);
  tl.rotation("btn4", 556, 12);
  tl.rotation("btn4", 564, -8);
  tl.rotation("btn4", 572, 0);
  tl.rotation("btn4", 580, 0);
  pulse(tl, "btn4", 540, 580, 1.15f);
  tl.clip(m::clip::ChockAni, 540, m::frame::chalkRest);
  // "btn4" is the chalk, so the fourth step button is "btn5"; it pulses from 600, the frame on
  // which the loop above brightens it.
  pulse(tl, "btn5", 600, 636, 1.18f);
  tl.clip(m::clip::stepButtonCalls[3], 600, 636);
  // Stage 8: the stars.
  gridComesAndGoes(tl, "StarGrid", 640, 688, 744, 772);
  tl.clip(m::clip::StarGridCome, m::frame::stepStages[3], 688);
  // The flight ends on kQuizStarAt at full size, the very place of the hidden star in the quiz
  // layout, so that one can take over without a visible shift.
  flight(tl, "StarMove", 700, 739, kQuizStarAt, 0.5f, 1.0f);
  tl.clip(m::clip::StarMove, 700, 739);
  tl.shown("StarMove", 744, false);
  tl.clip(m::clip::StarGridOut, 744, 772);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::firstschool
