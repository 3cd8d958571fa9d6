#pragma once
// Who the engine runs for: the folder name of the application's data and the prefix of its
// environment variables. The engine knows no game; the application says this first thing.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// folderName: the writable folder under the platform's data folder ("$XDG_DATA_HOME/NAME").
// environmentPrefix: variables PREFIX_DATA_DIR and PREFIX_URL_OPENER override the defaults.
void setAppIdentity(std::string folderName, std::string environmentPrefix);
const std::string& appFolderName();
// The value of PREFIX_suffix, if set and not empty.
std::optional<std::string> appEnvironment(std::string_view suffix);

}  // namespace engine
