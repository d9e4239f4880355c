#pragma once
// One open SQLite connection, closed when this goes away.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/prefs/SqliteStatement.h"

struct sqlite3;

namespace prefs {

class SqliteDatabase {
 public:
  // Opens (creating when missing) the file for reading and writing; throws SqliteError. Where the
  // file may only be read, SQLite opens it read-only instead (see readOnly()).
  explicit SqliteDatabase(const std::filesystem::path& file);
  SqliteDatabase(SqliteDatabase&& other) noexcept;
  SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;
  ~SqliteDatabase();

  // Runs fixed SQL that takes no values (pragmas, schema); throws SqliteError.
  void execute(const char* sql);
  SqliteStatement prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
  // Runs `sql` and returns the first column of its first row as an integer (0 when no row).
  std::int64_t queryInt(std::string_view sql);
  // True when the file was opened for reading only (its permissions or its file system allow no more).
  bool readOnly() const;
  // True while a transaction is open (after BEGIN, before COMMIT or ROLLBACK).
  bool inTransaction() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace prefs
