#pragma once
// Replacing a file so that a crash, a kill or a power cut at any moment leaves either the old
// file or the new one, never a mix: the data goes to a temporary file in the same folder,
// is synced, renamed over the old file, and the folder is synced so the rename itself lasts.

#include <string>
#include <string_view>

namespace engine {

struct FileWriteResult {
  bool ok = false;
  // What failed and why ("cannot write the temporary file: No space left on device").
  std::string error;
};

FileWriteResult writeFileAtomically(const std::string& path, std::string_view data);

// The prefix of the temporary files next to `path`; one left over from a killed process
// can be removed when the file is next opened.
std::string temporaryFilePrefix(const std::string& path);

}  // namespace engine
