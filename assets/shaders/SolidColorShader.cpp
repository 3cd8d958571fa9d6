// shader/SolidColorShader.vsh and .fsh: the pixel test's mask shader. Every pixel a sprite
// covers is drawn in (u_color_red, 0, u_color_blue) with the sprite's alpha (picture alpha
// times displayed opacity), straight, for additive blending (SRC_ALPHA, ONE): where two
// sprites drawn this way, one red and one blue, overlap, the pixel has red and blue at once.
//   u_color_red, u_color_blue  0 or 255 (ints)

#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

constexpr const char* kVertex = R"(attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp float v_alpha;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_projection * a_position;
  v_alpha = a_color.a;
  v_texCoord = a_texCoord;
}
)";

constexpr const char* kFragment = R"(precision mediump float;
varying lowp float v_alpha;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;
void main() {
  float alpha = texture2D(u_texture, v_texCoord).a * v_alpha;
  gl_FragColor = vec4(float(u_color_red) / 255.0, 0.0, float(u_color_blue) / 255.0, alpha);
}
)";

TB_RECIPE("shaders/solid-color", 1, [](assetgen::AssetTree& out) {
  out.write("misc/shader/SolidColorShader.vsh", kVertex);
  out.write("misc/shader/SolidColorShader.fsh", kFragment);
});

}  // namespace
}  // namespace assets
