// The shared hint hands: "HandAni1.csb" (the map's, also activities 2 and 3) and
// "HandAni2.csb" (activities 4, 8, 9 and 10), each with its looping "HandAni".

#include "assets/builders/HintHand.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

TB_RECIPE("shared/hint-hands", 1, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  writeLayout(out, "scenes/HandAni1.csb", hintHand(pics, "HandPointer", handAni1Spec()));
  PictureStore again(out, false);  // same pictures, already written
  writeLayout(out, "scenes/HandAni2.csb", hintHand(again, "HandPointer", handAni2Spec()));
});

}  // namespace
}  // namespace assets
