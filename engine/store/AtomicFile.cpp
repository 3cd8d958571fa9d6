/*
 * Replaces a file's content by way of a temporary file and reports the first step that failed. The
 * rename is reached only after write, fsync and close have all succeeded, so until then the target
 * is untouched. Error texts are read from errno, so failure() has to run before another call
 * changes it.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

std::string errnoText() {
  return std::strerror(errno);
}

bool writeAll(int fd, std::string_view data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    // A write may take only part: with 10 bytes left and 4 taken, p moves on by 4 and 6 remain.
    // EINTR means nothing was written, so the same span is tried again.
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

FileWriteResult failure(std::string what) {
  return {false, std::move(what) + ": " + errnoText()};
}

std::string folderOf(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

}  // namespace

std::string temporaryFilePrefix(const std::string& path) {
  return path + ".tmp-";
}

FileWriteResult writeFileAtomically(const std::string& path, std::string_view data) {
  std::string name = temporaryFilePrefix(path) + "XXXXXX";
  // mkostemp replaces the six X's in place, so it needs a writable, NUL-terminated buffer.
  std::vector<char> tmpl(name.begin(), name.end());
  tmpl.push_back('\0');
  const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return failure("cannot create a temporary file next to " + path);
  const std::string tmp(tmpl.data());

  FileWriteResult result{true, {}};
  if (!writeAll(fd, data)) {
    result = failure("cannot write " + tmp);
  } else if (::fsync(fd) != 0) {
    result = failure("cannot sync " + tmp);
  }
  // Closed whether or not the write succeeded, but an earlier error is kept.
  if (::close(fd) != 0 && result.ok) result = failure("cannot close " + tmp);
  if (result.ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
    result = failure("cannot rename " + tmp + " to " + path);
  }
  if (!result.ok) {
    ::unlink(tmp.c_str());
    return result;
  }
  // Without this the rename may not survive a power cut; the data itself is safe either way.
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return result;
}

}  // namespace engine
