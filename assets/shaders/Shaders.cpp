// Shaders/Blur.fsh: a box-weighted blur for the engine's standard sprite vertex shader
// (varyings v_color and v_texCoord, sampler u_texture).
//   resolution  the picture's size in pixels (vec2)
//   blurRadius  how far the blur reaches, in pixels (0 = sharp)
//   sampleNum   taps on each side of the centre, per axis (1 to 7)

#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

constexpr const char* kBlur = R"(precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

// GLSL ES 2 loops need constant bounds: at most 7 taps each side, the rest skipped.
const int kMaxSide = 7;

vec4 blurred(vec2 p) {
  float side = clamp(floor(sampleNum), 1.0, float(kMaxSide));
  vec2 pixel = 1.0 / max(resolution, vec2(1.0));
  vec2 step = pixel * blurRadius / side;
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int i = -kMaxSide; i <= kMaxSide; ++i) {
    float fx = float(i);
    if (abs(fx) > side) continue;
    for (int j = -kMaxSide; j <= kMaxSide; ++j) {
      float fy = float(j);
      if (abs(fy) > side) continue;
      float weight = (side + 1.0 - abs(fx)) * (side + 1.0 - abs(fy));
      sum += texture2D(u_texture, p + vec2(fx, fy) * step) * weight;
      total += weight;
    }
  }
  return sum / total;
}

void main() {
  vec4 colour = blurRadius > 0.0 ? blurred(v_texCoord) : texture2D(u_texture, v_texCoord);
  gl_FragColor = colour * v_color;
}
)";

TB_RECIPE("shaders/blur", 1,
          [](assetgen::AssetTree& out) { out.write("misc/Shaders/Blur.fsh", kBlur); });

}  // namespace
}  // namespace assets
