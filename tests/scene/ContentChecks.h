#pragma once
// What every activity's content test checks beside its stage tables: every control a child
// touches is big enough for a small finger, and every clip the scene plays outside its
// stages (the loops it starts, the clips it plays by number) is on its timeline.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"
#include "framework/controls/Control.h"
#include "framework/controls/ItemGrid.h"

namespace tumbleberry::testing {

// What the scene binds from its layouts (nodes, timelines, particles), each with the name a
// failure gives: every one found.
using Bound = std::vector<std::pair<std::string, const void*>>;
inline void expectAllBound(const Bound& bound) {
  for (const auto& [name, p] : bound) EXPECT_NE(p, nullptr) << name;
}

// Things a finger must be able to touch, each with the name a failure gives.
using Touchables = std::vector<std::pair<std::string, const engine::Node*>>;

// A grid's six items, its two page buttons and its close button, named after the grid.
inline void addGridControls(Touchables& out, const ItemGrid& grid) {
  for (const engine::Node* n : grid.items) {
    out.push_back({grid.name() + " " + (n ? n->getName() : "item"), n});
  }
  out.push_back({grid.name() + " page 1", grid.pageButtons[0]});
  out.push_back({grid.name() + " page 2", grid.pageButtons[1]});
  out.push_back({grid.name() + " close", grid.closeButton});
}

// How a control's size is measured: as the finger meets it (its box in the world, with the
// scale of every node above it: a grid shown smaller than drawn), or as drawn (its own
// content size).
enum class Measure { AsSeen, AsDrawn };

// Each one is there and at least 64 x 64 points.
inline void expectFingerSized(const Touchables& controls, Measure measure) {
  for (const auto& [name, n] : controls) {
    if (!n) {
      ADD_FAILURE() << name << " is missing";
      continue;
    }
    const engine::Size size = measure == Measure::AsSeen ? worldBox(n).size : n->getContentSize();
    EXPECT_GE(size.width, 64) << name;
    EXPECT_GE(size.height, 64) << name;
  }
}

// Clips the scene plays outside its stage tables, each with its timeline.
using ClipUses = std::vector<std::pair<engine::Timeline*, std::string>>;

inline void expectClipsExist(const ClipUses& clips) {
  for (const auto& [timeline, name] : clips) {
    if (!timeline) {
      ADD_FAILURE() << name << " on no timeline";
      continue;
    }
    EXPECT_TRUE(timeline->hasClip(name)) << timeline->getLayoutName() << " " << name;
  }
}

}  // namespace tumbleberry::testing
