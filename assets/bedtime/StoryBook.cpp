// "WakeUpBookStory.csb", the bedtime story book: closed, its cover ("page1") waits for the
// player's tap; "PageTrun1" opens it and turns its pages with the story the mother reads - a
// sleepy moon, the stars singing to a little bunny, the bunny asleep - two turns that come
// with the story's second and third sentences (sounds/story.mp3 starts half a second after the
// tap). The group lies at the origin, so its children's places are the scene's.

#include <string>

#include "assets/bedtime/Bedtime.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"

namespace assets::bedtime {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr int kPageW = 196, kPageH = 236;
constexpr float kSpine = kBookCover.x;
// Frames of PageTrun1: the cover opens, then two page turns.
constexpr int kOpen = 1, kTurns[2] = {318, 618}, kTurnFrames = 28;

const Rgba kPaper = Rgba::hex("#fffaf0");
const Rgba kCoverBlue = Rgba::hex("#4a5fc8");

Image coverPicture() {
  Image img(212, 252);
  Pen pen(img);
  pen.roundRect(4, 8, 204, 240, 18);
  pen.fill(kShadow);
  pen.roundRect(4, 4, 200, 240, 18);
  pen.fillOutlined(kCoverBlue, kOutline, 5);
  pen.roundRect(4, 4, 26, 240, 12);  // the spine
  pen.fillOutlined(kCoverBlue.lighter(-0.25), kOutline, 4);
  pen.roundRect(46, 30, 140, 190, 14);
  pen.stroke(kYellow, 4);
  pen.emoji(U'\U0001F319', 116, 104, 92);
  for (int i = 0; i < 5; ++i) {
    pen.star(64 + i * 26, 186 - (i % 2) * 14, 9, 4, 5);
    pen.fill(kYellow);
  }
  return img;
}

// The open book's boards behind the pages.
Image boardsPicture() {
  Image img(kPageW * 2 + 28, kPageH + 24);
  Pen pen(img);
  pen.roundRect(2, 8, kPageW * 2 + 24, kPageH + 14, 18);
  pen.fill(kShadow);
  pen.roundRect(2, 2, kPageW * 2 + 24, kPageH + 16, 18);
  pen.fillOutlined(kCoverBlue, kOutline, 4);
  return img;
}

void pageBase(Pen& pen, bool left) {
  pen.rect(0, 0, kPageW, kPageH);
  pen.fillLinear(left ? kPageW : 0, 0, kPaper.lighter(-0.08), left ? kPageW - 30 : 30, 0, kPaper);
  pen.rect(1, 1, kPageW - 2, kPageH - 2);
  pen.stroke(Rgba::hex("#e0d2b8"), 2);
}

struct PageArt {
  char32_t big;
  char32_t small;
  Rgba sky;
};

// Six pages: the moon grows sleepy, the stars sing, the bunny goes to bed, and sleeps.
const PageArt kPages[6] = {
    {U'\U0001F31C', U'\u2728', Rgba::hex("#c9d4ff")},      // a sleepy moon
    {U'\u2B50', U'\u2728', Rgba::hex("#d6ccff")},          // the stars come out
    {U'\U0001F3B6', U'\u2B50', Rgba::hex("#ffd6f0")},      // and sing a soft song
    {U'\U0001F430', U'\U0001F6CF', Rgba::hex("#d0f0ff")},  // to a little bunny in bed
    {U'\U0001F634', U'\U0001F4A4', Rgba::hex("#c9d4ff")},  // who falls asleep
    {U'\u2764', U'\U0001F31B', Rgba::hex("#ffe4c4")},      // the end, good night
};

Image pagePicture(int n) {
  const PageArt& art = kPages[n];
  const bool left = n % 2 == 0;
  Image img(kPageW, kPageH);
  Pen pen(img);
  pageBase(pen, left);
  pen.roundRect(18, 20, kPageW - 36, kPageH - 70, 16);
  pen.fillOutlined(art.sky, kOutline, 3);
  pen.emoji(art.big, kPageW / 2.0, 96, 96);
  pen.emoji(art.small, left ? 46.0 : kPageW - 46.0, 50, 40);
  for (int i = 0; i < 3; ++i) {  // lines of a story no one needs to read
    pen.roundRect(28, kPageH - 42 + i * 12 - 6, kPageW - 56 - (i == 2 ? 50 : 0), 5, 2.5);
    pen.fill(Rgba::hex("#b8a890"));
  }
  return img;
}

std::string pagePath(int n) {
  return kScenes + "/book/page" + std::to_string(n + 1) + ".png";
}

}  // namespace

