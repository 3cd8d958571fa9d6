#pragma once
// Activity 2's content, the spa: the bathroom where the girl is soaped, showered, dried and
// brushes her teeth, the face wash, the clouds, and the bath scene with its tub, curtain,
// shower and towel; the two girls, the hint hand, the particles and the sounds. The pieces are
// built here and assembled by the layout recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up). The face wash and the bath scene are
// full-screen groups at the origin, so their children's coordinates are the scene's.

#include <string>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"
#include "assets/manifest/Spa.h"

namespace assets::spa {

namespace m = assets::manifest::spa;

// --- the bathroom
inline constexpr Vec2 kGirlFeet{480, 40};
inline constexpr float kGirlScale = 1.6f;
// The girl's head and mouth in the scene, where the foam, the drops and the mask go.
inline constexpr Vec2 kHead{480, 360};
inline constexpr Vec2 kMouth{480, 326};
inline constexpr Vec2 kHairPatch{480, 452};  // "Bubble0" and "Bubble2"
inline constexpr Vec2 kBodyPatch{480, 228};  // "Bubble1" and "Bubble3"
// Where the tools wait (the dragged ones at the manifest's homes).
inline constexpr Vec2 kShowerHome{760, 500};
inline constexpr Vec2 kShowerOver{500, 606};  // above the girl's head, spraying
inline constexpr Vec2 kPasteHome{318, 70};
inline constexpr Vec2 kGlassHome{712, 282};
inline constexpr Vec2 kSinkBowl{770, 250};
// The brush's bristles, from its centre.
inline constexpr Vec2 kBristles{44, 10};

// --- the bath scene
inline constexpr Vec2 kBathGirlIn{400, 130};    // standing in the tub
inline constexpr Vec2 kBathGirlPeek{660, 130};  // leaning out past the curtain
inline constexpr Vec2 kBathGirlOut{650, 26};    // dressed, on the floor in front of the tub
inline constexpr float kBathGirlScale = 1.2f;
inline constexpr Vec2 kCurtainTop{158, 548};  // the curtain hangs from the rail's left end
inline constexpr Vec2 kShowerButton{872, 118};
inline constexpr Vec2 kTrayIn{790, 236};
inline constexpr Vec2 kTrayAway{1130, 236};
inline constexpr Vec2 kBubbleTip{760, 460};  // the speech bubble's tail, by her head

// --- folders of the pictures
inline const std::string kScenes = "scenes/Spa";
inline const std::string kDolls = "Armatures/Spa";

// The halo every tool shares; the recipe adds it once, before the tools.
void addToolHalo(PictureStore& pics);
// A tool: a group the size of its picture (at least finger sized) holding "Glow", a soft halo
// that only its hint shows, and "Pic". Hints key only these two, so a hint can play at any
// moment without moving the tool itself, which the story clips and the finger move.
LayoutNode tool(PictureStore& pics, const std::string& name, const std::string& file,
                assetgen::Image picture, Vec2 at);
// The hint of a tool: the halo swells and the picture wiggles; a loop that starts and ends at
// rest. `path` is the tool's path in the layout.
void toolHint(TimelineBuilder& tl, const std::string& path, int first, int last);

// --- the body tools and the patches
assetgen::Image soapPicture();
assetgen::Image showerPicture();
assetgen::Image bodyTowelPicture();
assetgen::Image toothpastePicture();
assetgen::Image brushPicture();
assetgen::Image glassPicture();
assetgen::Image pastePicture();
assetgen::Image pasteDropPicture();
assetgen::Image glassWaterPicture();
// Foam and water drops, drawn to cover a box of the given size.
assetgen::Image foamPicture(int width, int height, uint64_t salt);
assetgen::Image dropsPicture(int width, int height, uint64_t salt);
assetgen::Image spitPicture();
Picture bathroomPicture(PictureStore& pics);

// --- the characters
LayoutDocument spaGirlLayout(PictureStore& pics);
LayoutDocument bathGirlLayout(PictureStore& pics);

// --- the other scenes' layouts
LayoutDocument faceWashLayout(PictureStore& pics);
LayoutDocument cloudLayout(PictureStore& pics);
LayoutDocument tubLayout(PictureStore& pics, const LayoutDocument& girl,
                         const LayoutDocument& popUp, const LayoutDocument& hand);
LayoutDocument bathPopUpLayout(PictureStore& pics);
LayoutDocument handLayout(PictureStore& pics);

}  // namespace assets::spa
