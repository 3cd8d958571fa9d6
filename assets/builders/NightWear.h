#pragma once
// The heroine's night wear (assets/manifest/NightWear.h): six night dresses and six night
// caps drawn to fit her paper doll, the plain nightie she starts the evening in, and the
// grids' item pictures. A doll made ready for the night with dressForTheNight wears the
// nightie over her bodice bone with the skirt hidden, and carries a hidden "cap" part on her
// hair bone; a scene then only swaps their textures for the numbered ones.
//
// A dress is drawn around the bodice's bone (the waist), reaching from the shoulders to
// below the knees; a cap around the hair bone (the middle of the head), sitting on the hair
// and leaving the eyes free. The six of each share one canvas, so a swap stays in place.

#include <string>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"

namespace assets {

// The heroine at bedtime: white puffed sleeves that go with every night dress, bare legs and
// soft pink slippers.
DollStyle nightGirlStyle();

// n = 1 to 6 (dressed with the manifest's numbered textures); the plain nightie is its own.
assetgen::Image nightDressPicture(int n);
assetgen::Image plainNightiePicture();
assetgen::Image nightCapPicture(int n);
// The pictures' anchors (their bone's place on them), as fractions.
Vec2 nightDressAnchor();
Vec2 nightCapAnchor();

// Writes the twelve numbered pictures and the plain nightie (once, for both activities).
void writeNightWear(PictureStore& pics);

// Makes a heroine doll ready for the night: the nightie on the bodice bone, the skirt hidden,
// and a hidden "cap" part (showing cap 1) on the hair bone, above the fringe. Refers to the
// pictures writeNightWear makes; writes none itself.
void dressForTheNight(Doll& girl);

// A scene and the folder of the doll in it that wears the night wear ("Armatures/WakeUp/Girl/").
struct NightWearer {
  std::string scene, doll;
};
// The scene that wears what the other chose picks the dress and cap by number: declares them
// shown there, and each doll's pictures (drawn between dress and cap) shown in the other
// scene too, so that they lie on one page the two share and a frame draws each girl in one go.
void shareNightWear(assetgen::AssetTree& out, const NightWearer& chooser,
                    const NightWearer& wearer);

// The grids' items (at most 128 points square): a dress laid flat, a cap.
assetgen::Image nightDressItem(int n);
assetgen::Image nightCapItem(int n);

}  // namespace assets
