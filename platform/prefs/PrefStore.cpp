/*
 * Serves preferences from an in-memory map and writes changes to a SQLite file only in save(). The
 * constructor loads the file's rows; getters then read the map alone, while setters and deletions
 * alter it and note the key in changed_, or set eraseAll_ for a full wipe. save() replays those
 * marks in one transaction and clears them after the commit, so a failed save can be repeated. If
 * the file cannot be opened at construction, the store becomes a guest that works in memory and
 * refuses to save.
 */
#include "platform/prefs/PrefStore.h"

#include <algorithm>

#include <cstdio>
#include <utility>

#include "platform/prefs/PrefFile.h"
#include "platform/prefs/SqliteError.h"

namespace prefs {

PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::filesystem::path file, PrefErrorSink sink)
    : path_(std::move(file)), sink_(std::move(sink)) {
  if (path_.empty()) {
    report("preferences: no data folder is known; preferences are kept in memory only");
    return;
  }
  // Makes openFile load the rows into memory; once it is true, openFile marks memory for a full
  // rewrite instead.
  fileRead_ = false;
  std::string problem;
  if (!openFile(problem)) {
    guest_ = true;
    problem +=
        "; this run plays as a guest: nothing it changes is saved, and the saved game is left as "
        "it is for the next run";
  } else if (file_->readOnly()) {
    if (!problem.empty()) problem += "; ";
    problem += "preferences: " + path_.string() +
               " can only be read; progress is kept in memory and saved once the file can be written";
  }
  if (!problem.empty()) report(std::move(problem));
}

PrefStore::PrefStore(PrefStore&&) noexcept = default;
PrefStore& PrefStore::operator=(PrefStore&&) noexcept = default;
PrefStore::~PrefStore() = default;

int PrefStore::getInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

float PrefStore::floatValue(std::string_view key, float defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

std::string PrefStore::getString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  const std::string* value = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
  return value != nullptr ? *value : std::string(defaultValue);
}

std::vector<std::pair<std::string, PrefValue>> PrefStore::rows() const {
  std::vector<std::pair<std::string, PrefValue>> all(values_.begin(), values_.end());
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return all;
}

bool PrefStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefStore::setInt(std::string_view key, int value) {
  valueFor(key).emplace<int>(value);
}

void PrefStore::setFloat(std::string_view key, float value) {
  valueFor(key).emplace<float>(value);
}

void PrefStore::setString(std::string_view key, std::string_view value) {
  PrefValue& slot = valueFor(key);
  if (std::string* text = std::get_if<std::string>(&slot)) {
    text->assign(value);  // reuses the string's buffer
  } else {
    slot.emplace<std::string>(value);
  }
}

template <class V>
void PrefStore::setDefault(std::string_view key, V value) {
  // A key that exists keeps its value, whatever its type, and is not marked as changed.
  if (hasKey(key)) return;
  valueFor(key) = PrefValue(std::move(value));
}

void PrefStore::setDefaultInt(std::string_view key, int value) {
  setDefault(key, value);
}

void PrefStore::setDefaultString(std::string_view key, std::string_view value) {
  setDefault(key, std::string(value));
}

void PrefStore::deleteKey(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
  // Marked even when the key was not in memory; writeChanges takes a marked key without a value as
  // a deletion.
  markChanged(key);
}

void PrefStore::deleteAll() {
  values_.clear();
  // The wipe covers all earlier marks. Setting a, calling deleteAll and then setting b saves as
  // one table erase followed by a put of b.
  changed_.clear();
  eraseAll_ = true;
}

