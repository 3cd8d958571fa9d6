/*
 * Draws a speech bubble and builds the node tree and the timeline that animate it. The caller's
 * two pictures are stored beside the drawn bubble and stacked in one group, whose scale opens and
 * closes them together, while opacity swaps one content for the other. The drawing and the layout
 * each work out the tail's tip, so the margin of 6, the tail's 46, the 0.22 and 0.78 and the
 * offset of 30 must change in both.
 */
#include "assets/builders/SpeechBubble.h"

#include "assets/builders/Palette.h"

namespace assets {

using assetgen::Image;
using assetgen::Pen;

namespace {

Image bubblePicture(const SpeechBubbleSpec& s) {
  const int tail = 46;
  Image img(s.width + 12, s.height + tail + 12);
  Pen pen(img);
  const double w = s.width, h = s.height;
  const double tx = s.tailLeft ? w * 0.22 : w * 0.78, dir = s.tailLeft ? -1 : 1;
  cairo_t* cr = pen.cr();
  pen.roundRect(6, 10, w, h, 44);
  pen.fill(palette::kShadow);
  cairo_new_path(cr);
  pen.roundRect(6, 6, w, h, 44);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 6 + tx - 22, 6 + h - 2);
  cairo_line_to(cr, 6 + tx + dir * 30, 6 + h + tail);
  cairo_line_to(cr, 6 + tx + 22, 6 + h - 2);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  pen.fill(s.fill, true);
  pen.stroke(palette::kOutline, 5);
  // Cover the seam between the tail and the bubble.
  pen.rect(6 + tx - 19, 6 + h - 8, 38, 10);
  // Must follow the stroke: it paints out the border across the tail's mouth, stopping 3 short of
  // each side.
  pen.fill(s.fill);
  return img;
}

}  // namespace

LayoutDocument speechBubble(PictureStore& pics, const SpeechBubbleSpec& spec, Image text1,
                            Image text2) {
  const Picture bubble = pics.add(spec.folder + "/bubble.png", bubblePicture(spec));
  const Picture t1 = pics.add(spec.folder + "/text1.png", std::move(text1));
  const Picture t2 = pics.add(spec.folder + "/text2.png", std::move(text2));
  // The tail's tip is the group's origin, so a scene places the bubble by its speaker's mouth.
  const float tail = 46;
  // With the default 280 x 190 and a left tail, tipPx is 6 + 61.6 - 30 = 37.6 and centre is
  // (108.4, 141).
  const float tipPx = 6 + (spec.tailLeft ? spec.width * 0.22f - 30 : spec.width * 0.78f + 30);
  const Vec2 anchor{tipPx / bubble.width, 6.0f / bubble.height};
  const Vec2 centre{6 + spec.width / 2.0f - tipPx, spec.height / 2.0f + tail};

  LayoutDocument doc;
  doc.root = LayoutNode::group(spec.rootName);
  const std::string& body = spec.bodyName;
  // Track paths start below the root and must match the node names; a contentName of "Text2" would
  // make both paths the same.
  const std::string first = body + "/" + spec.contentName, second = body + "/Text2";
  LayoutNode pop = LayoutNode::group(body);
  pop.scaleX = pop.scaleY = 0;  // hidden until it pops
  pop.children.push_back(spriteOf("Bubble", bubble, {0, 0}, anchor));
  pop.children.push_back(spriteOf(spec.contentName, t1, centre));
  LayoutNode text2Node = spriteOf("Text2", t2, centre);
  text2Node.opacity = 0;
  pop.children.push_back(text2Node);
  doc.root.children.push_back(pop);

  TimelineBuilder tl;
  tl.scale(body, 0, 0.f, KeyEase::QuadOut);
  tl.scale(body, 22, 1.12f);
  tl.scale(body, 36, 1.0f);
  tl.opacity(first, 0, 255);
  tl.opacity(second, 0, 0);
  tl.clip("PopUpcome", 0, 36);
  tl.scale(body, 48, 1.0f);
  tl.scale(body, 56, 1.1f, KeyEase::QuadIn);
  tl.scale(body, 72, 0.f);
  tl.clip("PopUpOut", 48, 72);
  tl.opacity(first, 84, 255);
  tl.opacity(first, 98, 0);
  // Held at 0 until 98, so Text2 appears only once Text1 has faded out.
  tl.opacity(second, 84, 0, KeyEase::Hold);
  tl.opacity(second, 98, 0);
  tl.opacity(second, 114, 255);
  tl.scale(second, 84, 0.6f);
  tl.scale(second, 106, 1.1f);
  tl.scale(second, 114, 1.0f);
  tl.scale(second, 0, 1.0f);
  tl.clip("ChangeText", 84, 114);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets
