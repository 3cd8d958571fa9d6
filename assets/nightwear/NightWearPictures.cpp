// The night wear of the last two activities, written once for both: six night dresses, six
// night caps and the plain nightie (assets/builders/NightWear.h draws them).

#include "assets/builders/NightWear.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

TB_RECIPE("nightwear/pictures", 1, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  writeNightWear(pics);
});

}  // namespace
}  // namespace assets
