// The main menu's promotion panel, "mainAd.csb": the full-screen promotion ("ad", whose
// picture the panel replaces with the downloaded one, and its close button), the new-apps
// sheet ("newImg", one tile of the downloaded sheet under a "New games" frame), the privacy
// button, and the privacy pane ("modal": a note for grown-ups, the link to the full policy, OK
// and a close button). At rest (frame 0) the promotion and the pane are hidden and out of
// view, and so are the sheet's placeholder tile and frame: the panel shows only what it has
// a picture for.
//
// The pane in view lies exactly over the screen with scale 1, so its space is the screen's:
// the panel tests its buttons in the pane's space against the touch on the screen.

#include <string>
#include <utility>

#include "assets/builders/Buttons.h"
#include "assets/builders/Layouts.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/manifest/MainAd.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using namespace palette;
using assetgen::Image;
using assetgen::Pen;
namespace m = manifest::mainad;

// The panel lies over the main menu and nowhere else: its pictures are the menu's, on its pages.
constexpr const char* kFolder = "scenes/MainMenu/panel/";

std::string in(const char* file) {
  return std::string(kFolder) + file;
}

// Never shown: it holds the promotion's place (the screen, by the node's size) until the
// downloaded picture replaces it, so it is a few pixels and not a screen of the menu's page.
Image promotionPlaceholder() {
  Image img(8, 8);
  Pen pen(img);
  pen.rect(0, 0, 8, 8);
  pen.fill(kCream);
  return img;
}

// The sheet's tile until the downloaded sheet replaces it (never shown either).
Image blankTile() {
  const int side = m::kTileSide;
  Image img(side, side);
  Pen pen(img);
  pen.roundRect(6, 6, side - 12, side - 12, 28);
  pen.fillOutlined(kWhite.withAlpha(0.7), kOutline.withAlpha(0.4), 4);
  return img;
}

// Around the tile: a rounded frame with a hole the tile shows through, and a ribbon on top.
// The frame's centre sits at place::newAppsFrame in the tile's space.
Image newAppsFrame(int* width, int* height) {
  const int w = 184, h = 214;
  *width = w;
  *height = h;
  const double side = m::kTileSide;
  // The tile's top-left corner in the frame's pixels (y down).
  const double holeX = w / 2.0 - m::place::newAppsFrame.x;
  const double holeY = h / 2.0 - (side - m::place::newAppsFrame.y);
  Image img(w, h);
  Pen pen(img);
  cairo_t* cr = pen.cr();
  pen.roundRect(3, 3, w - 6, h - 6, 34);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, holeX + side, holeY, -side, side);  // drawn the other way: a hole
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  pen.fillOutlined(kYellow, kOutline, 4);
  pen.roundRect(holeX - 2, holeY - 2, side + 4, side + 4, 8);
  pen.stroke(kOutline, 4);
  scenery::bubbleText(pen, "New games", w / 2.0, holeY / 2.0 + 1, 25, kBerry);
  return img;
}

// A pill for a small finger: a word (and an emoji) on a colour.
Image pill(int w, int h, const Rgba& colour, const char* word, char32_t emoji) {
  Image img(w, h);
  Pen pen(img);
  const double r = h / 2.0 - 4;
  pen.roundRect(3, 6, w - 6, h - 8, r);
  pen.fill(kShadow);
  pen.roundRect(3, 3, w - 6, h - 8, r);
  pen.fillOutlined(kWhite, kOutline, 3.5);
  pen.roundRect(9, 9, w - 18, h - 20, r - 6);
  pen.fillLinear(0, 9, colour.lighter(0.25), 0, h - 11, colour.lighter(-0.12));
  // The emoji at the left end, the word centred in what is left.
  const double emojiSize = h * 0.46, emojiX = 16 + emojiSize / 2;
  const double textX = emoji ? (emojiX + emojiSize / 2 + w - 12) / 2.0 : w / 2.0;
  if (emoji) pen.emoji(emoji, emojiX, h / 2.0 - 1, emojiSize);
  pen.text(word, textX, h / 2.0 - 1, h * 0.36, kWhite, true, &kOutline, 5);
  pen.text(word, textX, h / 2.0 - 1, h * 0.36, kWhite, true);
  return img;
}

