#include "platform/prefs/PrefStore.h"

#include <cstdio>
#include <utility>

#include "platform/prefs/PrefFile.h"
#include "platform/prefs/SqliteError.h"

namespace engine {

PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::filesystem::path file, PrefErrorSink sink)
    : path_(std::move(file)), sink_(std::move(sink)) {
  if (path_.empty()) {
    report("preferences: no data folder is known; preferences are kept in memory only");
    return;
  }
  std::string problem;
  openFile(problem);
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

void PrefStore::deleteKey(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
  markChanged(key);
}

void PrefStore::deleteAll() {
  values_.clear();
  changed_.clear();
  eraseAll_ = true;
}

bool PrefStore::save() {
  if (!hasUnsavedChanges()) return true;
  if (path_.empty()) {
    changed_.clear();
    eraseAll_ = false;
    return true;
  }
  std::string notice;  // a file found damaged and replaced on the way, said in the same line
  if (file_ == nullptr && !openFile(notice)) {
    report(std::move(notice));
    return false;
  }
  try {
    file_->begin();
    if (eraseAll_) file_->eraseAll();
    for (const std::string& key : changed_) {
      if (const auto found = values_.find(key); found != values_.end()) {
        file_->put(key, found->second);
      } else if (!eraseAll_) {
        file_->erase(key);
      }
    }
    file_->commit();
  } catch (const SqliteError& error) {
    file_->rollback();
    if (!notice.empty()) notice += "; then ";
    report(notice + "preferences: could not save to " + path_.string() + " (" + error.what() +
           "); the changes are kept and written at the next save");
    return false;
  }
  if (!notice.empty()) report(std::move(notice));
  changed_.clear();
  eraseAll_ = false;
  return true;
}

bool PrefStore::openFile(std::string& problem) {
  PrefFile::OpenResult opened = PrefFile::open(path_);
  if (!opened.problem.empty()) {
    problem = "preferences: " + opened.problem;
    if (opened.file == nullptr)
      problem += "; keeping preferences in memory and trying again at the next save";
  }
  if (opened.file == nullptr) return false;
  // Changes made while the file could not be opened are newer than anything it holds.
  if (!eraseAll_) {
    for (PrefFile::Row& row : opened.rows) {
      if (!changed_.contains(row.key)) values_.try_emplace(std::move(row.key), std::move(row.value));
    }
  }
  file_ = std::move(opened.file);
  return true;
}

PrefValue& PrefStore::valueFor(std::string_view key) {
  markChanged(key);
  auto found = values_.find(key);
  if (found == values_.end()) found = values_.try_emplace(std::string(key)).first;
  return found->second;
}

void PrefStore::markChanged(std::string_view key) {
  if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void PrefStore::report(std::string line) const {
  // One line each, whatever a path or SQLite's message holds.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (sink_) {
    sink_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace engine
