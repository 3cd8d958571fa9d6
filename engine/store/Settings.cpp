/*
 * Keeps the settings in a map and saves the whole map to one file. open() resets the state,
 * removes leftover temporaries and lets load() fill the map; the getters read only that map. The
 * setters go through set(), which checks the limits, keeps totalBytes_ in step and marks the store
 * dirty. flush() formats the map and hands it to writeFileAtomically(); a failed write leaves
 * dirty_ set, so a later flush tries again.
 */
#include "engine/store/Settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/store/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// What reading the file gave: its text, nothing (no file), a thing that can never be a
// settings file (set aside), or a failure to read that may pass (left alone).
struct FileRead {
  enum class Outcome { Missing, Read, NotSettings, CannotRead };
  Outcome outcome = Outcome::Missing;
  std::string text;
  std::string error;
};

FileRead readSettingsFile(const std::string& path) {
  using Outcome = FileRead::Outcome;
  FileRead r;
  auto result = [&r](Outcome o, std::string error) {
    r.outcome = o;
    r.error = std::move(error);
    return r;
  };
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // A missing file may set ec as well, so the type is tested first; otherwise a first run could
  // end as CannotRead and make the store read-only.
  if (st.type() == fs::file_type::not_found) return result(Outcome::Missing, "");
  if (ec) return result(Outcome::CannotRead, ec.message());
  // Tested before the size, because file_size may report an error for a folder, which would turn
  // NotSettings into CannotRead.
  if (!fs::is_regular_file(st)) return result(Outcome::NotSettings, "not a regular file");
  const auto size = fs::file_size(path, ec);
  if (ec) return result(Outcome::CannotRead, ec.message());
  if (size > kMaxSettingsFileBytes) {
    return result(Outcome::NotSettings,
                  "larger than " + std::to_string(kMaxSettingsFileBytes) + " bytes");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return result(Outcome::CannotRead, std::strerror(errno));
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that shrank since its size was taken gives fewer bytes than asked for. The short text
  // is not passed on, because a failed parse would move the file aside.
  if (in.bad() || static_cast<size_t>(in.gcount()) != text.size()) {
    return result(Outcome::CannotRead, "read error");
  }
  r.outcome = Outcome::Read;
  r.text = std::move(text);
  return r;
}

const char* typeName(const SettingValue& v) {
  // The cases follow the order of the alternatives in SettingValue; reordering the variant means
  // changing them too.
  switch (v.index()) {
    case 0:
      return "bool";
    case 1:
      return "int";
    default:
      return "string";
  }
}

}  // namespace

Settings& Settings::instance() {
  static Settings store;
  return store;
}

Settings::~Settings() {
  flush();
}

void Settings::open(const std::string& filePath) {
  // Has to come before path_ changes, or the old store's unsaved values would go to the new file.
  flush();
  path_ = filePath;
  // load() leaves the values and the total untouched when it returns early, so the empty store is
  // set up before it runs.
  values_.clear();
  totalBytes_ = 0;
  dirty_ = false;
  failing_ = false;
  retryWait_ = 0;
  readOnly_ = false;
  removeStaleTemporaries();
  load();
}

void Settings::close() {
  // Runs while path_ is still set; with an empty path flush() would only drop the dirty flag.
  flush();
  path_.clear();
  values_.clear();
  totalBytes_ = 0;
  dirty_ = false;
  failing_ = false;
  retryWait_ = 0;
  readOnly_ = false;
}

void Settings::load() {
  FileRead read = readSettingsFile(path_);
  switch (read.outcome) {
    case FileRead::Outcome::Missing:
      return;
    case FileRead::Outcome::CannotRead:
      // Maybe only for now (permissions, a failing disk): the file may hold everything the
      // player has, so it is neither moved nor written over during this run.
      readOnly_ = true;
      log::error("settings file " + path_ + " cannot be read (" + read.error +
                 "); playing on the defaults, kept in memory only; the file is left as it is");
      return;
    // readOnly_ stays false here, so the first flush after a change writes a new file at path_.
    case FileRead::Outcome::NotSettings:
      keepAside(read.error);
      return;
    case FileRead::Outcome::Read:
      break;
  }
  SettingsParse parsed = parseSettingsFile(read.text);
  if (!parsed.values) {
    keepAside(parsed.error);
    return;
  }
  // totalBytes_ has to equal the sum of bytesOf over the map; it is established here and kept up
  // by set().
  size_t total = 0;
  for (const auto& [key, value] : *parsed.values) total += bytesOf(key, value);
  // Not written by us: a store over its budget would refuse every later write.
  if (total > kMaxTotalBytes) {
    keepAside("its keys and strings hold " + std::to_string(total) + " bytes, more than " +
              std::to_string(kMaxTotalBytes));
    return;
  }
  values_ = std::move(*parsed.values);
  totalBytes_ = total;
  if (parsed.skipped > 0) {
    log::warning("settings file " + path_ + ": " + std::to_string(parsed.skipped) +
                 " entries of an unknown type ignored");
  }
}

