/*
 * Turns each unit of a batch into a Transfer and queues it at the shared delivery pump with
 * closures that point back at this downloader. Units refused here are finished before they are
 * queued, so they take the same way back as the rest. The pump then calls unitFinished() for each
 * ended unit, which frees its storage path, reports it and counts down the batch that its units
 * share.
 */
#include "engine/net/Downloader.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/net/Address.h"
#include "engine/net/DeliveryPump.h"

namespace engine::net {

Downloader::Downloader(DownloaderLimits limits, FileCheck check)
    : limits_(limits), check_(std::move(check)) {}

Downloader::~Downloader() {
  // The queued closures hold a bare `this`, so they must be gone before the members are.
  DeliveryPump::shared().cancelAll(this);
}

size_t Downloader::pendingCount() const {
  return DeliveryPump::shared().count(this);
}

void Downloader::createDownloadFileTasks(std::vector<DownloadUnit> units, std::string batchId) {
  if (units.empty()) {
    // An empty batch gets neither an error nor a success report, since no unit is left to count it
    // down.
    log::warning("download batch '" + batchId + "' has no files");
    return;
  }
  auto batch = std::make_shared<Batch>(Batch{batchId, units.size(), 0});
  trace::emit("download", {{"batch", batchId}, {"result", "started"}});
  for (DownloadUnit& unit : units) {
    TransferOrder order;
    order.url = unit.sourceUrl;
    order.filePath = unit.storagePath;
    order.maxBytes = limits_.maxFileBytes;
    order.totalTimeout = limits_.totalTimeout;
    order.maxRedirects = limits_.maxRedirects;
    order.check = check_;
    auto transfer = std::make_shared<Transfer>(std::move(order));
    std::string why;
    // True only for the unit whose insert put the path in busyPaths_. Of two units with the same
    // path, the second fails with false here, so its report does not release the path the first is
    // still writing.
    bool ownsPath = false;
    if (!isFetchableAddress(unit.sourceUrl, &why)) {
      transfer->finish({0, {}, 0, why});
    } else if (unit.storagePath.empty()) {
      transfer->finish({0, {}, 0, "no storage path"});
    } else if (!busyPaths_.insert(unit.storagePath).second) {
      transfer->finish({0, {}, 0, "another download is writing " + unit.storagePath});
    } else {
      ownsPath = true;
    }

    DeliveryPump::Entry entry;
    entry.owner = this;
    entry.transfer = std::move(transfer);
    entry.prepare = [this](TransferOrder& s) { s.connectTimeout = connectTimeout_; };
    entry.progress = [this, id = unit.customId, batchId](const Transfer& t) {
      if (onTaskProgress) onTaskProgress(t.received(), t.expected(), id, batchId);
    };
    // Holds its own copy of the unit and a share of the batch, as both must outlive this call.
    entry.deliver = [this, batch, unit, ownsPath](const Transfer& t) {
      unitFinished(*batch, unit, ownsPath, t);
    };
    DeliveryPump::shared().add(std::move(entry));
  }
}

void Downloader::unitFinished(Batch& batch, const DownloadUnit& unit, bool ownsPath,
                              const Transfer& t) {
  // Freed before the call-backs, so a handler can queue the same storage path again, for instance
  // to retry.
  if (ownsPath) busyPaths_.erase(unit.storagePath);
  --batch.remaining;
  const TransferResult& r = t.result();
  // alive_ goes with the downloader, so this expires if a call-back destroys it.
  const std::weak_ptr<bool> alive = alive_;
  if (r.error.empty()) {
    if (onTaskSuccess) onTaskSuccess(unit.sourceUrl, unit.storagePath, unit.customId);
  } else {
    ++batch.failed;
    log::warning("download '" + batch.id + "' " + unit.sourceUrl + ": " + r.error);
    if (onTaskError) onTaskError(DownloadError{unit, batch.id, r.status, r.error});
  }
  // The expiry test comes first, so after a destruction neither the batch nor a member is read.
  // With three units, remaining goes 2, 1, 0 and only the third report gets past this line; if one
  // of them failed, the batch is traced as "error" and has no success report.
  if (alive.expired() || batch.remaining > 0) return;  // a call-back destroyed the downloader
  const bool ok = batch.failed == 0;
  trace::emit("download", {{"batch", batch.id}, {"result", ok ? "ok" : "error"}});
  if (ok && onTaskSuccess) onTaskSuccess("", "", batch.id);
}

}  // namespace engine::net
