#pragma once
// A node that shows a rectangle of a texture. Its content size is the rectangle's size (one
// texture pixel is one design point); the anchor defaults to the centre.
//
// A missing picture never breaks the scene: create(file) with a file that cannot be loaded logs
// the asset error and gives an empty sprite (no texture, size 0 x 0, draws nothing), and
// setTexture(file) with such a file keeps the old picture.

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

class ShaderState;

class Sprite : public Node {
 public:
  Sprite();
  static Sprite* create();
  static Sprite* create(const std::string& file);
  // `rect` in texture pixels, origin at the top-left of the picture.
  static Sprite* create(const std::string& file, Rect rect);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, Rect rect);

  bool init() override;
  bool init(const std::string& file);
  bool init(const std::string& file, Rect rect);
  bool initWithTexture(Texture* texture);
  bool initWithTexture(Texture* texture, Rect rect);

  // Changes the picture and shows all of it (the rectangle becomes the whole new texture).
  void setTexture(const std::string& file);
  void setTexture(Texture* texture);
  Texture* getTexture() const { return texture_.get(); }
  void setTextureRect(Rect rect);
  Rect getTextureRect() const { return rect_; }

  void setBlendFunc(BlendFunc blend) { blend_ = blend; }
  BlendFunc getBlendFunc() const { return blend_; }
  void setFlippedX(bool on) { flipX_ = on; }
  void setFlippedY(bool on) { flipY_ = on; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  // A custom program with its uniform values; null goes back to the standard shader.
  void setShaderState(ShaderState* state);
  ShaderState* getShaderState() const { return shader_.get(); }

  void draw(DrawList& list, const VisitState& state) override;

 protected:
  ~Sprite() override;

 private:
  RefPtr<Texture> texture_;
  RefPtr<ShaderState> shader_;
  Rect rect_;
  BlendFunc blend_ = BlendFunc::premultiplied();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
