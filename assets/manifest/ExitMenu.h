#pragma once
// The exit dialog's two layouts: every name and place the dialog (promo/exitMenu), its recipe
// (assets/exitmenu) and its tests share, so they cannot drift apart.

#include "engine/core/Geometry.h"

namespace assets::manifest::exitmenu {

namespace file {
// "yes" and "no" only: no exit sheet on disk, or the exit feed did not answer.
inline constexpr const char* builtIn = "exitMenu.csb";
// With "rateus" and two of the maker's apps from the exit sheet.
inline constexpr const char* withApps = "exitMenuLand.csb";
}  // namespace file

namespace node {
// The root's child that comes in and goes out; the buttons are its children and are
// hit-tested in its space.
inline constexpr const char* panel = "text";
inline constexpr const char* yes = "yes";
inline constexpr const char* no = "no";
// exitMenuLand.csb only.
inline constexpr const char* rate = "rateus";
inline constexpr const char* icons[2] = {"exitAd_0", "exitAd_1"};
// exitMenu.csb only: the question, which the dialog lifts by questionLift.
inline constexpr const char* question = "Sprite_1";
// Both: the veil over the host while the dialog is in.
inline constexpr const char* veil = "veil";
}  // namespace node

// The same nodes as paths below the root (for the asset tests).
namespace path {
inline constexpr const char* yes = "text/yes";
inline constexpr const char* no = "text/no";
inline constexpr const char* rate = "text/rateus";
inline constexpr const char* icons[2] = {"text/exitAd_0", "text/exitAd_1"};
inline constexpr const char* question = "text/Sprite_1";
}  // namespace path

namespace clip {
inline constexpr const char* in = "exitIn";    // the panel comes down to the middle
inline constexpr const char* out = "exitOut";  // it goes back up, out of view
}  // namespace clip

namespace place {
// The panel's centre out of view (frame 0, and after "exitOut"): above the screen, so that no
// touch maps onto its buttons, which are hit-tested whether the dialog is in or not.
inline constexpr engine::Vec2 panelOut = {480, 1020};
inline constexpr engine::Vec2 panelIn = {480, 350};
// The built-in dialog moves its question this many points up.
inline constexpr float questionLift = 80;
}  // namespace place

}  // namespace assets::manifest::exitmenu
