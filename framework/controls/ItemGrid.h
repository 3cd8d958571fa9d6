#pragma once
// The item grid of the dressing activities: six items shown three at a time on two pages,
// two page buttons ("gridbtn1", "gridbtn2") and a close button ("crossbtn"). Every control is
// hit-tested in the grid's own space and only while its flag is set. The grid plays the
// selection sound and keeps the flags; the activity supplies what an item choice and the
// closing do (onItem, onClose). Arming it is the grid's arrival: the first page's items, both
// page buttons and close react.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "framework/controls/Control.h"

namespace engine {
class Node;
}

namespace tumbleberry {

class Music;

class ItemGrid : public Control {
 public:
  explicit ItemGrid(std::string name = "grid") : Control(std::move(name)) {}

  static constexpr int kItems = 6;
  static constexpr int kPerPage = 3;

  // Finds the controls under `grid`: items are `itemStem` followed by 0 to 5. False (with an
  // asset error logged) if one is missing.
  bool bind(engine::Node* grid, const std::string& itemStem, Music* sound);

  // The grid has arrived: the first page's items, both page buttons and close are active.
  void activate();
  void setItemsActive(bool active);

  // Tests, in order, close, the two page buttons and the items (at most one item) at this
  // world point. onClose runs after the flags are cleared; onItem gets the index 0 to 5.
  // True when something reacted.
  bool touch(engine::Vec2 worldPoint, const std::function<void()>& onClose,
             const std::function<void(int)>& onItem);

  Began began(const TouchPoint& p) override {
    return touch(p.world, onClose, onItem) ? Began::Reacted : Began::Passed;
  }
  void setArmed(bool on) override;

  std::function<void()> onClose;
  std::function<void(int)> onItem;
  // The selection sound on choosing an item; off where the activity's choice has its own.
  bool itemSound = true;

  engine::Node* grid = nullptr;
  std::array<engine::Node*, 2> pageButtons{};
  engine::Node* closeButton = nullptr;
  std::array<engine::Node*, kItems> items{};

  std::array<bool, 2> pageActive{};
  bool closeActive = false;
  std::array<bool, kItems> itemActive{};

 private:
  void showPage(int page);  // 0: items 1 to 3, 1: items 4 to 6
  bool hits(engine::Node* control, engine::Vec2 gridPoint) const;
  Music* sound_ = nullptr;
};

}  // namespace tumbleberry
