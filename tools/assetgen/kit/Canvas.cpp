/*
 * Draws the generated pictures with cairo. An Image owns an ARGB32 surface, and a Pen holds a
 * cairo context on it: its shape methods replace the current path, and the fill and stroke methods
 * then paint that path. The finished Image is encoded as PNG and handed to the AssetTree. Methods
 * that work on raw pixels flush the surface first and must allow for colours stored multiplied by
 * their alpha. Bad input and cairo failures that are checked for end in a RecipeError.
 */
#include "tools/assetgen/kit/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Fonts.h"
#include "tools/assetgen/kit/Recipe.h"

// trim depends on this order too: it reads alpha as the fourth byte of a pixel.
static_assert(std::endian::native == std::endian::little,
              "emoji bitmaps are copied as little-endian ARGB32");

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes channels in 0..1 and gives h in degrees, s and l in 0..1. For (1, 0.5, 0): l = 0.5, d = 1,
// s = 1 and h = 0.5 * 60 = 30. Greys have no hue and get h = s = 0, which also avoids dividing by
// zero.
void rgbToHsl(double r, double g, double b, double& h, double& s, double& l) {
  double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  l = (mx + mn) / 2;
  if (mx - mn < 1e-9) {
    h = s = 0;
    return;
  }
  double d = mx - mn;
  s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
  if (mx == r)
    h = (g - b) / d + (g < b ? 6 : 0);
  else if (mx == g)
    h = (b - r) / d + 2;
  else
    h = (r - g) / d + 4;
  h *= 60;
}

// Wraps t by one turn at most, which is enough because the caller passes a hue in 0..1 moved by a
// third.
double hueChannel(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

void hslToRgb(double h, double s, double l, double& r, double& g, double& b) {
  if (s < 1e-9) {
    r = g = b = l;
    return;
  }
  double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  double p = 2 * l - q;
  // fmod keeps the sign, so 1 is added first: h = -30 gives 0.917 and not -0.083. This works for h
  // down to -360.
  double hk = std::fmod(h / 360.0 + 1.0, 1.0);
  r = hueChannel(p, q, hk + 1.0 / 3);
  g = hueChannel(p, q, hk);
  b = hueChannel(p, q, hk - 1.0 / 3);
}

// Cairo hands over the PNG in pieces through this callback; `closure` is the vector they are
// appended to.
cairo_status_t appendToVector(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Accepts #rrggbb and #rrggbbaa, with alpha 1 when it is left out. "#ff8000" gives 1, 128 / 255 =
// 0.502 and 0.
Rgba Rgba::hex(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    throw RecipeError("bad colour '" + std::string(text) + "'");
  double v[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) throw RecipeError("bad colour '" + std::string(text) + "'");
    v[i] = (hi * 16 + lo) / 255.0;
  }
  return {v[0], v[1], v[2], v[3]};
}

// Mixes toward white for a positive amount and toward black for a negative one. The other colour
// carries the same alpha, so alpha does not change.
Rgba Rgba::lighter(double amount) const {
  if (amount >= 0) return mix({1, 1, 1, a}, amount);
  return mix({0, 0, 0, a}, -amount);
}

// t = 0 gives this colour and t = 1 the other; t is not clamped.
Rgba Rgba::mix(const Rgba& o, double t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgba Rgba::hueShifted(double degrees) const {
  double h, s, l;
  rgbToHsl(r, g, b, h, s, l);
  Rgba out = *this;
  hslToRgb(h + degrees, s, l, out.r, out.g, out.b);
  return out;
}

Image::Image(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
    throw RecipeError("bad image size " + std::to_string(width) + "x" + std::to_string(height));
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    throw RecipeError("cairo cannot make an image");
}

// The source keeps its size but no surface, so it may just be destroyed or assigned to.
Image::Image(Image&& o) noexcept : surface_(o.surface_), width_(o.width_), height_(o.height_) {
  o.surface_ = nullptr;
}

Image& Image::operator=(Image&& o) noexcept {
  // Moving an image onto itself would otherwise destroy the surface it is about to keep.
  if (this != &o) {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = o.surface_;
    width_ = o.width_;
    height_ = o.height_;
    o.surface_ = nullptr;
  }
  return *this;
}

Image::~Image() {
  if (surface_) cairo_surface_destroy(surface_);
}

std::vector<uint8_t> Image::png() const {
  std::vector<uint8_t> bytes;
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png_stream(surface_, appendToVector, &bytes) != CAIRO_STATUS_SUCCESS)
    throw RecipeError("cairo cannot encode a PNG");
  return bytes;
}

// Gives plain RGBA by dividing the stored colour by alpha. With alpha 128 and a stored 64: (64 *
// 255 + 64) / 128 = 128. x and y are not checked and must lie inside the image.
void Image::pixel(int x, int y, uint8_t out[4]) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  uint32_t v;
  std::memcpy(&v, data + y * stride + x * 4, 4);
  uint8_t a = v >> 24;
  auto un = [a](uint32_t c) {
    // Alpha 0 has no colour to recover and would divide by zero. Adding a / 2 rounds to nearest.
    return a ? static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a)) : 0;
  };
  out[0] = un((v >> 16) & 255);
  out[1] = un((v >> 8) & 255);
  out[2] = un(v & 255);
  out[3] = a;
}

