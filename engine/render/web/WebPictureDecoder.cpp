// Decoding pictures in a web page built without threads (docs/web.md): the jobs queue on the
// main thread and are decoded between frames, a few milliseconds' worth at the start of
// each frame, in the order asked for; a job taken before its turn is decoded there and then,
// as a worker that has not started it would leave it. Behind the same DecodeJob and
// decodeInBackground as the desktop's worker threads (PictureDecoder.cpp).
#include <emscripten.h>

#include <deque>

#include "engine/core/Director.h"
#include "engine/render/PictureDecoder.h"

namespace engine {

namespace {

// Per frame, the decoding stops once this much time has gone into it.
constexpr double kBudgetMs = 6;

std::deque<std::shared_ptr<DecodeJob>>& queue() {
  static std::deque<std::shared_ptr<DecodeJob>> jobs;
  return jobs;
}
bool gPosted = false;

void decodeSome();

void postDecoding() {
  if (gPosted || queue().empty()) return;
  if (Director* d = Director::tryInstance()) {
    gPosted = true;
    d->taskQueue().post(decodeSome);
  }
}

void decodeSome() {
  gPosted = false;
  const double end = emscripten_get_now() + kBudgetMs;
  while (!queue().empty() && emscripten_get_now() < end) {
    std::shared_ptr<DecodeJob> job = std::move(queue().front());
    queue().pop_front();
    if (job.use_count() > 1) job->run();  // nobody wants it any more: dropped
  }
  postDecoding();
}

}  // namespace

bool DecodeJob::isDone() const {
  return done_;
}

bool DecodeJob::take(Image& out, std::string& error) {
  run();
  out = std::move(image_);
  error = std::move(error_);
  const bool ok = ok_;
  ok_ = false;
  if (ok) return true;
  if (error.empty()) error = "already taken";
  return false;
}

void DecodeJob::run() {
  if (started_) return;
  started_ = true;
  ok_ = readPng(path_, image_, error_);
  if (ok_ && premultiply_) premultiplyAlpha(image_.rgba);
  done_ = true;
}

std::shared_ptr<DecodeJob> decodeInBackground(std::string path, bool premultiply) {
  auto job = std::make_shared<DecodeJob>(std::move(path), premultiply);
  queue().push_back(job);
  postDecoding();
  return job;
}

}  // namespace engine
