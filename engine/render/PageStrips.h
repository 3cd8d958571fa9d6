#pragma once
// The pixels of an atlas page on their way to GL. A page is stored as strip files
// (engine/render/AtlasIndex.h); a few strips ahead of what went up are decoded on the worker
// threads (engine/render/PictureDecoder.h), and decoded strips are sent into the page's GL
// texture as they come, within a budget a frame. So a page's decoding is spread over threads,
// its upload over frames, and no more than a few strips wait in memory beside the texture.
// Main thread only, with the page's GL texture bound.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/AtlasIndex.h"

namespace engine {

class DecodeJob;

class PageStrips {
 public:
  // `root`: the asset root the page's name is under.
  PageStrips(const std::string& root, const AtlasPage& page);
  ~PageStrips();

  // A decoded strip waits to go up.
  bool hasReady() const;
  bool allUploaded() const { return uploaded_ == static_cast<int>(strips_.size()); }
  // Sends decoded strips into the bound texture until about `budgetBytes` went up (one strip
  // at least when one is ready) and starts the next decodes. Returns the bytes sent; false
  // in `ok` with `error` set when a strip cannot be read.
  size_t uploadReady(size_t budgetBytes, bool& ok, std::string& error);
  // Sends every strip left, decoding on all threads and waiting for them.
  bool uploadRest(std::string& error);
  // Everything again, for a new GL texture (a new context).
  void restart();

 private:
  struct Strip {
    std::string file;
    int firstRow = 0;
    int rows = 0;
    std::shared_ptr<DecodeJob> decode;
    bool uploaded = false;
  };
  void startAhead(size_t count);
  bool send(Strip& strip, std::string& error);

  int width_ = 0;
  std::vector<Strip> strips_;
  int uploaded_ = 0;
};

}  // namespace engine