void Image::shiftHue(double degrees) {
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      uint32_t v;
      std::memcpy(&v, data + y * stride + x * 4, 4);
      double a = (v >> 24) / 255.0;
      if (a <= 0) continue;
      double r = ((v >> 16) & 255) / 255.0 / a, g = ((v >> 8) & 255) / 255.0 / a,
             b = (v & 255) / 255.0 / a;
      double h, s, l;
      // Rounding in the stored bytes can push a divided channel a little over 1, so it is capped.
      rgbToHsl(std::min(r, 1.0), std::min(g, 1.0), std::min(b, 1.0), h, s, l);
      hslToRgb(h + degrees, s, l, r, g, b);
      auto ch = [a](double c) {
        return static_cast<uint32_t>(std::lround(std::clamp(c, 0.0, 1.0) * a * 255));
      };
      // Keeps the alpha byte and puts in the new channels, which `ch` has multiplied by alpha
      // again.
      v = (v & 0xff000000u) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
      std::memcpy(data + y * stride + x * 4, &v, 4);
    }
  }
  // Cairo has to be told that the pixels were changed without it.
  cairo_surface_mark_dirty(surface_);
}

// Cuts the image down to its visible pixels plus a margin that stops at the old edges. The offsets
// tell where the new corner lay in the old image, so a caller can keep the picture in place. In a
// 100 wide image with pixels in columns 10 to 19 and margin 2, columns 8 to 21 remain: width 14,
// offset 8.
void Image::trim(int margin, int* offsetX, int* offsetY) {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // Starts with an inside-out box, so x1 is still -1 if no pixel has alpha above 2.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (data[y * stride + x * 4 + 3] > 2) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  // A blank image shrinks to its top left pixel plus the margin, because Image refuses a size of
  // zero.
  if (x1 < 0) {
    x0 = y0 = 0;
    x1 = y1 = 0;
  }
  x0 = std::max(0, x0 - margin);
  y0 = std::max(0, y0 - margin);
  x1 = std::min(width_ - 1, x1 + margin);
  y1 = std::min(height_ - 1, y1 + margin);
  Image cut(x1 - x0 + 1, y1 - y0 + 1);
  {
    Pen p(cut);
    // The negative position moves the box's corner to (0, 0); what lies outside the smaller
    // surface is clipped.
    p.image(*this, -x0, -y0);
  }
  if (offsetX) *offsetX = x0;
  if (offsetY) *offsetY = y0;
  *this = std::move(cut);
}

void writePng(AssetTree& out, std::string_view path, const Image& image) {
  out.write(path, image.png());
}

// The context keeps its own reference to the surface. Round joins and caps apply to later strokes.
Pen::Pen(Image& image) : cr_(cairo_create(image.surface())) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Pen::~Pen() {
  cairo_destroy(cr_);
}

void Pen::rotate(double degrees) {
  cairo_rotate(cr_, degrees * kPi / 180.0);
}

