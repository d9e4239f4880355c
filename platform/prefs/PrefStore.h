#pragma once
// The persistent preferences store: int, float and string values by exact (case-sensitive) key.
//
// Reads are one hash look-up in memory (by string_view, no temporary string), cheap enough for every
// frame. Writes change memory only; save() writes every change since the last successful save to
// the SQLite file in one transaction (see PrefFile.h for the file and why it survives a crash).
// A damaged or foreign file is moved aside ("<file>.damaged-N"), one line says where, and the store
// starts empty. Use from one thread (the game's main thread).
//
// The file and memory, so that no progress is ever lost or replaced by a default:
// - A run that cannot read its file at start-up (another program holds it locked, it cannot be
//   read, it is a link, its folder cannot be made) is a guest run: it plays from start values in
//   memory and never writes the file, not even once the file can be read again, since everything it
//   changed was worked out from start values (100 coins earned on top of a new player's coins are
//   not the player's coins). guest() says so; the start-up line tells the player, and the file is as
//   it was for the next run. A run that read its file but cannot write it (read-only) is no guest.
// - setDefaultInt / setDefaultString set start values (first-run values and the like): only for
//   keys the store does not hold; once the file is read they are ordinary changes and saved.
// - A save that fails logs one line and keeps every change. Its connection is dropped and the file
//   opened afresh (at once, and again at each later save until one succeeds), and then the whole
//   store is written: a file renamed or deleted while the game ran is made again at the path holding
//   everything, a file that was read-only and is writable again takes the changes.
// - The same fault again (each failed save of a file that stays read-only) is counted, not told
//   again: lastFault() has the line and how many times it came; a save that succeeds after failed
//   ones says so in one line.
// - The store is a regular file at its path: a symbolic link there (dangling or not) or anything else
//   is refused with one line, and the game plays on in memory.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/prefs/PrefValue.h"

namespace prefs {

class PrefFile;

// Receives each error line of the store (no newline). Without one, lines go to standard error.
using PrefErrorSink = std::function<void(std::string_view line)>;

class PrefStore {
 public:
  // Memory only: save() succeeds and writes nothing.
  PrefStore();
  // Opens or creates `file` (and its folders) and loads it. Problems are logged; a file that cannot
  // be read makes the run a guest run (see above).
  explicit PrefStore(std::filesystem::path file, PrefErrorSink sink = {});
  PrefStore(PrefStore&&) noexcept;
  PrefStore& operator=(PrefStore&&) noexcept;
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;
  ~PrefStore();  // does not save: the engine saves at pause, scene load and quit

  // A missing key, or one written in another type, reads as the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  float floatValue(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  // True when the key holds a value of any type.
  bool hasKey(std::string_view key) const;
  // Number of keys held.
  std::size_t size() const { return values_.size(); }
  // Every key held with its value, in key order (a run's recording starts from them).
  std::vector<std::pair<std::string, PrefValue>> rows() const;

  // A start value: set only when the key holds nothing; saved like any change once the file is read.
  void setDefaultInt(std::string_view key, int value);
  void setDefaultString(std::string_view key, std::string_view value);

  // Each write replaces the key's value and type.
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);  // any bytes, stored exactly
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes all changes since the last successful save in one transaction. True when everything
  // is on disk; false after logging one line (or counting it, when it is the same fault again), with
  // the changes kept for the next save. A guest run writes nothing and says nothing: false.
  bool save();
  // True while a save has something to do: changes to write (never for a guest run).
  bool hasUnsavedChanges() const { return !guest_ && (eraseAll_ || !changed_.empty()); }
  // True once the file's rows are in memory (always for a memory-only store).
  bool fileRead() const { return fileRead_; }
  // True when the file could not be read at start-up: nothing this run changes is written to it.
  bool guest() const { return guest_; }

  // The latest line the store reported and how many times it came (1 the first time; repeats are
  // counted here instead of told again). Empty before any.
  struct Fault {
    std::string line;
    int times = 0;
  };
  const Fault& lastFault() const { return fault_; }
  // The store file; empty for a memory-only store.
  const std::filesystem::path& file() const { return path_; }

 private:
  // Hashes std::string and std::string_view alike, so look-ups need no temporary string. Not
  // noexcept on purpose: libstdc++ then keeps each node's hash, as for std::hash<string>, and
  // compares hashes before keys; and as a hash of our own it never scans small maps linearly.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using ValueMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;
  using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

  // Opens the file and takes its rows in (see the rules above); `problem` gets one line.
  bool openFile(std::string& problem);
  // Writes the changes in one transaction; false with the reason in `failure`.
  bool writeChanges(std::string& failure);
  template <class V>
  void setDefault(std::string_view key, V value);
  PrefValue& valueFor(std::string_view key);
  void markChanged(std::string_view key);
  void report(std::string line);

  std::filesystem::path path_;
  PrefErrorSink sink_;
  std::unique_ptr<PrefFile> file_;  // null for memory only, or while the file cannot be opened
  ValueMap values_;
  KeySet changed_;         // keys set or deleted since the last successful save
  bool eraseAll_ = false;  // deleteAll() since the last successful save
  bool fileRead_ = true;   // false until a store with a file has read it
  bool guest_ = false;     // the file could not be read at start-up: never written
  Fault fault_;
  int failedSaves_ = 0;  // since the last save that succeeded
};

}  // namespace prefs
