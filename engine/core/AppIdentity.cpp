/*
 * Keeps one process-wide pair of names, which the setter replaces as a whole; until then both
 * lookups work from the defaults below.
 */
#include "engine/core/AppIdentity.h"

#include <cstdlib>

namespace engine {

namespace {
struct Identity {
  std::string folder = "engine-app";
  std::string prefix = "ENGINE_APP";
};
Identity& identity() {
  static Identity id;
  return id;
}
}  // namespace

void setAppIdentity(std::string folderName, std::string environmentPrefix) {
  identity() = {std::move(folderName), std::move(environmentPrefix)};
}

// The reference points into the shared object, so a later setAppIdentity changes the text behind
// it.
const std::string& appFolderName() {
  return identity().folder;
}

std::optional<std::string> appEnvironment(std::string_view suffix) {
  const std::string name = identity().prefix + "_" + std::string(suffix);
  const char* v = std::getenv(name.c_str());
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

}  // namespace engine
