#pragma once
// The page's canvas, as view.js keeps it. Internal to engine/view's web back end.

namespace engine::web {

// The canvas element the game draws on (the page's <canvas id="canvas">).
inline constexpr const char* kCanvas = "#canvas";

// Sizes the canvas: widthPx x heightPx drawing pixels, shown as large as the page allows;
// 0 x 0: the whole page in device pixels, following the page from now on.
void fitCanvas(int widthPx, int heightPx);
// Canvas pixels per CSS pixel of the page along x (axis 0) or y (axis 1): input events come in
// CSS pixels.
float canvasPixelsPerCssPixel(int axis);

}  // namespace engine::web
