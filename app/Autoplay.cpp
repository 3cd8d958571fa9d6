/*
 * Reads a plain text list of script names and hands back their paths in list order.
 */
#include "app/Autoplay.h"

#include <cstdlib>
#include <fstream>

namespace tumbleberry {

std::string scriptsFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TUMBLEBERRY_SCRIPTS"); env && *env) return env;
  return TB_SCRIPTS_DIR;
}

std::vector<std::string> autoplayScripts(std::string* error) {
  const std::string listPath = scriptsFolder() + "/autoplay.list";
  std::ifstream in(listPath);
  if (!in) {
    if (error) *error = "cannot read " + listPath;
    return {};
  }
  std::vector<std::string> files;
  std::string line;
  // The cap counts accepted names, so blank and comment lines don't use it up.
  while (std::getline(in, line) && files.size() < 1000) {
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
      line.pop_back();
    }
    if (line.empty()) continue;
    // Entries must sit directly in the folder; others are skipped without an error.
    if (line.find('/') != std::string::npos || line.find("..") != std::string::npos) continue;
    files.push_back(scriptsFolder() + "/" + line);
  }
  if (files.empty() && error) *error = listPath + " lists no script";
  return files;
}

}  // namespace tumbleberry
