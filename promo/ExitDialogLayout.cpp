/*
 * Loads the two exit dialogs from their layout files and shows quarters of one shared picture on
 * the app icons. Both loaders place the layout through loadExitLayout, then look up the named
 * nodes under the panel and return them in a plain struct. setExitSheet has to succeed on an icon
 * before showExitRow can switch its row, since it sets both the texture and the scale that every
 * row relies on.
 */
#include "promo/ExitDialogLayout.h"

#include "assets/manifest/ExitMenu.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace tumbleberry {

using namespace engine;

namespace m = assets::manifest::exitmenu;

namespace {
constexpr float kGlobalZ = 20;

Node* childOf(Node* parent, const char* name, const char* file) {
  Node* n = parent ? parent->getChildByName(name) : nullptr;
  // A null parent is reported like a missing child. If the panel is absent, each look-up below it
  // logs its own error and gives null instead of crashing.
  if (!n) {
    log::assetError(std::string(file) + ":" + (parent ? parent->getName() : "") + "/" + name,
                    "node missing");
  }
  return n;
}
}  // namespace

ExitLayout loadExitLayout(const char* file) {
  ExitLayout layout;
  layout.root = loadLayout(file);
  if (!layout.root) return layout;
  layout.root->setPosition(480, 320);
  layout.root->setAnchorPoint({0.5f, 0.5f});
  layout.root->setGlobalZOrder(kGlobalZ);
  layout.timeline = loadTimeline(file);
  layout.root->runAction(layout.timeline);
  layout.timeline->gotoFrameAndPause(0);
  return layout;
}

ExitDialogNodes loadBuiltInExitDialog() {
  const ExitLayout layout = loadExitLayout(m::file::builtIn);
  if (!layout.root) return {};
  ExitDialogNodes d{.root = layout.root, .timeline = layout.timeline};
  d.panel = childOf(d.root, m::node::panel, m::file::builtIn);
  if (Node* question = childOf(d.panel, m::node::question, m::file::builtIn)) {
    question->setPosition(question->getPosition() + Vec2{0, m::place::questionLift});
  }
  d.yes = childOf(d.panel, m::node::yes, m::file::builtIn);
  d.no = childOf(d.panel, m::node::no, m::file::builtIn);
  return d;
}

ExitDialogNodes loadExitDialogWithApps(const std::string& sheetPath) {
  const ExitLayout layout = loadExitLayout(m::file::withApps);
  if (!layout.root) return {};
  ExitDialogNodes d{.root = layout.root, .timeline = layout.timeline};
  d.panel = childOf(d.root, m::node::panel, m::file::withApps);
  d.icon0 = childOf(d.panel, m::node::icons[0], m::file::withApps);
  d.icon1 = childOf(d.panel, m::node::icons[1], m::file::withApps);
  // A missing icon, or a node that is not a Sprite, becomes null in the cast and is refused by
  // setExitSheet, so it ends in the same fallback as a bad picture.
  if (!setExitSheet(dynamic_cast<Sprite*>(d.icon0), sheetPath) ||
      !setExitSheet(dynamic_cast<Sprite*>(d.icon1), sheetPath)) {
    log::warning("the exit sheet \"" + sheetPath +
                 "\" cannot be shown; the plain exit dialog it is");
    return {};
  }
  d.rate = childOf(d.panel, m::node::rate, m::file::withApps);
  d.yes = childOf(d.panel, m::node::yes, m::file::withApps);
  d.no = childOf(d.panel, m::node::no, m::file::withApps);
  return d;
}

Rect exitSheetRect(Size sheet, int row, int icon) {
  // On a 400 x 400 sheet, row 1 and icon 0 give the 200 x 200 square at x 0, y 200, which belongs
  // to the app at exitAppIndex 2.
  const Size quarter{sheet.width / 2, sheet.height / 2};
  return {static_cast<float>(icon) * quarter.width, static_cast<float>(row) * quarter.height,
          quarter.width, quarter.height};
}

bool setExitSheet(Sprite* icon, const std::string& path) {
  if (!icon) return false;
  Texture* sheet = TextureCache::instance().addImage(path);  // an asset error if it fails
  if (!sheet) return false;
  if (sheet->width() < 2 || sheet->height() < 2) {
    log::assetError(path, "too small to hold four icons");
    return false;
  }
  // The box the layout gives the icon on screen, kept for any sheet size.
  const Size box{icon->getContentSize().width * icon->getScaleX(),
                 icon->getContentSize().height * icon->getScaleY()};
  // The box above has to be measured before the texture and its rectangle change, because the new
  // scale is worked out from the old size on screen.
  const Rect first = exitSheetRect(sheet->getContentSize(), 0, 0);
  icon->setTexture(sheet);
  icon->setTextureRect(first);
  // An icon 100 wide at scale 1.5 fills 150; with a quarter 200 wide the new scale is 0.75, which
  // fills 150 again.
  icon->setScaleX(box.width / first.size.width);
  icon->setScaleY(box.height / first.size.height);
  return true;
}

// The scale needs no change here, since all quarters of a sheet have the same size.
void showExitRow(Sprite* icon, int row, int iconIndex) {
  if (!icon || !icon->getTexture()) return;
  icon->setTextureRect(exitSheetRect(icon->getTexture()->getContentSize(), row, iconIndex));
}

}  // namespace tumbleberry
