/*
 * Feeds an atlas page to its GL texture strip by strip, with decoding kept a little ahead of the
 * upload. The constructor starts the first decodes; uploadReady sends finished strips and refills
 * the decodes, while uploadRest waits for what is left. A strip's uploaded flag decides whether it
 * still needs work, and uploaded_ counts those that went up.
 */
#include "engine/render/PageStrips.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/PictureDecoder.h"

namespace engine {

namespace {
// Strips decoded or decoding ahead of the upload, per page: two of about 2 MiB each keep
// two threads busy and little waiting in memory.
constexpr size_t kAhead = 2;
}  // namespace

PageStrips::PageStrips(const std::string& root, const AtlasPage& page) : width_(page.width) {
  for (int k = 0; k < stripCount(page); ++k) {
    const int first = k * page.stripHeight;
    Strip& s = strips_.emplace_back();
    s.file = root + stripFile(page, k);
    s.firstRow = first;
    // The last strip takes what remains: a page 1000 high with strips of 512 gives rows 512 and
    // 488.
    s.rows = std::min(page.stripHeight, page.height - first);
  }
  startAhead(kAhead);
}

PageStrips::~PageStrips() = default;

void PageStrips::startAhead(size_t count) {
  size_t waiting = 0;
  for (Strip& s : strips_) {
    if (s.uploaded) continue;
    // Strips already decoding count too, so repeated calls never queue more than the limit.
    if (waiting++ >= count) break;
    if (!s.decode) s.decode = decodeInBackground(s.file, false);
  }
}

bool PageStrips::hasReady() const {
  for (const Strip& s : strips_) {
    if (!s.uploaded && s.decode && s.decode->isDone()) return true;
  }
  return false;
}

bool PageStrips::send(Strip& strip, std::string& error) {
  Image image;
  const bool ok = strip.decode->take(image, error);
  // A job gives its pixels once, so it is dropped even on failure; startAhead can then queue the
  // file again.
  strip.decode.reset();
  if (ok && (image.width != width_ || image.height != strip.rows)) {
    error = strip.file + ": its size changed";
    return false;
  }
  if (!ok) {
    error = strip.file + ": " + error;
    return false;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, strip.firstRow, width_, strip.rows, GL_RGBA,
                  GL_UNSIGNED_BYTE, image.rgba.data());
  strip.uploaded = true;
  ++uploaded_;
  return true;
}

size_t PageStrips::uploadReady(size_t budgetBytes, bool& ok, std::string& error) {
  ok = true;
  size_t sent = 0;
  for (Strip& s : strips_) {
    if (sent >= budgetBytes) break;
    if (s.uploaded || !s.decode || !s.decode->isDone()) continue;
    if (!send(s, error)) {
      ok = false;
      return sent;
    }
    sent += static_cast<size_t>(width_) * s.rows * 4;
  }
  startAhead(kAhead);
  return sent;
}

bool PageStrips::uploadRest(std::string& error) {
  // Gives each unsent strip a job, which send dereferences unchecked.
  startAhead(strips_.size());
  for (Strip& s : strips_) {
    if (!s.uploaded && !send(s, error)) return false;
  }
  return true;
}

void PageStrips::restart() {
  for (Strip& s : strips_) s.uploaded = false;
  uploaded_ = 0;
  startAhead(kAhead);
}

}  // namespace engine
