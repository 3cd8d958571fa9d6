#pragma once
// Pictures drawn with cairo. An Image owns an ARGB32 surface (premultiplied in memory; the
// PNG encoder writes straight alpha, which is what the game's texture loader expects). A Pen
// is a cairo context on an image with the few shapes every recipe needs. One image pixel is
// one design point.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

class AssetTree;

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;

  // "#rrggbb" or "#rrggbbaa"; a bad string is a recipe error.
  static Rgba hex(std::string_view text);
  Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixes toward white (amount > 0) or black (amount < 0), amount in [-1, 1].
  Rgba lighter(double amount) const;
  Rgba mix(const Rgba& other, double t) const;
  // The same colour with its hue turned by `degrees`.
  Rgba hueShifted(double degrees) const;
};

class Image {
 public:
  Image(int width, int height);  // transparent
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;
  ~Image();

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_surface_t* surface() const { return surface_; }

  std::vector<uint8_t> png() const;
  // Straight-alpha pixel (for checks): r, g, b, a in 0..255.
  void pixel(int x, int y, uint8_t out[4]) const;
  // Turns the hue of every pixel by `degrees`, keeping lightness and alpha.
  void shiftHue(double degrees);
  // Cuts the image to the box of its visible pixels plus `margin`, returns the offset of the
  // new top-left corner in the old image.
  void trim(int margin, int* offsetX = nullptr, int* offsetY = nullptr);

 private:
  cairo_surface_t* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

void writePng(AssetTree& out, std::string_view path, const Image& image);

// y grows downward in a Pen, as in the PNG; layouts convert when they place sprites.
class Pen {
 public:
  explicit Pen(Image& image);
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;
  ~Pen();

  cairo_t* cr() const { return cr_; }

  void save() { cairo_save(cr_); }
  void restore() { cairo_restore(cr_); }
  void translate(double x, double y) { cairo_translate(cr_, x, y); }
  void rotate(double degrees);
  void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }

  // Paths (they replace the current path).
  void rect(double x, double y, double w, double h);
  void roundRect(double x, double y, double w, double h, double radius);
  void circle(double cx, double cy, double r);
  void ellipse(double cx, double cy, double rx, double ry);
  void star(double cx, double cy, double outer, double inner, int points, double turnDegrees = 0);
  void heart(double cx, double cy, double size);
  void polygon(const std::vector<std::pair<double, double>>& points);
  // A smooth closed curve through the points (Catmull-Rom turned into Béziers).
  void blob(const std::vector<std::pair<double, double>>& points);

  void fill(const Rgba& c, bool keepPath = false);
  void stroke(const Rgba& c, double width, bool keepPath = false);
  // Fill, then an outline of the same path: the game's flat look.
  void fillOutlined(const Rgba& fillColor, const Rgba& lineColor, double width);
  void fillLinear(double x0, double y0, const Rgba& c0, double x1, double y1, const Rgba& c1,
                  bool keepPath = false);
  void fillRadial(double cx, double cy, double r, const Rgba& inner, const Rgba& outer,
                  bool keepPath = false);
  void clipToPath() { cairo_clip(cr_); }
  void line(double x0, double y0, double x1, double y1, const Rgba& c, double width);

  // Text in DejaVu Sans (bold or not), centred on (cx, baseline-centre cy).
  void text(std::string_view utf8, double cx, double cy, double size, const Rgba& fillColor,
            bool bold = true, const Rgba* outline = nullptr, double outlineWidth = 0);
  // Width of the text at that size.
  double textWidth(std::string_view utf8, double size, bool bold = true);

  // A colour emoji (one code point) drawn into the square of side `size` centred on (cx, cy).
  void emoji(char32_t codepoint, double cx, double cy, double size);
  // Another image, its top-left at (x, y), scaled.
  void image(const Image& src, double x, double y, double scale = 1.0, double alpha = 1.0);

 private:
  cairo_t* cr_ = nullptr;
};

}  // namespace assetgen
