#pragma once
// The night wear the last two activities share: six night dresses and six night caps chosen
// in the sleeping activity and worn again at bedtime, and the heroine's doll parts they go
// on. The pictures are numbered from 1 ("Sleeping/Dress/" + 3 + ".png"); every dress has one
// size and pivot, and so has every cap, so swapping a texture keeps it on its bone.

#include "engine/core/Geometry.h"

namespace assets::manifest::nightwear {

inline constexpr int kChoices = 6;  // numbered 1 to 6

// Numbered textures: the folder, then 1 to 6 and ".png".
namespace texture {
inline constexpr const char* dresses = "Sleeping/Dress/";
inline constexpr const char* caps = "Sleeping/Cap/";
// The plain white nightie the girl wears before she chooses (not one of the six).
inline constexpr const char* plainNightie = "Sleeping/nightie.png";
}  // namespace texture

// Below the heroine doll's root (the "Girl" node of a scene).
namespace node {
inline constexpr const char* dress = "Main/BodyBone/DressDownBone2/DressUpper2";
inline constexpr const char* skirt = "Main/BodyBone/DressDownBone1/DressDown";  // hidden at night
inline constexpr const char* cap = "Main/BodyBone/faceBone/HairBone/cap";       // hidden until worn
inline constexpr const char* eyeMask = "Main/BodyBone/faceBone/eyeMask";
// The bones they hang from, and the part names.
inline constexpr const char* hairBone = "Main/BodyBone/faceBone/HairBone";
inline constexpr const char* faceBone = "Main/BodyBone/faceBone";
inline constexpr const char* capPart = "cap";
inline constexpr const char* eyeMaskPart = "eyeMask";
}  // namespace node

// Points in the heroine's bones' own spaces (a child doll at scale 1).
namespace place {
// The middle between her eyes, in "faceBone" space: where a sleeping mask is centred.
inline constexpr engine::Vec2 eyesMiddle{0, 46};
// From one eye's middle to the other's, in points.
inline constexpr float eyesApart = 36;
}  // namespace place

}  // namespace assets::manifest::nightwear
