/*
 * Forwards canvas sizing and scale queries to functions with C linkage, so their names are linked
 * unmangled.
 */
#include "engine/view/web/WebCanvas.h"

extern "C" {
void tb_view_fit_canvas(int width, int height);
float tb_view_pixels_per_css(int axis);
}

namespace engine::web {

void fitCanvas(int widthPx, int heightPx) {
  tb_view_fit_canvas(widthPx, heightPx);
}

float canvasPixelsPerCssPixel(int axis) {
  return tb_view_pixels_per_css(axis);
}

}  // namespace engine::web
