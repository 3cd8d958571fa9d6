#pragma once
// The fonts the generator draws with, loaded once per thread (FreeType faces are not shared
// between threads): DejaVu Sans for text, Noto Color Emoji for props.

#include <cairo.h>

namespace assetgen::fonts {

// A cairo font face for DejaVu Sans (bold or regular); owned by the thread's cache.
cairo_font_face_t* text(bool bold);

// The colour bitmap of one emoji code point as a new cairo image surface (premultiplied
// ARGB32), or null when the font has no glyph for it. The caller destroys the surface.
cairo_surface_t* emojiBitmap(char32_t codepoint);

}  // namespace assetgen::fonts
