/*
 * Owns one prepared SQLite statement and turns failures to prepare, bind or step it into
 * SqliteError. Callers bind values, call step() until it returns false while reading columns in
 * between, then reset() before binding again; run() does the stepping and resetting in one call.
 * Bind and step errors go through fail(), which leaves the statement reset and unbound before it
 * throws.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <string>
#include <utility>

#include "platform/prefs/SqliteError.h"

namespace prefs {

bool SqliteError::fileIsDamaged() const {
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff gives 11, SQLITE_CORRUPT.
  const int primary = code_ & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  const int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement_, nullptr);
  if (code != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    throw SqliteError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
  }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::bindInt(int index, std::int64_t value) {
  if (const int code = sqlite3_bind_int64(statement_, index, value); code != SQLITE_OK) fail(code);
}

void SqliteStatement::bindDouble(int index, double value) {
  if (const int code = sqlite3_bind_double(statement_, index, value); code != SQLITE_OK) fail(code);
}

void SqliteStatement::bindBytes(int index, std::string_view bytes) {
  // A null pointer would bind NULL, so an empty value points at a literal instead.
  const char* data = bytes.empty() ? "" : bytes.data();
  if (const int code = sqlite3_bind_blob64(statement_, index, data, bytes.size(), SQLITE_STATIC);
      code != SQLITE_OK) {
    fail(code);
  }
}

bool SqliteStatement::step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  fail(code);
}

void SqliteStatement::run() {
  const int code = sqlite3_step(statement_);
  // Only one step is taken, so a row counts as success and later rows are never fetched.
  if (code != SQLITE_ROW && code != SQLITE_DONE) fail(code);
  reset();
}

void SqliteStatement::reset() {
  // sqlite3_reset keeps bound values, so they are cleared separately; a parameter not bound again
  // then reads as NULL instead of pointing at bytes the caller may have freed.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::columnType(int index) const {
  return sqlite3_column_type(statement_, index);
}

std::int64_t SqliteStatement::columnInt(int index) const {
  return sqlite3_column_int64(statement_, index);
}

double SqliteStatement::columnDouble(int index) const {
  return sqlite3_column_double(statement_, index);
}

std::string_view SqliteStatement::columnBytes(int index) const {
  // The blob call comes first because it may convert the value, which can change its size. NULL
  // and a zero-length blob both come back as an empty view.
  const void* data = sqlite3_column_blob(statement_, index);
  const int size = sqlite3_column_bytes(statement_, index);
  if (data == nullptr || size <= 0) return {};
  return {static_cast<const char*>(data), static_cast<std::size_t>(size)};
}

void SqliteStatement::fail(int code) const {
  sqlite3* db = sqlite3_db_handle(statement_);
  // The statement stays usable: a failed step is reset so the next run starts cleanly.
  std::string message = sqlite3_errmsg(db);
  // Read before the reset, which can overwrite the connection's error.
  const int extended = sqlite3_extended_errcode(db);
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  throw SqliteError(extended != SQLITE_OK ? extended : code, message);
}

}  // namespace prefs
