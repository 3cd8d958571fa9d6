// "CompletionEffect.csb": the five completion stars ("Star1" to "Star5"), particle bursts
// spread over the screen, played one a second by the activities.

#include "assets/builders/Layouts.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

TB_RECIPE("shared/completion-effect", 1, [](assetgen::AssetTree& out) {
  LayoutDocument doc;
  doc.root = sceneRoot("CompletionEffect");
  const Vec2 at[5] = {{170, 430}, {790, 430}, {320, 220}, {640, 220}, {480, 500}};
  for (int i = 0; i < 5; ++i) {
    LayoutNode star =
        LayoutNode::particle("Star" + std::to_string(i + 1), "particles/completionStar.plist");
    star.position = at[i];
    doc.root.children.push_back(star);
  }
  writeLayout(out, "scenes/CompletionEffect.csb", doc);
});

}  // namespace
}  // namespace assets