void Pen::rect(double x, double y, double w, double h) {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, x, y, w, h);
}

void Pen::roundRect(double x, double y, double w, double h, double radius) {
  // A larger radius would make the corners overlap: w = 40, h = 20 and radius 15 give r = 10.
  double r = std::min({radius, w / 2, h / 2});
  cairo_new_path(cr_);
  // The arcs run clockwise from the top right corner, and cairo joins each to the one before with
  // a straight line.
  cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr_);
}

void Pen::circle(double cx, double cy, double r) {
  cairo_new_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr_);
}

void Pen::ellipse(double cx, double cy, double rx, double ry) {
  cairo_new_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  // Scales a unit circle, so neither radius may be zero: cairo rejects such a matrix and the
  // context stays in error.
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  // The path keeps its shape after the restore, and a later stroke gets an even width instead of
  // one stretched by the scale.
  cairo_restore(cr_);
  cairo_close_path(cr_);
}

void Pen::star(double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_path(cr_);
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between the outer and inner radius. As y points down, -90 degrees puts the
    // first tip at the top; with 5 points the corners are 36 degrees apart.
    double ang = (turn - 90 + i * 180.0 / points) * kPi / 180.0;
    double r = (i % 2 == 0) ? outer : inner;
    double x = cx + r * std::cos(ang), y = cy + r * std::sin(ang);
    if (i == 0)
      cairo_move_to(cr_, x, y);
    else
      cairo_line_to(cr_, x, y);
  }
  cairo_close_path(cr_);
}

void Pen::heart(double cx, double cy, double s) {
  // Two round lobes meeting in a notch, and a point: fits a square of side s on (cx, cy).
  const double r = 0.25 * s, lx = cx - 0.22 * s, rx = cx + 0.22 * s, ly = cy - 0.12 * s;
  const double deg = kPi / 180.0;
  cairo_new_path(cr_);
  cairo_move_to(cr_, cx, cy + 0.42 * s);
  // From the bottom tip the path takes the left lobe, then the right one. They meet near (cx, cy -
  // 0.24 * s), where 332 and 208 degrees reach almost the same spot, and closing the path draws
  // the last side back to the tip.
  cairo_arc(cr_, lx, ly, r, 150 * deg, 332 * deg);
  cairo_arc(cr_, rx, ly, r, 208 * deg, 390 * deg);
  cairo_close_path(cr_);
}

void Pen::polygon(const std::vector<std::pair<double, double>>& pts) {
  cairo_new_path(cr_);
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0)
      cairo_move_to(cr_, pts[i].first, pts[i].second);
    else
      cairo_line_to(cr_, pts[i].first, pts[i].second);
  }
  cairo_close_path(cr_);
}

// Draws a closed smooth curve through the given points. Fewer than three leave an empty path, so a
// following fill paints nothing.
void Pen::blob(const std::vector<std::pair<double, double>>& p) {
  cairo_new_path(cr_);
  const size_t n = p.size();
  if (n < 3) return;
  cairo_move_to(cr_, p[0].first, p[0].second);
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i = 0.
    const auto& p0 = p[(i + n - 1) % n];
    const auto& p1 = p[i];
    const auto& p2 = p[(i + 1) % n];
    const auto& p3 = p[(i + 2) % n];
    // The direction at a point follows the line between its two neighbours, which makes the pieces
    // join without a corner. With neighbours at x = 0 and 12 and the point at x = 6, the first
    // control point is at 6 + 12 / 6 = 8.
    cairo_curve_to(cr_, p1.first + (p2.first - p0.first) / 6,
                   p1.second + (p2.second - p0.second) / 6, p2.first - (p3.first - p1.first) / 6,
                   p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
  }
  cairo_close_path(cr_);
}

// With `keep` the path stays for another fill or stroke; without it cairo clears the path.
void Pen::fill(const Rgba& c, bool keep) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  keep ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

void Pen::stroke(const Rgba& c, double width, bool keep) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  cairo_set_line_width(cr_, width);
  keep ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void Pen::fillOutlined(const Rgba& fillColor, const Rgba& lineColor, double width) {
  // The fill has to keep the path for the stroke, which is centred on the edge and covers the
  // fill's rim.
  fill(fillColor, true);
  stroke(lineColor, width);
}