bool PrefStore::save() {
  if (guest_) return false;
  if (!hasUnsavedChanges()) return true;
  // Without a file, a save succeeds by dropping the marks, which would otherwise pile up.
  if (path_.empty()) {
    changed_.clear();
    eraseAll_ = false;
    return true;
  }
  std::string notice;  // a file found damaged and replaced on the way, said in the same line
  // file_ is null here after an earlier save failed; openFile then marks every key, so this save
  // rewrites the whole table.
  if (file_ == nullptr && !openFile(notice)) {
    ++failedSaves_;
    report(notice + "; keeping preferences in memory and trying again at the next save");
    return false;
  }
  std::string failure;
  if (!writeChanges(failure)) {
    // The connection may be stale (the file renamed, deleted, or writable again since it opened):
    // open afresh and write everything once more before giving up on this save.
    file_.reset();
    std::string reopened;
    // openFile must run first, since it sets the marks that writeChanges replays. If it fails,
    // `failure` still holds the first attempt's reason.
    const bool saved = openFile(reopened) && writeChanges(failure);
    if (!reopened.empty()) notice += (notice.empty() ? "" : "; ") + reopened;
    if (!saved) {
      // Dropping the connection makes the next save open the file afresh.
      file_.reset();
      if (!notice.empty()) notice += "; then ";
      ++failedSaves_;
      report(notice + "preferences: could not save to " + path_.string() + " (" + failure +
             "); the changes are kept in memory and the next save tries again");
      return false;
    }
  }
  if (failedSaves_ > 0) {
    if (!notice.empty()) notice += "; ";
    notice += "preferences: saved to " + path_.string() + " after " + std::to_string(failedSaves_) +
              (failedSaves_ == 1 ? " failed save" : " failed saves");
    failedSaves_ = 0;
  }
  if (!notice.empty()) report(std::move(notice));
  // Reached only after a commit; the failure returns above leave the marks in place for the next
  // save.
  changed_.clear();
  eraseAll_ = false;
  return true;
}

bool PrefStore::writeChanges(std::string& failure) {
  if (file_->readOnly()) {
    failure = "the file can only be read";
    return false;
  }
  try {
    file_->begin();
    // Must come before the puts, or it would delete the rows they write.
    if (eraseAll_) file_->eraseAll();
    for (const std::string& key : changed_) {
      if (const auto found = values_.find(key); found != values_.end()) {
        file_->put(key, found->second);
      } else if (!eraseAll_) {
        // Skipped after eraseAll, which has already removed the row.
        file_->erase(key);
      }
    }
    file_->commit();
  } catch (const SqliteError& error) {
    file_->rollback();
    failure = error.what();
    return false;
  }
  return true;
}

bool PrefStore::openFile(std::string& problem) {
  PrefFile::OpenResult opened = PrefFile::open(path_);
  // May be set even when opening succeeds, as when a damaged file was replaced, so callers report
  // it in either case.
  if (!opened.problem.empty()) problem = "preferences: " + opened.problem;
  if (opened.file == nullptr) return false;
  if (!fileRead_) {
    // The first read, at start-up: nothing is in memory yet.
    for (PrefFile::Row& row : opened.rows) values_.insert_or_assign(std::move(row.key), std::move(row.value));
    fileRead_ = true;
  } else {
    // A fresh connection after a failed save: memory holds everything, while the file may hold an
    // older copy, or nothing at all when it was renamed or deleted. The next write replaces it whole.
    eraseAll_ = true;
    for (const auto& entry : values_) changed_.insert(entry.first);
  }
  file_ = std::move(opened.file);
  return true;
}

PrefValue& PrefStore::valueFor(std::string_view key) {
  markChanged(key);
  auto found = values_.find(key);
  // A new key starts with a default-constructed value, which each caller overwrites at once.
  if (found == values_.end()) found = values_.try_emplace(std::string(key)).first;
  return found->second;
}

void PrefStore::markChanged(std::string_view key) {
  // Looking first avoids building a string for a key that is already marked.
  if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void PrefStore::report(std::string line) {
  // One line each, whatever a path or SQLite's message holds.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  // The same fault again is counted, not told again.
  if (line == fault_.line) {
    // Only the last line is remembered: faults A, A, B, A are told as A, B, A. A save failing
    // repeatedly for the same reason is thus told once, until another line comes between.
    ++fault_.times;
    return;
  }
  fault_ = {line, 1};
  if (sink_) {
    sink_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace prefs
