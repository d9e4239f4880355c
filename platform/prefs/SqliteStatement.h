#pragma once
// One prepared SQLite statement. Values only ever reach SQL through bound parameters.

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace prefs {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  // Prepares `sql` (one statement) on `db`; throws SqliteError.
  SqliteStatement(sqlite3* db, std::string_view sql);
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  // Parameters count from 1. Bytes are not copied: they must stay alive until reset().
  void bindInt(int index, std::int64_t value);
  void bindDouble(int index, double value);
  void bindBytes(int index, std::string_view bytes);  // a BLOB, so any bytes round-trip

  // Runs to the next row: true when a row is there, false when done; throws SqliteError.
  bool step();
  // Runs a statement that returns no rows (or whose rows do not matter), then resets it.
  void run();
  // Makes the statement ready to run again and drops the bound values.
  void reset();

  // Columns count from 0; valid after step() returned true.
  int columnType(int index) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
  std::int64_t columnInt(int index) const;
  double columnDouble(int index) const;
  std::string_view columnBytes(int index) const;  // TEXT or BLOB bytes, valid until the next step()

 private:
  [[noreturn]] void fail(int code) const;

  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace prefs
