#pragma once
// The main menu's promotion panel, "mainAd.csb": every name, clip, frame and place that the
// panel (promo/mainAd), its recipe (assets/mainad) and its tests share, so they cannot drift
// apart. The panel's exit dialog is the exit dialog's own layouts (ExitMenu.h).

#include "engine/core/Geometry.h"

namespace assets::manifest::mainad {

namespace file {
inline constexpr const char* layout = "mainAd.csb";
}  // namespace file

namespace node {
// The full-screen promotion (its picture is the downloaded one) and its close button.
inline constexpr const char* promotion = "ad";
inline constexpr const char* promotionClose = "cross";
// The new-apps sheet: one 150 x 150 tile of the downloaded sheet, under a frame.
inline constexpr const char* newApps = "newImg";
inline constexpr const char* newAppsFrame = "newAppImages";
inline constexpr const char* privacy = "privacyBtn";
// The privacy pane and its buttons; the buttons are hit-tested in the pane's space against
// the touch on the screen, so the pane rests in with its space the screen's.
inline constexpr const char* pane = "modal";
inline constexpr const char* paneClose = "cross";
inline constexpr const char* paneLink = "link";
inline constexpr const char* paneOk = "btnOk";
inline constexpr const char* paneText = "note";  // the note itself, a picture
}  // namespace node

// The same nodes as paths below the root (for the scripts and the asset tests).
namespace path {
inline constexpr const char* promotionClose = "ad/cross";
inline constexpr const char* newAppsFrame = "newImg/newAppImages";
inline constexpr const char* paneClose = "modal/cross";
inline constexpr const char* paneLink = "modal/link";
inline constexpr const char* paneOk = "modal/btnOk";
inline constexpr const char* paneText = "modal/note";
}  // namespace path

// Two pieces move on their own: the promotion's clips and the pane's key separate tracks
// (and no clip holds frame 0, the rest pose of both), so a timeline for each can play at
// once without one stopping or moving the other.
namespace clip {
inline constexpr const char* promotionIn = "adIncoming";
inline constexpr const char* promotionOut = "adOutGoing";
inline constexpr const char* paneIn = "policyInComing";
inline constexpr const char* paneOut = "policyOutGoing";
}  // namespace clip

namespace frame {
inline constexpr int rest = 0;  // everything out of view
inline constexpr int promotionInFirst = 1, promotionInLast = 21;
inline constexpr int promotionOutFirst = 30, promotionOutLast = 48;
inline constexpr int paneInFirst = 60, paneInLast = 84;
inline constexpr int paneOutFirst = 90, paneOutLast = 108;
}  // namespace frame

namespace place {
// The promotion in view fills the screen; out, it is hidden with opacity 0 a little below.
inline constexpr engine::Vec2 promotionIn = {480, 320};
inline constexpr engine::Vec2 promotionOut = {480, 200};
// The pane in view lies exactly over the screen (its space is the screen's); out, below it.
inline constexpr engine::Vec2 paneIn = {480, 320};
inline constexpr engine::Vec2 paneOut = {480, -340};
// The new-apps sheet and its frame (in the sheet's space), and the privacy button.
inline constexpr engine::Vec2 newApps = {878, 386};
inline constexpr float newAppsScale = 0.8f;
inline constexpr engine::Vec2 newAppsFrame = {75.9f, 85.76f};
inline constexpr engine::Vec2 privacy = {868, 44};
// The panel moves the pane's link this many points right at set-up; the recipe draws it that
// much to the left.
inline constexpr float linkNudge = 6;
}  // namespace place

// The new-apps sheet: four tiles of this side, two by two, read from the top left.
inline constexpr int kTileSide = 150;

}  // namespace assets::manifest::mainad
