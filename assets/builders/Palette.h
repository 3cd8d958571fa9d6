#pragma once
// The game's colours: bright, warm and flat, with one dark plum for every outline so that all
// pictures read as one picture book.

#include "tools/assetgen/kit/Canvas.h"

namespace assets::palette {

using assetgen::Rgba;

inline const Rgba kOutline = Rgba::hex("#4a2c40");
inline const Rgba kWhite = Rgba::hex("#ffffff");
inline const Rgba kCream = Rgba::hex("#fff7e8");
inline const Rgba kShadow = Rgba::hex("#4a2c4033");

inline const Rgba kBerry = Rgba::hex("#e6407e");  // the game's own colour
inline const Rgba kBerryDark = Rgba::hex("#a8245a");
inline const Rgba kPink = Rgba::hex("#ff8fbf");
inline const Rgba kPurple = Rgba::hex("#9a6ae0");
inline const Rgba kBlue = Rgba::hex("#4aa8f0");
inline const Rgba kTeal = Rgba::hex("#35c4b0");
inline const Rgba kGreen = Rgba::hex("#7fcf4a");
inline const Rgba kLeaf = Rgba::hex("#4fae3a");
inline const Rgba kYellow = Rgba::hex("#ffd23f");
inline const Rgba kOrange = Rgba::hex("#ff9a2e");
inline const Rgba kRed = Rgba::hex("#f2545b");

inline const Rgba kSkyTop = Rgba::hex("#67c6f5");
inline const Rgba kSkyLow = Rgba::hex("#c9efff");
inline const Rgba kSea = Rgba::hex("#2fa8e0");
inline const Rgba kSeaDeep = Rgba::hex("#1f86c4");
inline const Rgba kSand = Rgba::hex("#ffe3a0");
inline const Rgba kGrass = Rgba::hex("#8fd65a");
inline const Rgba kGrassDark = Rgba::hex("#5fb23c");
inline const Rgba kPath = Rgba::hex("#ffefc2");

inline const Rgba kSkin = Rgba::hex("#ffdcc2");
inline const Rgba kSkinTan = Rgba::hex("#e9b48e");
inline const Rgba kSkinDeep = Rgba::hex("#b97b55");
inline const Rgba kBlush = Rgba::hex("#ff8fa866");

}  // namespace assets::palette