// The link to the full policy: underlined words in a soft box a finger can find.
Image linkPicture() {
  const int w = 440, h = 64;
  Image img(w, h);
  Pen pen(img);
  pen.roundRect(2, 2, w - 4, h - 4, 18);
  pen.fillOutlined(kBlue.lighter(0.8), kBlue, 2.5);
  const char* words = "Read our full privacy policy";
  const double size = 25;
  const double tw = pen.textWidth(words, size, true);
  pen.text(words, w / 2.0, h / 2.0 - 2, size, kSeaDeep, true);
  pen.line(w / 2.0 - tw / 2, h / 2.0 + 14, w / 2.0 + tw / 2, h / 2.0 + 14, kSeaDeep, 2);
  return img;
}

Image veilPicture() {
  Image img(8, 8);
  Pen pen(img);
  pen.rect(0, 0, 8, 8);
  pen.fill(Rgba{0.12, 0.05, 0.15, 0.55});
  return img;
}

// The pane's card with its note for parents: what the game keeps, and what comes from where.
constexpr int kCardWidth = 700, kCardHeight = 500;
constexpr const char* kNote[] = {
    "Tumbleberry collects nothing about your child:",
    "no names, no accounts, no location. Its settings",
    "and the photos you take stay on this device.",
    "",
    "The ads and the \"New games\" panel come from",
    "our servers and our ad partner. Loading them",
    "shares what any web page sees, such as this",
    "device's internet address.",
};

Image notePicture() {
  Image img(kCardWidth, kCardHeight);
  Pen pen(img);
  const int w = kCardWidth, h = kCardHeight;
  pen.roundRect(8, 18, w - 16, h - 26, 40);
  pen.fill(kShadow);
  pen.roundRect(8, 8, w - 16, h - 26, 40);
  pen.fillOutlined(kCream, kOutline, 5);
  pen.roundRect(22, 22, w - 44, h - 54, 28);
  pen.stroke(kBlue.lighter(0.3), 4);
  const char* title = "For grown-ups: your privacy";
  const double titleWidth = pen.textWidth(title, 30, true);
  pen.emoji(U'\U0001F512', (w - titleWidth) / 2.0 - 4, 66, 44);
  pen.text(title, w / 2.0 + 22, 66, 30, kBerry, true);
  double y = 116;
  for (const char* line : kNote) {
    if (*line) pen.text(line, w / 2.0, y, 22, kOutline, false);
    y += *line ? 30 : 14;
  }
  return img;
}

LayoutNode promotionNode(PictureStore& pics, const Picture& close) {
  LayoutNode ad =
      spriteOf(m::node::promotion, pics.add(in("promotion-place.png"), promotionPlaceholder()),
               m::place::promotionOut);
  ad.contentSize = {kDesignWidth, kDesignHeight};
  ad.visible = false;
  ad.opacity = 0;
  // The top right corner of the picture, in its own space.
  ad.children.push_back(
      buttonOf(m::node::promotionClose, close, {kDesignWidth - 52, kDesignHeight - 52}));
  return ad;
}

LayoutNode newAppsNode(PictureStore& pics) {
  LayoutNode sheet =
      buttonOf(m::node::newApps, pics.add(in("tile.png"), blankTile()), m::place::newApps);
  sheet.scaleX = sheet.scaleY = m::place::newAppsScale;
  sheet.visible = false;
  int w = 0, h = 0;
  Image frameImage = newAppsFrame(&w, &h);
  LayoutNode frame =
      spriteOf(m::node::newAppsFrame, pics.add(in("new-games.png"), std::move(frameImage)),
               m::place::newAppsFrame);
  frame.visible = false;
  frame.opacity = 0;
  sheet.children.push_back(frame);
  return sheet;
}

