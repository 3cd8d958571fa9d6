#pragma once
// The built-in scripts that --autoplay plays in order: launch, main menu, map, and every
// activity that exists, each starting where the previous one left the game.

#include <string>
#include <vector>

namespace tumbleberry {

// The scripts folder: $TUMBLEBERRY_SCRIPTS, else the one the build knows.
std::string scriptsFolder();
// File names listed in the folder's "autoplay.list" (one per line, # comments), or empty
// with `error` set.
std::vector<std::string> autoplayScripts(std::string* error);

}  // namespace tumbleberry
