/*
 * Runs a grid of six items on two pages. Binding looks up the nodes and must come first, arming
 * sets the flags, and a touch is converted into the grid's space once, then tested against close,
 * the page buttons and the items in turn. These tests share flags that the reactions themselves
 * change, so an early reaction decides what the later tests of the same touch can find.
 */
#include "framework/controls/ItemGrid.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/Music.h"

namespace tumbleberry {

namespace {
constexpr const char* kSelectionSound = "sounds/selection.mp3";

engine::Node* child(engine::Node* parent, const std::string& name, bool& ok) {
  engine::Node* n = parent->getChildByName(name);
  if (!n) {
    // The search goes on after a missing node, so one bind logs all the gaps; the null entry left
    // behind is skipped by the hit tests.
    engine::log::assetError(parent->getName() + "/" + name, "grid control missing");
    ok = false;
  }
  return n;
}
}  // namespace

bool ItemGrid::bind(engine::Node* g, const std::string& itemStem, Music* sound) {
  grid = g;
  sound_ = sound;
  if (!grid) return false;
  bool ok = true;
  pageButtons = {child(grid, "gridbtn1", ok), child(grid, "gridbtn2", ok)};
  closeButton = child(grid, "crossbtn", ok);
  for (int i = 0; i < kItems; ++i) items[i] = child(grid, itemStem + std::to_string(i), ok);
  return ok;
}

void ItemGrid::activate() {
  // Sets flags only: visibility is untouched, and an item must be both active and visible to be
  // chosen.
  for (int i = 0; i < kItems; ++i) itemActive[i] = i < kPerPage;
  pageActive = {true, true};
  closeActive = true;
}

void ItemGrid::setItemsActive(bool active) {
  itemActive.fill(active);
}

bool ItemGrid::hits(engine::Node* control, engine::Vec2 gridPoint) const {
  return control && control->getBoundingBox().containsPoint(gridPoint);
}

void ItemGrid::showPage(int page) {
  for (int i = 0; i < kItems; ++i) {
    // Integer division gives the page: items 0 to 2 yield 0, items 3 to 5 yield 1.
    const bool on = (i / kPerPage) == page;
    itemActive[i] = on;
    if (items[i]) items[i]->setVisible(on);
  }
}

void ItemGrid::setArmed(bool on) {
  if (on) {
    activate();
    return;
  }
  setItemsActive(false);
  pageActive = {false, false};
  closeActive = false;
}

bool ItemGrid::touch(engine::Vec2 worldPoint, const std::function<void()>& close,
                     const std::function<void(int)>& choose) {
  if (!grid) return false;
  bool reacted = false;
  const engine::Vec2 p = grid->convertToNodeSpace(worldPoint);
  if (closeActive && hits(closeButton, p)) {
    reacted = true;
    trace("close");
    sound_->playEffect(kSelectionSound, false);
    // Cleared before the call-back, so the rest of this touch finds nothing active unless the
    // call-back arms the grid again.
    setItemsActive(false);
    pageActive = {false, false};
    closeActive = false;
    if (close) close();
  }
  // Page button 1 turns to the second page (items 4 to 6), page button 2 back to the first.
  for (int b = 0; b < 2; ++b) {
    if (pageActive[b] && hits(pageButtons[b], p)) {
      reacted = true;
      trace("page", b);
      sound_->playEffect(kSelectionSound, false);
      showPage(b == 0 ? 1 : 0);
    }
  }
  for (int i = 0; i < kItems; ++i) {
    if (itemActive[i] && items[i] && items[i]->isVisible() && hits(items[i], p)) {
      reacted = true;
      trace("choose", i);
      if (itemSound) sound_->playEffect(kSelectionSound, false);
      // Blocks a second choice until the items are made active again, by the call-back or by
      // turning a page; the page buttons and close keep their flags.
      setItemsActive(false);
      if (choose) choose(i);
      break;
    }
  }
  return reacted;
}

}  // namespace tumbleberry