// Blends from c0 to c1 along the line between the two points; beyond its ends cairo carries on
// with the end colours.
void Pen::fillLinear(double x0, double y0, const Rgba& c0, double x1, double y1, const Rgba& c1,
                     bool keep) {
  cairo_pattern_t* pat = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(pat, 0, c0.r, c0.g, c0.b, c0.a);
  cairo_pattern_add_color_stop_rgba(pat, 1, c1.r, c1.g, c1.b, c1.a);
  cairo_set_source(cr_, pat);
  keep ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  // Drops this function's reference; the context holds its own while the pattern is its source.
  cairo_pattern_destroy(pat);
}

void Pen::fillRadial(double cx, double cy, double r, const Rgba& inner, const Rgba& outer,
                     bool keep) {
  // `inner` is the colour at the centre and `outer` the one at distance r and beyond.
  cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(pat, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(pat, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr_, pat);
  keep ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  cairo_pattern_destroy(pat);
}

void Pen::line(double x0, double y0, double x1, double y1, const Rgba& c, double width) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  stroke(c, width);
}

double Pen::textWidth(std::string_view utf8, double size, bool bold) {
  // Cairo needs a string that ends in zero, which a string_view does not promise.
  std::string s(utf8);
  cairo_set_font_face(cr_, fonts::text(bold));
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, s.c_str(), &ext);
  // The advance includes the space around the glyphs, so trailing blanks count, unlike the ink
  // width that text() centres on.
  return ext.x_advance;
}

void Pen::text(std::string_view utf8, double cx, double cy, double size, const Rgba& fillColor,
               bool bold, const Rgba* outline, double outlineWidth) {
  std::string s(utf8);
  cairo_set_font_face(cr_, fonts::text(bold));
  cairo_set_font_size(cr_, size);
  cairo_font_options_t* opts = cairo_font_options_create();
  // Without hinting, glyph shapes and widths are not snapped to the pixel grid, so they scale
  // evenly with the size.
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, opts);
  cairo_font_options_destroy(opts);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, s.c_str(), &ext);
  cairo_new_path(cr_);
  // Centres the inked box, not the baseline, so words with and without descenders sit differently.
  // The bearing is the gap from the pen to the ink: with cx = 100, width 40 and x_bearing 2 the
  // pen starts at 78 and the ink covers 80 to 120.
  cairo_move_to(cr_, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr_, s.c_str());
  // The outline goes first and the fill then covers its inner half, so about half of outlineWidth
  // shows and the letters keep their weight.
  if (outline && outlineWidth > 0) stroke(*outline, outlineWidth, true);
  fill(fillColor);
}

void Pen::emoji(char32_t codepoint, double cx, double cy, double size) {
  // The bitmap belongs to this call, which releases it at the end.
  cairo_surface_t* bm = fonts::emojiBitmap(codepoint);
  if (!bm)
    throw RecipeError("the emoji font has no glyph U+" + [codepoint] {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(codepoint));
      return std::string(buf);
    }());
  int w = cairo_image_surface_get_width(bm), h = cairo_image_surface_get_height(bm);
  // The longer side becomes `size`: a 100 x 80 bitmap at size 50 is drawn as 50 x 40.
  double s = size / std::max(w, h);
  cairo_save(cr_);
  cairo_translate(cr_, cx - w * s / 2, cy - h * s / 2);
  cairo_scale(cr_, s, s);
  cairo_set_source_surface(cr_, bm, 0, 0);
  // The filter belongs to the source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BEST);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(bm);
}

// Places the source by its top left corner, unlike text and emoji, which are centred on their
// point.
void Pen::image(const Image& src, double x, double y, double scale, double alpha) {
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, scale, scale);
  cairo_set_source_surface(cr_, src.surface(), 0, 0);
  // At scale 1 and whole pixel positions, nearest copies the pixels unchanged, as trim needs;
  // other scales are smoothed.
  cairo_pattern_set_filter(cairo_get_source(cr_),
                           scale == 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BEST);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

}  // namespace assetgen
