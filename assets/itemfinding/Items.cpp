// The twelve school things: their pictures in the room and in the girl's bubble, and the star
// that marks the one she wants. Most are colour emoji; the eraser, the glue stick and the
// water bottle, which have none, are drawn here in the same flat style.

#include <array>
#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/itemfinding/ItemFinding.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::itemfinding {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr int kRoomSize = 84;     // points: a finger-sized box around each thing
constexpr int kBubbleSize = 136;  // the picture inside the bubble

void eraser(Pen& pen, double s) {
  pen.save();
  pen.translate(s / 2, s / 2);
  pen.rotate(-18);
  pen.roundRect(-s * 0.36, -s * 0.2, s * 0.72, s * 0.4, s * 0.08);
  pen.fillOutlined(kPink, kOutline, s * 0.04);
  pen.rect(s * 0.02, -s * 0.2, s * 0.26, s * 0.4);  // the paper sleeve
  pen.fillOutlined(kBlue, kOutline, s * 0.04);
  pen.line(s * 0.08, -s * 0.06, s * 0.22, -s * 0.06, kWhite, s * 0.035);
  pen.line(s * 0.08, s * 0.06, s * 0.22, s * 0.06, kWhite, s * 0.035);
  pen.roundRect(-s * 0.3, -s * 0.14, s * 0.1, s * 0.08, s * 0.03);
  pen.fill(kWhite.withAlpha(0.7));
  pen.restore();
}

void glueStick(Pen& pen, double s) {
  pen.save();
  pen.translate(s / 2, s / 2);
  pen.rotate(12);
  pen.roundRect(-s * 0.17, -s * 0.18, s * 0.34, s * 0.58, s * 0.06);  // the tube
  pen.fillOutlined(kWhite, kOutline, s * 0.04);
  pen.rect(-s * 0.17, s * 0.02, s * 0.34, s * 0.2);  // the label
  pen.fillOutlined(kYellow, kOutline, s * 0.03);
  pen.text("GLUE", 0, s * 0.16, s * 0.11, kBerryDark);
  pen.roundRect(-s * 0.19, -s * 0.44, s * 0.38, s * 0.28, s * 0.07);  // the cap
  pen.fillOutlined(kOrange, kOutline, s * 0.04);
  pen.line(-s * 0.1, -s * 0.38, -s * 0.1, -s * 0.22, kWhite.withAlpha(0.6), s * 0.04);
  pen.restore();
}

void waterBottle(Pen& pen, double s) {
  pen.save();
  pen.translate(s / 2, s / 2);
  pen.blob({{-s * 0.1, -s * 0.3},
            {s * 0.1, -s * 0.3},
            {s * 0.2, -s * 0.16},
            {s * 0.2, s * 0.4},
            {-s * 0.2, s * 0.4},
            {-s * 0.2, -s * 0.16}});
  pen.fillOutlined(Rgba::hex("#8fd8ff"), kOutline, s * 0.04);
  pen.rect(-s * 0.2, s * 0.02, s * 0.4, s * 0.18);  // a band with a heart
  pen.fillOutlined(kTeal, kOutline, s * 0.03);
  pen.heart(0, s * 0.11, s * 0.1);
  pen.fill(kWhite);
  pen.roundRect(-s * 0.12, -s * 0.46, s * 0.24, s * 0.17, s * 0.04);  // the cap
  pen.fillOutlined(kBerry, kOutline, s * 0.04);
  pen.roundRect(-s * 0.13, -s * 0.1, s * 0.06, s * 0.3, s * 0.03);
  pen.fill(kWhite.withAlpha(0.65));
  pen.restore();
}

struct Thing {
  SchoolThing words;
  char32_t emoji;                   // 0: drawn by `draw`
  void (*draw)(Pen&, double size);  // into a square of that side
};

const std::array<Thing, m::kItemCount> kThings = {{
    {{"pencil", "Where is my pencil?"}, U'\u270F', nullptr},
    {{"eraser", "I need my eraser!"}, 0, eraser},
    {{"ruler", "Where is my ruler?"}, U'\U0001F4CF', nullptr},
    {{"crayons", "Now my crayons, please!"}, U'\U0001F58D', nullptr},
    {{"story book", "Find my story book!"}, U'\U0001F4D5', nullptr},
    {{"notebook", "Where is my notebook?"}, U'\U0001F4D2', nullptr},
    {{"scissors", "I need my scissors!"}, U'\u2702', nullptr},
    {{"glue stick", "Now my glue stick!"}, 0, glueStick},
    {{"paints", "Where are my paints?"}, U'\U0001F3A8', nullptr},
    {{"water bottle", "My water bottle, please!"}, 0, waterBottle},
    {{"lunch box", "Where is my lunch box?"}, U'\U0001F371', nullptr},
    {{"apple", "And my apple, please!"}, U'\U0001F34E', nullptr},
}};

const Thing& thing(int index) {
  if (index < 0 || index >= m::kItemCount)
    throw assetgen::RecipeError("item finding: there is no school thing " + std::to_string(index));
  return kThings[static_cast<size_t>(index)];
}

// The thing drawn to fill most of a square of side `size`.
void drawThing(Pen& pen, int index, double size, double inset) {
  const Thing& t = thing(index);
  if (t.emoji) {
    pen.emoji(t.emoji, size / 2, size / 2, size - 2 * inset);
  } else {
    pen.save();
    pen.translate(inset, inset);
    t.draw(pen, size - 2 * inset);
    pen.restore();
  }
}

}  // namespace

const SchoolThing& schoolThing(int index) {
  return thing(index).words;
}

Picture roomItem(PictureStore& pics, int index) {
  Image img(kRoomSize, kRoomSize);
  {
    Pen pen(img);
    drawThing(pen, index, kRoomSize, 6);
  }
  return pics.add(kScenes + "/item" + std::to_string(index + 1) + ".png", std::move(img));
}

Image bubbleItem(int index) {
  // On a soft round card in the item's own place in the rainbow, so the bubbles differ.
  Image img(kBubbleSize, kBubbleSize);
  Pen pen(img);
  const double c = kBubbleSize / 2.0;
  const Rgba card = kYellow.hueShifted(index * 30.0).lighter(0.6);
  pen.circle(c, c, c - 4);
  pen.fillOutlined(card, card.lighter(-0.25), 4);
  drawThing(pen, index, kBubbleSize, 20);
  return img;
}

Picture pickStar(PictureStore& pics) {
  const int size = 150;
  Image img(size, size);
  {
    Pen pen(img);
    const double c = size / 2.0;
    pen.circle(c, c, c - 2);
    pen.fillRadial(c, c, c - 2, kYellow.withAlpha(0.85), kYellow.withAlpha(0.0));
    pen.star(c, c, c - 6, c * 0.3, 10, 18);  // rays, in step with the star's points
    pen.fill(kWhite.withAlpha(0.35));
    pen.star(c, c, c * 0.78, c * 0.36, 5);
    pen.fillOutlined(Rgba::hex("#ffe45c"), kOrange, 4);
    pen.star(c, c, c * 0.5, c * 0.22, 5);
    pen.fill(kWhite.withAlpha(0.45));
  }
  return pics.add(kScenes + "/pickStar.png", std::move(img));
}

}  // namespace assets::itemfinding
