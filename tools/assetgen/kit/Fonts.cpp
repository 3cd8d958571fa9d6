/*
 * Loads the DejaVu and Noto font files through FreeType on first use and hands them to cairo, as a
 * font face for text or as a copied bitmap for emoji. Both functions draw on one thread_local
 * cache, so no lock is needed and each thread opens its own faces. A font file that does not load
 * throws RecipeError, while a code point without a usable colour glyph gives null.
 */
#include "tools/assetgen/kit/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <string>

#include "tools/assetgen/kit/Recipe.h"

namespace assetgen::fonts {
namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

struct ThreadFonts {
  FT_Library library = nullptr;
  FT_Face sans = nullptr, sansBold = nullptr, emoji = nullptr;
  cairo_font_face_t* sansFace = nullptr;
  cairo_font_face_t* sansBoldFace = nullptr;

  ThreadFonts() {
    if (FT_Init_FreeType(&library) != 0) throw RecipeError("FreeType does not start");
  }
  ~ThreadFonts() {
    if (sansFace) cairo_font_face_destroy(sansFace);
    if (sansBoldFace) cairo_font_face_destroy(sansBoldFace);
    // cairo may keep the FT faces alive in its caches until the faces above are gone; the
    // library outlives them only for this thread, which is ending.
    if (emoji) FT_Done_Face(emoji);
    if (sans) FT_Done_Face(sans);
    if (sansBold) FT_Done_Face(sansBold);
    FT_Done_FreeType(library);
  }

  FT_Face load(const char* path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0)
      throw RecipeError(std::string("cannot load the font ") + path +
                        " (is its Debian package installed? see scripts/install-deps)");
    return face;
  }
};

ThreadFonts& threadFonts() {
  thread_local ThreadFonts fonts;
  return fonts;
}

}  // namespace

cairo_font_face_t* text(bool bold) {
  ThreadFonts& f = threadFonts();
  // These are references into the cache, so the assignments below fill the slot for later calls; a
  // copy would load the font again each time.
  FT_Face& face = bold ? f.sansBold : f.sans;
  cairo_font_face_t*& cface = bold ? f.sansBoldFace : f.sansFace;
  if (!cface) {
    face = f.load(bold ? kSansBold : kSans);
    cface = cairo_ft_font_face_create_for_ft_face(face, 0);
  }
  return cface;
}

cairo_surface_t* emojiBitmap(char32_t codepoint) {
  ThreadFonts& f = threadFonts();
  if (!f.emoji) {
    f.emoji = f.load(kEmoji);
    if (f.emoji->num_fixed_sizes < 1 || FT_Select_Size(f.emoji, 0) != 0)
      throw RecipeError("the emoji font has no bitmap strike");
  }
  FT_UInt index = FT_Get_Char_Index(f.emoji, codepoint);
  // Glyph index 0 means the font does not map this code point.
  if (index == 0) return nullptr;
  if (FT_Load_Glyph(f.emoji, index, FT_LOAD_COLOR) != 0) return nullptr;
  const FT_Bitmap& bm = f.emoji->glyph->bitmap;
  // Only four-byte BGRA pixels fit the copy below, and an empty bitmap has nothing to copy.
  if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0) return nullptr;
  const int w = static_cast<int>(bm.width);
  const int h = static_cast<int>(bm.rows);
  // The glyph's bitmap belongs to the face and is overwritten by the next FT_Load_Glyph, so the
  // caller gets its own copy.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(s);
  unsigned char* dst = cairo_image_surface_get_data(s);
  // Rows are copied one at a time because cairo's stride and FreeType's pitch may differ.
  const int stride = cairo_image_surface_get_stride(s);
  // FreeType's BGRA is premultiplied, byte for byte cairo's ARGB32 on a little-endian host.
  for (int y = 0; y < h; ++y)
    std::memcpy(dst + y * stride, bm.buffer + y * bm.pitch, static_cast<size_t>(w) * 4);
  // Cairo must be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(s);
  return s;
}

}  // namespace assetgen::fonts