// Takes the first free number: with ".corrupt-1" present the file becomes ".corrupt-2", so the
// rename does not replace an earlier copy. symlink_status does not follow links, so a dangling
// link counts as taken too.
void Settings::keepAside(const std::string& reason) {
  std::string aside;
  std::error_code ec;
  for (int n = 1; n <= 100000; ++n) {
    std::string candidate = path_ + ".corrupt-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(candidate, ec))) {
      aside = std::move(candidate);
      break;
    }
  }
  std::string what = "settings file " + path_ + " is unreadable (" + reason + ")";
  if (!aside.empty() && std::rename(path_.c_str(), aside.c_str()) == 0) {
    what += "; kept it as " + aside;
  } else {
    what += "; could not keep it aside (" + std::string(std::strerror(errno)) + ")";
  }
  log::error(what + "; starting with empty settings");
}

void Settings::removeStaleTemporaries() const {
  const fs::path file(path_);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string prefix = temporaryFilePrefix(file.filename().string());
  // For "settings.json" the prefix is "settings.json.tmp-", 18 characters, so only names of 24 are
  // considered. Errors are ignored: a file that cannot be removed stays, and the store opens all
  // the same.
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Only our own pattern: the prefix and mkstemp's six characters.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
      std::error_code removeError;
      fs::remove(it->path(), removeError);
    }
  }
}

bool Settings::getBool(const std::string& key, bool def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // get_if gives null for another type and nothing is converted: an int 1 stored under the key
  // reads as def here, not as true.
  const bool* v = std::get_if<bool>(&it->second);
  return v ? *v : def;
}

int Settings::getInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

std::string Settings::getString(const std::string& key, std::string def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void Settings::setBool(const std::string& key, bool value) {
  set(key, value);
}

void Settings::setInt(const std::string& key, int value) {
  set(key, value);
}

void Settings::setString(const std::string& key, std::string value) {
  set(key, SettingValue(std::move(value)));
}

// A bool or an int counts by its key alone: "lang" costs 4 bytes with a bool and 6 with the string
// "en".
size_t Settings::bytesOf(const std::string& key, const SettingValue& value) {
  const std::string* s = std::get_if<std::string>(&value);
  return key.size() + (s ? s->size() : 0);
}

bool Settings::acceptable(const std::string& key, const SettingValue& value) const {
  if (key.size() > kMaxKeyBytes || key.find('\0') != std::string::npos || !isValidUtf8(key)) {
    log::error("setting refused: the key must be UTF-8 without NUL, at most " +
               std::to_string(kMaxKeyBytes) + " bytes");
    return false;
  }
  auto it = values_.find(key);
  // The old entry is part of totalBytes_, so taking it off cannot underflow. With a total of 100,
  // replacing an entry of 7 bytes by one of 11 gives 104 to compare with the limit.
  const size_t old = it == values_.end() ? 0 : bytesOf(key, it->second);
  const size_t grown = bytesOf(key, value);
  // A write that does not grow the store is always taken.
  if (grown > old && totalBytes_ - old + grown > kMaxTotalBytes) {
    log::error("setting \"" + key + "\" refused: the settings would exceed " +
               std::to_string(kMaxTotalBytes) + " bytes");
    return false;
  }
  return true;
}

void Settings::set(const std::string& key, SettingValue value) {
  if (!acceptable(key, value)) return;
  // Traced after the check but before the comparison with the old value: a refused write leaves no
  // entry, an unchanged one does.
  if (trace::enabled()) {
    std::visit(
        [&](const auto& v) {
          trace::emit("setting", {{"key", key}, {"type", typeName(value)}, {"value", v}});
        },
        value);
  }
  auto it = values_.find(key);
  if (it != values_.end()) {
    // An equal value leaves dirty_ alone, so setting the same thing every frame does not rewrite
    // the file.
    if (it->second == value) return;
    // Both sizes are taken before the move, which replaces the old entry and may empty value.
    totalBytes_ -= bytesOf(key, it->second);
    totalBytes_ += bytesOf(key, value);
    it->second = std::move(value);
  } else {
    totalBytes_ += bytesOf(key, value);
    values_.emplace(key, std::move(value));
  }
  dirty_ = true;
}

bool Settings::flush() {
  if (!dirty_) return true;
  // A store that was never opened lives in memory only.
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  // The file could not be read at open: writing would destroy what it holds.
  if (readOnly_) return false;
  const FileWriteResult written = writeFileAtomically(path_, formatSettingsFile(values_));
  if (!written.ok) {
    if (!failing_) {
      log::error("cannot save the settings (" + written.error +
                 "); they are kept in memory and saved again later");
    }
    failing_ = true;
    return false;
  }
  if (failing_) log::info("settings saved again to " + path_);
  failing_ = false;
  dirty_ = false;
  return true;
}

void Settings::flushAtFrameEnd() {
  if (!dirty_) return;
  // After a failure retryWait_ is 60: the next 60 calls with unsaved changes only count down, and
  // the 61st tries again. A direct flush() does not look at the counter.
  if (retryWait_ > 0) {
    --retryWait_;
    return;
  }
  if (!flush()) retryWait_ = kRetryFrames;
}

int Settings::attachTo(Director& director) {
  // The hook holds a bare this, so the store must still exist whenever the director runs it.
  return director.addFrameEndHook([this] { flushAtFrameEnd(); });
}

}  // namespace engine
