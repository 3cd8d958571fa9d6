#pragma once
// The exit dialog's two layout files as the dialogs use them (the activities', the map's and
// the photo scene's exitMenu, and the copy the main menu's promotion panel carries): loading
// one in place, and showing one row of the exit sheet on the two app icons.
//
// The exit sheet (Promotion's "exitImage.png") holds four icons in two rows, read from the
// top left: id0 and id1 on top, id2 and id3 below; 400 x 400 from the sample server.

#include <cstddef>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
class Timeline;
}  // namespace engine

namespace tumbleberry {

struct ExitLayout {
  engine::Node* root = nullptr;  // null: the file is missing or bad (an asset error)
  engine::Timeline* timeline = nullptr;
};

// The layout's root at the screen's centre, anchored in its middle, at global z-order 20,
// with its timeline run on it and paused at frame 0 (the panel out of view). The caller adds
// the root (at z-order 0).
ExitLayout loadExitLayout(const char* file);

// Where icon `icon` (0 or 1) of row `row` (0 or 1) lies on a sheet of `sheet` pixels.
engine::Rect exitSheetRect(engine::Size sheet, int row, int icon);
// The place in the exit feed's ids of the app shown by icon `icon` in row `row`.
inline size_t exitAppIndex(int row, int icon) {
  return static_cast<size_t>(row * 2 + icon);
}

// Gives `icon` the sheet at `path` as its picture, keeping the icon's size on screen whatever
// the sheet's size. False (the icon unchanged) when the picture does not load or cannot hold
// four icons.
bool setExitSheet(engine::Sprite* icon, const std::string& path);
// Shows on `icon` (its sheet already set) its quarter of row `row`.
void showExitRow(engine::Sprite* icon, int row, int iconIndex);

}  // namespace tumbleberry
