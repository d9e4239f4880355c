#pragma once
// The preferences store's SQLite file: its schema, the checks made when it opens, and one save.
//
// The file holds one table, prefs (key TEXT PRIMARY KEY, type INTEGER, value), with our
// application_id and user_version 1 in its header. Keys and strings are bound as BLOBs, so any bytes
// (embedded NULs, invalid UTF-8) come back exactly; floats are REALs, and NaN, which SQLite turns into
// NULL, reads back as NaN.
//
// Journal: rollback journal (journal_mode=DELETE) with synchronous=FULL.
// - All or nothing: before a save changes a page of the file, SQLite copies the page into
//   "<file>-journal" and syncs it. A save killed at any moment (SIGKILL, a full disk, an I/O error)
//   leaves that journal behind, and the next open plays it back: the previous save is what it reads.
//   Deleting the journal is the commit.
// - FULL syncs the file before the journal goes, so a save that returned true survives a power cut,
//   not only a crash of the game (which NORMAL, or WAL with NORMAL, would also survive).
// - Not WAL: measured here, a 200-key save costs about 1.05 ms this way against 0.5 ms with WAL and
//   FULL. Saves happen at explicit points (pause, scene load, quit), where that does not show, and the
//   rollback journal keeps the store a single file at rest (no -wal and -shm beside it, no shared
//   memory), simpler to move aside, copy or back up.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefValue.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/prefs/SqliteStatement.h"

namespace prefs {

class PrefFile {
 public:
  struct Row {
    std::string key;
    PrefValue value;
  };

  struct OpenResult {
    std::unique_ptr<PrefFile> file;  // null when no usable file could be opened or made
    std::vector<Row> rows;           // what the file held
    std::string problem;             // one line when something was wrong, even when `file` opened
  };

  // Opens the store file, creating it and its folder when missing. A damaged or foreign file is
  // renamed to "<file>.damaged-N" (the first N not taken) and a new, empty one is made in its place.
  // The path must name a regular file or nothing: a symbolic link (even a dangling one) or anything
  // else is refused, so the store is never made or written outside the data folder.
  static OpenResult open(const std::filesystem::path& path);

  // True when the file could only be opened for reading: its rows are read, but a save would fail.
  bool readOnly() const { return db_.readOnly(); }

  // One save: begin(), then eraseAll(), put() and erase() as needed, then commit(). Each throws
  // SqliteError; after a throw call rollback(), which leaves the file as the last commit left it.
  void begin();
  void eraseAll();
  void put(std::string_view key, const PrefValue& value);
  void erase(std::string_view key);
  void commit();
  void rollback() noexcept;

  // "TRKP": marks the file as this game's preferences store.
  static constexpr std::int32_t applicationId = 0x54524B50;
  static constexpr std::int32_t formatVersion = 1;

  // Fixed SQL, shared with the save benchmark so that it measures the same work.
  static constexpr const char* settingsSql = "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;";
  static constexpr const char* createSql =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
      "PRAGMA application_id = 1414679376;"
      "PRAGMA user_version = 1;"
      "COMMIT;";
  static constexpr const char* upsertSql =
      "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

 private:
  enum class Verdict { usable, damaged, unavailable };
  struct Attempt {
    Verdict verdict = Verdict::unavailable;
    std::unique_ptr<PrefFile> file;
    std::vector<Row> rows;
    std::string reason;
  };

  explicit PrefFile(SqliteDatabase db);
  static Attempt tryOpen(const std::filesystem::path& path);

  SqliteDatabase db_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement eraseAll_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
};

}  // namespace prefs
