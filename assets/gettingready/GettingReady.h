#pragma once
// Activity 3's content, "Getting ready for school": the girl's room with its dressing table,
// the girl in her pyjamas and her mother watching, the glasses board, the hair board, the
// perfume spray, the six glasses, dresses and shoes, the snapshot card and the sounds. The
// pieces are built here and assembled by the layout recipe (Layout.cpp).
//
// Places are design points (960 x 640, y up). The boards are full-screen groups at the origin,
// so their children's coordinates are the scene's.

#include <string>
#include <vector>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"
#include "assets/manifest/GettingReadySchool.h"

namespace assets::gettingready {

namespace m = assets::manifest::gettingready;

// --- where things are
inline constexpr Vec2 kGirlFeet{250, 96};
inline constexpr float kGirlScale = 1.45f;
inline constexpr Vec2 kMommyFeet{842, 92};
inline constexpr float kMommyScale = 1.1f;
inline constexpr Vec2 kStepButtons[5] = {
    {56, 552}, {56, 456}, {56, 360}, {56, 264}, m::place::perfumeHome};
inline constexpr Vec2 kSprayAt{528, 272};    // the perfume spray on the dressing table
inline constexpr Vec2 kFlowersAt{436, 232};  // the vase on the dressing table
inline constexpr Vec2 kGridIn{680, 150};     // every grid, when it is in
inline constexpr Vec2 kGridAway{680, -190};  // below the screen
inline constexpr float kGridScale = 0.85f;
inline constexpr Vec2 kBoardAway{980, 0};  // a board waiting off the right edge
inline constexpr Vec2 kTailAt{770, 262};   // the lock of hair on the hair board

// Where the girl's face, dress and shoes are in the scene (the grids' choices fly there, the
// stars burst there): her bones carried through her scale.
Vec2 girlFace();
Vec2 girlBody();
Vec2 girlFeetCentre();

// --- folders of the pictures
inline const std::string kScenes = "scenes/GettingReady";
inline const std::string kDolls = "Armatures/GettingReady";
inline const std::string kDressUp = "scenes/GettingReadyDressUp";

// --- the girl and her clothes. The dresses and shoes share the size and pivot of the doll's
// parts they replace, so a swapped texture stays on the bone; the sleeves are activity 1's.
Doll makeGirl(PictureStore& pics);
LayoutDocument girlLayout(PictureStore& pics, Doll& girl);
LayoutDocument mommyLayout(PictureStore& pics);
// Writes the numbered glasses, dresses, skirts and shoes ("GettingReadyDressUp/...").
void writeDressUp(PictureStore& pics, const Doll& girl);
// The grids' item pictures, six each.
std::vector<assetgen::Image> glassesItems();
std::vector<assetgen::Image> dressItems(const Doll& girl, PictureStore& pics);
std::vector<assetgen::Image> shoesItems(const Doll& girl, PictureStore& pics);
// The girl's own glasses (front view, as she wears them), before any is chosen.
assetgen::Image ownGlassesPicture();

// --- the room and what stands in it
Picture roomPicture(PictureStore& pics);
LayoutNode stepButton(PictureStore& pics, int index);
LayoutNode combNode(PictureStore& pics);
LayoutNode mistNode(PictureStore& pics);  // the scent floating round the girl
LayoutDocument perfumeLayout(PictureStore& pics);
LayoutDocument handIndicatorLayout(PictureStore& pics);

// --- the boards, each with its own timeline
LayoutDocument glassesLayout(PictureStore& pics);
LayoutDocument tailLayout(PictureStore& pics);

// --- the photo's card
LayoutDocument snapShotLayout(PictureStore& pics);

}  // namespace assets::gettingready
