#pragma once
// A failed SQLite call: SQLite's result code and its own message.

#include <stdexcept>
#include <string>

namespace prefs {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  // The extended result code (SQLITE_IOERR_READ, SQLITE_FULL, ...).
  int code() const { return code_; }
  // True when the file itself is bad (not a database, or corrupt), not the place it lives in.
  bool fileIsDamaged() const;

 private:
  int code_;
};

}  // namespace prefs
