#include "promo/ExitDialogLayout.h"

#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr float kGlobalZ = 20;
}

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

Rect exitSheetRect(Size sheet, int row, int icon) {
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
  const Rect first = exitSheetRect(sheet->getContentSize(), 0, 0);
  icon->setTexture(sheet);
  icon->setTextureRect(first);
  icon->setScaleX(box.width / first.size.width);
  icon->setScaleY(box.height / first.size.height);
  return true;
}

void showExitRow(Sprite* icon, int row, int iconIndex) {
  if (!icon || !icon->getTexture()) return;
  icon->setTextureRect(exitSheetRect(icon->getTexture()->getContentSize(), row, iconIndex));
}

}  // namespace tumbleberry
