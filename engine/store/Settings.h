#pragma once
// The settings store: typed values (bool, int, string) by key, kept in one file.
//
// A write is visible to every later read at once. The file is replaced atomically at the end
// of every frame in which something changed (attachTo), on going to the background and before
// the process ends (flush), so a crash or a kill never leaves it half written. A file that
// was read and is no settings file (does not parse, too large, over the store's budget, a
// folder) is kept aside as "<file>.corrupt-<N>" and the store starts empty. A file that
// cannot be read (permissions, an I/O error) is left as it is: the store starts empty and
// writes nothing to it during this run. A value stored with another type than the one asked
// for reads as the reader's default.
//
// Main thread only.

#include <string>
#include <string_view>

#include "engine/store/SettingsFormat.h"

namespace engine {

class Director;

class Settings {
 public:
  // The process-wide store. Until open() it keeps values in memory only.
  static Settings& instance();

  Settings() = default;
  // Flushes what is not written yet.
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Loads `filePath` (a missing file is an empty store) and writes there from now on.
  // Values not yet written to a previously opened file are flushed there first.
  void open(const std::string& filePath);
  // Flushes, then forgets the file and every value (tests).
  void close();
  const std::string& filePath() const { return path_; }

  bool getBool(const std::string& key, bool def = false) const;
  int getInt(const std::string& key, int def = 0) const;
  std::string getString(const std::string& key, std::string def = "") const;
  bool contains(const std::string& key) const { return values_.count(key) != 0; }
  // The stored value whatever its type, or null (scripts that check settings).
  const SettingValue* value(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

  // Each write is reported to the trace ("setting"), changed or not: the order of the game's
  // writes is part of what it does.
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, std::string value);

  // Something changed since the file was last written.
  bool isDirty() const { return dirty_; }
  // Writes now if dirty. False when the write failed or the file could not be read at open:
  // the values stay in memory, the old file stays intact, and the next flush tries again.
  bool flush();
  // Flushes at the end of every frame of `director`; returns the hook id.
  int attachTo(Director& director);
  // The frame-end hook: like flush(), but after a failure waits a second of frames before
  // trying again, so a full disk is not hammered sixty times a second.
  void flushAtFrameEnd();

  // Refused writes: such values could not be stored in the file.
  static constexpr size_t kMaxKeyBytes = 1024;
  // Sum of every key and string; keeps the file well inside kMaxSettingsFileBytes even when
  // JSON escaping makes it six times larger.
  static constexpr size_t kMaxTotalBytes = 8u << 20;
  static constexpr int kRetryFrames = 60;

 private:
  void set(const std::string& key, SettingValue value);
  bool acceptable(const std::string& key, const SettingValue& value) const;
  void load();
  void keepAside(const std::string& reason);
  void removeStaleTemporaries() const;
  static size_t bytesOf(const std::string& key, const SettingValue& value);

  std::string path_;
  SettingsMap values_;
  size_t totalBytes_ = 0;
  bool dirty_ = false;
  // A failed write was logged; later failures stay quiet until a write succeeds.
  bool failing_ = false;
  int retryWait_ = 0;
  // The file could not be read at open: it is never written over in this run.
  bool readOnly_ = false;
};

}  // namespace engine
