#pragma once
// Which pictures share atlas pages, and in what order they lie on them.
//
// A scene's pictures go together: "scenes/<Scene>/..." with "Armatures/<Scene>/...". A layout
// belongs to the scene folder most of its pictures come from, and a scene is a folder some
// layout belongs to. Another folder below "scenes/" or "Armatures/" (a character, an
// activity's dress-up items) joins the one scene whose layouts show it (the main menu's
// children), or stays a group of its own when several scenes or none do. A scene's picture
// that layouts of other scenes show too (a prop one activity borrows from another) goes to a
// group of those scenes, "<Scene>+<Scene>", so that no scene keeps another's pages alive for a
// few pictures. Every other folder ("misc", "particles", ...) is a group of its own: those
// pictures are shared by every scene. Pictures a scene picks by code from another scene's
// folder cannot be seen in its layouts: the recipe declares them (`alsoShown`, a path prefix
// and a scene), and they count as shown in that scene; so do the pictures a recipe declares
// for being drawn between such picks, which then lie on the picks' pages.
//
// Within a group pictures keep the order the layouts draw them in (the layout that shows the
// most of them first, then the others by name), so that a frame drawing a scene meets each page
// once rather than switching back and forth; the pictures no layout names (the numbered
// pictures scenes pick by code) follow in the order of their names, numbers counted as numbers.

#include <string>
#include <utility>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace assetgen {

struct PictureGroup {
  std::string name;                   // used in page file names, e.g. "FirstSchool"
  std::vector<std::string> pictures;  // root-relative paths, in packing order
};

using NamedLayout = std::pair<std::string, engine::LayoutDocument>;

// Groups sorted by name; every picture lands in exactly one. A declaration of `alsoShown` that
// names no picture is a RecipeError.
using AlsoShown = std::pair<std::string, std::string>;  // (path prefix, scene)
std::vector<PictureGroup> groupPictures(const std::vector<std::string>& pictures,
                                        const std::vector<NamedLayout>& layouts,
                                        const std::vector<AlsoShown>& alsoShown = {});

// "a/2.png" before "a/10.png": runs of digits compare as numbers.
bool naturalLess(const std::string& a, const std::string& b);

}  // namespace assetgen
