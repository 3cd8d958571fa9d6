#pragma once
// Downloads files in batches. A batch is a list of units (source address, storage path,
// custom id) under a batch id; the units run side by side on the network thread. Every
// report arrives on the main thread, at the start of a frame:
//   - a unit that fails: onTaskError, with the unit and the reason;
//   - a unit that succeeds: onTaskSuccess(source, storage path, the unit's custom id);
//   - a batch whose units all succeeded, after its last unit's report:
//     onTaskSuccess("", "", batch id);
//   - now and then while bytes arrive: onTaskProgress(received, expected, custom id, batch).
//
// A file is written to "<storage path>.part" and renamed to the storage path only when it is
// complete, came with status 200, is within the size limit (4 MiB unless set otherwise) and
// passes the downloader's file check. So the storage path holds either the earlier file or
// the whole new one, never a part. Destroying the downloader ends its transfers (their part
// files are removed) without reports.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/net/Transfer.h"

namespace engine::net {

struct DownloadUnit {
  std::string sourceUrl;
  std::string storagePath;
  std::string customId;
};

struct DownloadError {
  DownloadUnit unit;
  std::string batchId;
  int status = 0;       // the HTTP status, 0 when no answer came
  std::string message;  // what went wrong
};

struct DownloaderLimits {
  size_t maxFileBytes = 4u << 20;
  double totalTimeout = 30;  // seconds for one file
  int maxRedirects = 3;
};

class Downloader {
 public:
  static constexpr double kDefaultConnectTimeout = 10;  // seconds

  // `check` (optional) looks at each complete file before it is renamed into place, on the
  // network thread; it must touch nothing but the file.
  explicit Downloader(DownloaderLimits limits = {}, FileCheck check = {});
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  std::function<void(const DownloadError& error)> onTaskError;
  std::function<void(int64_t received, int64_t expected, const std::string& customId,
                     const std::string& batchId)>
      onTaskProgress;
  std::function<void(const std::string& sourceUrl, const std::string& storagePath,
                     const std::string& customId)>
      onTaskSuccess;

  // Starts a batch (at the start of the next frame). A unit with a bad address, no storage
  // path, or a storage path another unit is still downloading to, fails at once.
  void createDownloadFileTasks(std::vector<DownloadUnit> units, std::string batchId);
  // Seconds to look up the host and connect, for units that have not started yet.
  void setConnectionTimeout(double seconds) { connectTimeout_ = seconds; }
  double connectionTimeout() const { return connectTimeout_; }
  // Units started whose report has not come yet.
  size_t pendingCount() const;

 private:
  struct Batch {
    std::string id;
    size_t remaining = 0;
    size_t failed = 0;
  };
  void unitFinished(Batch& batch, const DownloadUnit& unit, bool ownsPath, const Transfer& t);

  DownloaderLimits limits_;
  FileCheck check_;
  double connectTimeout_ = kDefaultConnectTimeout;
  std::set<std::string> busyPaths_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::net
