/*
 * Lays out a text line by line, draws its glyphs into an RGBA image and gives that to the Sprite
 * base as its texture. init, setString and setFontSize store the limited values and call rebuild,
 * which works from text_, font_ and fontSize_: one pass over the characters measures the lines, a
 * second renders them. Faces come from a process-wide cache, so rebuild sets the pixel size on the
 * shared face before it measures.
 */
#include "engine/render/Label.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

constexpr float kMaxFontSize = 512;
constexpr size_t kMaxTextBytes = 4096;

// FreeType and the faces live for the process: few fonts, opened once.
struct Fonts {
  FT_Library library = nullptr;
  std::map<std::string, FT_Face> faces;
  Fonts() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  ~Fonts() {
    // Faces close first, because FT_Done_FreeType also destroys the faces of its library.
    for (auto& [path, face] : faces) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  FT_Face face(const std::string& path) {
    if (auto it = faces.find(path); it != faces.end()) return it->second;
    FT_Face f = nullptr;
    if (!library || FT_New_Face(library, path.c_str(), 0, &f) != 0) f = nullptr;
    // A failed load is stored as null too, so the font is not tried again.
    faces.emplace(path, f);
    return f;
  }
};

Fonts& fonts() {
  static Fonts f;
  return f;
}

// Decodes UTF-8; bad bytes become U+FFFD.
std::vector<char32_t> codePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length, 0 for a byte that cannot start a character. For
    // C3 A9, C3 >> 5 is 6, so len is 2; the payload bits 3 and 29 (hex) then join to U+00E9.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = ok && (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only one byte is skipped, so a valid character right behind it is still
    // found.
    i += ok ? static_cast<size_t>(len) : 1;
  }
  return out;
}

struct Line {
  std::vector<char32_t> chars;
  int width = 0;
};

}  // namespace

const char* Label::defaultFontPath() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Label* Label::create(const std::string& text, float fontSize, const std::string& fontFile) {
  return createAutoreleased<Label>(text, fontSize, fontFile);
}

bool Label::init(const std::string& text, float fontSize, const std::string& fontFile) {
  Sprite::init();
  if (fontFile.empty()) {
    font_ = defaultFontPath();
  } else {
    font_ = FileUtils::instance().fullPathForFilename(fontFile);
    if (font_.empty()) font_ = fontFile;
  }
  fontSize_ = std::clamp(fontSize, 1.0f, kMaxFontSize);
  text_ = text.substr(0, kMaxTextBytes);
  rebuild();
  return true;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text.substr(0, kMaxTextBytes);
  rebuild();
}

void Label::setFontSize(float size) {
  size = std::clamp(size, 1.0f, kMaxFontSize);
  if (size == fontSize_) return;
  fontSize_ = size;
  rebuild();
}

void Label::rebuild() {
  FT_Face face = fonts().face(font_);
  if (!face) {
    log::assetError(font_, "cannot load font");
    return;
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(fontSize_)));
  // FreeType's metrics are in 1/64 pixel, so >> 6 gives whole pixels: 1216 becomes 19.
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);

  std::vector<Line> lines(1);
  for (char32_t cp : codePoints(text_)) {
    if (cp == '\n') {
      lines.emplace_back();
      continue;
    }
    lines.back().chars.push_back(cp);
    if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) == 0) {
      lines.back().width += static_cast<int>(face->glyph->advance.x >> 6);
    }
  }
  // Starting at 1 keeps the image from having no columns when the text is empty.
  int width = 1;
  for (const Line& l : lines) width = std::max(width, l.width);
  const int height = std::max(1, lineHeight * static_cast<int>(lines.size()));
  // Returning here leaves the earlier texture in place.
  if (width > kMaxImageSide || height > kMaxImageSide) {
    log::error("label text too large to draw");
    return;
  }

  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  // White under zero alpha: the glyphs below write only alpha.
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
  }
  for (size_t li = 0; li < lines.size(); ++li) {
    // Centres the line: 60 pixels of text in a 100 pixel image start at 20.
    int penX = (width - lines[li].width) / 2;
    const int baseline = static_cast<int>(li) * lineHeight + ascender;
    for (char32_t cp : lines[li].chars) {
      if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot g = face->glyph;
      const FT_Bitmap& bm = g->bitmap;
      for (unsigned row = 0; row < bm.rows; ++row) {
        // bitmap_top counts rows up from the baseline, while image rows run down.
        const int y = baseline - g->bitmap_top + static_cast<int>(row);
        if (y < 0 || y >= height) continue;
        for (unsigned col = 0; col < bm.width; ++col) {
          const int x = penX + g->bitmap_left + static_cast<int>(col);
          if (x < 0 || x >= width) continue;
          const uint8_t a = bm.buffer[static_cast<ptrdiff_t>(row) * bm.pitch + col];
          uint8_t& dst = image.rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
          // The larger alpha wins, so a glyph whose box overlaps its neighbour does not erase it.
          dst = std::max(dst, a);
        }
      }
      penX += static_cast<int>(g->advance.x >> 6);
    }
  }
  setTexture(Texture::createWithImage(std::move(image), "label"));
}

}  // namespace engine