LayoutDocument bookLayout(PictureStore& pics) {
  Picture pages[6];
  for (int i = 0; i < 6; ++i) pages[i] = pics.add(pagePath(i), pagePicture(i));
  const Picture cover = pics.add(kScenes + "/book/cover.png", coverPicture());
  const Picture boards = pics.add(kScenes + "/book/boards.png", boardsPicture());

  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::book);
  const float y = kBookCover.y;
  LayoutNode spread = LayoutNode::group("Spread");
  spread.position = {kSpine, y};
  spread.scaleX = 0;  // closed
  spread.children.push_back(spriteOf("Boards", boards, {0, -4}));
  spread.children.push_back(spriteOf("LeftPage", pages[0], {0, 0}, {1, 0.5f}));
  spread.children.push_back(spriteOf("RightPage", pages[1], {0, 0}, {0, 0.5f}));
  LayoutNode front = spriteOf("TurnFront", pages[1], {0, 0}, {0, 0.5f});
  front.visible = false;
  front.localZ = 2;
  LayoutNode back = spriteOf("TurnBack", pages[2], {0, 0}, {1, 0.5f});
  back.visible = false;
  back.localZ = 2;
  spread.children.push_back(front);
  spread.children.push_back(back);
  doc.root.children.push_back(spread);
  // The closed book: what the player taps (the hand points at its lower middle).
  LayoutNode page = buttonOf(m::node::bookPage, cover, kBookCover);
  page.localZ = 3;
  doc.root.children.push_back(page);

  TimelineBuilder tl;
  // Rest: closed.
  tl.number("Spread", TrackProperty::ScaleX, 0, 0);
  tl.number(m::node::bookPage, TrackProperty::ScaleX, 0, 1);
  tl.shown(m::node::bookPage, 0, true);
  tl.picture("Spread/LeftPage", 0, pages[0].path);
  tl.picture("Spread/RightPage", 0, pages[1].path);
  tl.shown("Spread/TurnFront", 0, false);
  tl.shown("Spread/TurnBack", 0, false);
  // The cover turns over, and the book lies open.
  tl.number(m::node::bookPage, TrackProperty::ScaleX, kOpen, 1, KeyEase::QuadIn);
  tl.number(m::node::bookPage, TrackProperty::ScaleX, kOpen + 14, 0);
  tl.shown(m::node::bookPage, kOpen + 14, false);
  tl.number("Spread", TrackProperty::ScaleX, kOpen + 14, 0, KeyEase::QuadOut);
  tl.number("Spread", TrackProperty::ScaleX, kOpen + 30, 1);
  // Two turns: the right page lifts from the spine and comes down on the left as the next
  // left page, while the next right page already lies underneath.
  for (int t = 0; t < 2; ++t) {
    const int f = kTurns[t];
    const int before = 2 * t, after = 2 * t + 2;
    tl.picture("Spread/TurnFront", f, pages[before + 1].path);
    tl.picture("Spread/TurnBack", f, pages[after].path);
    tl.shown("Spread/TurnFront", f, true);
    tl.number("Spread/TurnFront", TrackProperty::ScaleX, f, 1, KeyEase::QuadIn);
    tl.number("Spread/TurnFront", TrackProperty::ScaleX, f + kTurnFrames / 2, 0);
    tl.shown("Spread/TurnFront", f + kTurnFrames / 2, false);
    tl.picture("Spread/RightPage", f, pages[after + 1].path);
    tl.shown("Spread/TurnBack", f + kTurnFrames / 2, true);
    tl.number("Spread/TurnBack", TrackProperty::ScaleX, f + kTurnFrames / 2, 0, KeyEase::QuadOut);
    tl.number("Spread/TurnBack", TrackProperty::ScaleX, f + kTurnFrames, 1);
    tl.picture("Spread/LeftPage", f + kTurnFrames, pages[after].path);
    tl.shown("Spread/TurnBack", f + kTurnFrames, false);
  }
  tl.clip(m::clip::PageTrun1, kOpen, kTurns[1] + kTurnFrames);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::bedtime
