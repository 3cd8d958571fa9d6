#pragma once
// Round buttons and the shared pictures every scene uses. A button is a disc of at least
// 64 x 64 points (small fingers), in one colour with a white rim and a white icon.

#include <functional>

#include "tools/assetgen/kit/Canvas.h"

namespace assets {

using assetgen::Image;
using assetgen::Pen;
using assetgen::Rgba;

// The shared buttons (home, next, sound, camera ...). Scenes set them in rows 70 points apart,
// centre to centre, so they stay a little narrower than that: their boxes must not overlap, or
// a tap meant for one reaches its neighbour.
inline constexpr int kButtonSize = 68;

// A round button of `size` points; `icon` draws in a box of side 1 centred on the origin
// (scale the pen by the icon's size), in white with the outline colour around.
Image roundButton(int size, const Rgba& colour, const std::function<void(Pen&)>& icon);

// Icons for roundButton.
void iconHome(Pen& pen);
void iconNext(Pen& pen);
void iconReplay(Pen& pen);
void iconCamera(Pen& pen);
void iconSave(Pen& pen);
void iconSoundOn(Pen& pen);
void iconSoundOff(Pen& pen);
void iconClose(Pen& pen);
void iconArrowLeft(Pen& pen);
void iconArrowRight(Pen& pen);
void iconPlay(Pen& pen);

}  // namespace assets
