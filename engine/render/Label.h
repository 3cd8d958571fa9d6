#pragma once
// A short text drawn with FreeType into a texture of its own: white glyphs that take the
// node's colour (setColor) and opacity like any sprite. Lines break at '\n' and are centred.
// Anchor at the centre. Meant for a few words (dialog buttons, the statistics display), not
// for pages of text: the texture is made again whenever the text or size changes.

#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class Label : public Sprite {
 public:
  // `fontFile` is a font file path or asset name; empty means the engine's default font
  // (DejaVu Sans). A font that cannot be loaded is an asset error and the label stays empty.
  static Label* create(const std::string& text, float fontSize, const std::string& fontFile = {});
  bool init(const std::string& text, float fontSize, const std::string& fontFile);
  using Sprite::init;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }

  static const char* defaultFontPath();

 private:
  void rebuild();
  std::string text_;
  std::string font_;
  float fontSize_ = 24;
};

}  // namespace engine
