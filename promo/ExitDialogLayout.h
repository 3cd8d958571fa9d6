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

// The nodes of a dialog loaded in place, for its owner to keep. A node the file lacks is null
// (an asset error each); the buttons' boxes are in the panel's space.
struct ExitDialogNodes {
  engine::Node* root = nullptr;  // null: the dialog cannot be shown (logged)
  engine::Timeline* timeline = nullptr;
  engine::Node* panel = nullptr;
  engine::Node* yes = nullptr;
  engine::Node* no = nullptr;
  engine::Node* rate = nullptr;  // the dialogs with the apps only
  engine::Node* icon0 = nullptr;
  engine::Node* icon1 = nullptr;
};

// The built-in dialog (quit? yes / no), its question lifted clear of the buttons.
ExitDialogNodes loadBuiltInExitDialog();
// The dialog with the apps, both icons showing the exit sheet at `sheetPath` (row 0). Root
// null when the layout is bad or the sheet cannot be shown: icons that show nothing must not
// link anywhere.
ExitDialogNodes loadExitDialogWithApps(const std::string& sheetPath);

// Hands a loaded dialog to its owner (exitMenu or the promotion panel's copy), whose members
// carry the dialog's names, and adds its root to the owner at z-order 0.
template <class Owner>
void keepExitDialog(Owner& owner, const ExitDialogNodes& dialog) {
  owner.exitRoot = dialog.root;
  owner.exitTimeline = dialog.timeline;
  owner.addChild(dialog.root, 0);
  owner.exitPanel = dialog.panel;
  owner.exitYesButton = dialog.yes;
  owner.exitNoButton = dialog.no;
  owner.exitRateButton = dialog.rate;
  owner.exitIcon0 = dialog.icon0;
  owner.exitIcon1 = dialog.icon1;
}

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