LayoutNode paneNode(PictureStore& pics, const Picture& close) {
  LayoutNode pane = LayoutNode::group(m::node::pane);
  pane.contentSize = {kDesignWidth, kDesignHeight};
  pane.anchor = {0.5f, 0.5f};
  pane.position = m::place::paneOut;
  pane.visible = false;
  pane.opacity = 0;
  LayoutNode veil = spriteOf("veil", pics.add(in("veil.png"), veilPicture()), {0, 0}, {0, 0});
  veil.contentSize = {kDesignWidth, kDesignHeight};
  pane.children.push_back(veil);
  const Vec2 centre = {kDesignWidth / 2, kDesignHeight / 2};
  pane.children.push_back(
      spriteOf(m::node::paneText, pics.add(in("note.png"), notePicture()), {centre.x, 326}));
  pane.children.push_back(buttonOf(m::node::paneClose, close, {centre.x + 318, 550}));
  // Drawn short of the centre by the nudge the panel gives it at set-up.
  pane.children.push_back(buttonOf(m::node::paneLink, pics.add(in("link.png"), linkPicture()),
                                   {centre.x - m::place::linkNudge, 202}));
  pane.children.push_back(buttonOf(
      m::node::paneOk, pics.add(in("ok.png"), pill(180, 84, kGreen, "OK", 0)), {centre.x, 120}));
  return pane;
}

// The promotion rises a little and fades in, then sinks and fades out; the pane comes up from
// below the screen with a bounce and goes back down. Each piece has a key at frame 0 (its
// rest) and keys inside its own clips only.
TimelineData panelTimeline() {
  namespace f = m::frame;
  namespace p = m::place;
  const std::string ad = m::node::promotion, pane = m::node::pane;
  TimelineBuilder tl;
  tl.shown(ad, f::rest, false);
  tl.opacity(ad, f::rest, 0);
  tl.position(ad, f::rest, p::promotionOut);
  tl.shown(ad, f::promotionInFirst, true);
  tl.opacity(ad, f::promotionInFirst, 0);
  tl.position(ad, f::promotionInFirst, p::promotionOut, KeyEase::CubicOut);
  tl.opacity(ad, f::promotionInLast, 255);
  tl.position(ad, f::promotionInLast, p::promotionIn);
  tl.opacity(ad, f::promotionOutFirst, 255);
  tl.position(ad, f::promotionOutFirst, p::promotionIn, KeyEase::QuadIn);
  tl.opacity(ad, f::promotionOutLast, 0);
  tl.position(ad, f::promotionOutLast, p::promotionOut);
  tl.shown(ad, f::promotionOutLast, false);

  tl.shown(pane, f::rest, false);
  tl.opacity(pane, f::rest, 0);
  tl.position(pane, f::rest, p::paneOut);
  tl.shown(pane, f::paneInFirst, true);
  tl.opacity(pane, f::paneInFirst, 0);
  tl.opacity(pane, f::paneInFirst + 10, 255);
  tl.position(pane, f::paneInFirst, p::paneOut, KeyEase::CubicOut);
  tl.position(pane, f::paneInLast, p::paneIn);
  tl.opacity(pane, f::paneOutFirst, 255);
  tl.position(pane, f::paneOutFirst, p::paneIn, KeyEase::QuadIn);
  tl.opacity(pane, f::paneOutLast, 0);
  tl.position(pane, f::paneOutLast, p::paneOut);
  tl.shown(pane, f::paneOutLast, false);

  tl.clip(m::clip::promotionIn, f::promotionInFirst, f::promotionInLast);
  tl.clip(m::clip::promotionOut, f::promotionOutFirst, f::promotionOutLast);
  tl.clip(m::clip::paneIn, f::paneInFirst, f::paneInLast);
  tl.clip(m::clip::paneOut, f::paneOutFirst, f::paneOutLast);
  return tl.build();
}

TB_RECIPE("mainad/panel", 1, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  const Picture close = pics.add(in("close.png"), roundButton(kButtonSize, kRed, iconClose));
  LayoutDocument doc;
  doc.root = sceneRoot("mainAd");
  // In drawing order: the sheet and the privacy button lie under the promotion and the pane.
  doc.root.children.push_back(newAppsNode(pics));
  // Shown by the panel once it knows what it shows.
  LayoutNode privacy = buttonOf(
      m::node::privacy, pics.add(in("privacy.png"), pill(172, 66, kBlue, "Privacy", U'\U0001F512')),
      m::place::privacy);
  privacy.visible = false;
  doc.root.children.push_back(privacy);
  doc.root.children.push_back(promotionNode(pics, close));
  doc.root.children.push_back(paneNode(pics, close));
  doc.timeline = panelTimeline();
  writeSceneLayout(out, m::file::layout, doc);
});

}  // namespace
}  // namespace assets
