#include "platform/prefs/PrefFile.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/prefs/SqliteError.h"

namespace prefs {
namespace fs = std::filesystem;

namespace {

// A save that finds the file locked by another copy of the game waits this long before it fails.
constexpr int busyTimeoutMs = 1000;

// True when `sql` holds "<pragma><value>;", so createSql cannot drift from the constants it sets.
constexpr bool setsPragma(std::string_view sql, std::string_view pragma, std::int64_t value) {
  std::array<char, 96> text{};
  std::size_t length = 0;
  for (char c : pragma) text[length++] = c;
  std::array<char, 20> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count > 0) text[length++] = digits[--count];
  text[length++] = ';';
  return sql.find(std::string_view(text.data(), length)) != std::string_view::npos;
}
static_assert(setsPragma(PrefFile::createSql, "PRAGMA application_id = ", PrefFile::applicationId));
static_assert(setsPragma(PrefFile::createSql, "PRAGMA user_version = ", PrefFile::formatVersion));

// Why an existing SQLite file is not our store, or empty when it is.
std::string schemaProblem(SqliteDatabase& db) {
  if (const std::int64_t id = db.queryInt("PRAGMA application_id"); id != PrefFile::applicationId) {
    return "it belongs to another program (application id " + std::to_string(id) + ")";
  }
  if (const std::int64_t version = db.queryInt("PRAGMA user_version"); version != PrefFile::formatVersion) {
    return "its format version is " + std::to_string(version) + ", this game reads " +
           std::to_string(PrefFile::formatVersion);
  }
  // Triggers or views would run SQL of the file's own on our writes.
  if (db.queryInt("SELECT count(*) FROM sqlite_schema WHERE type IN ('trigger', 'view')") != 0) {
    return "it holds triggers or views";
  }
  struct Column {
    std::string_view name;
    std::string_view type;
    int notNull;
    int primaryKey;
  };
  constexpr std::array<Column, 3> expected{
      {{"key", "TEXT", 1, 1}, {"type", "INTEGER", 1, 0}, {"value", "", 0, 0}}};
  SqliteStatement columns =
      db.prepare("SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid");
  std::size_t count = 0;
  while (columns.step()) {
    const bool matches = count < expected.size() && columns.columnBytes(0) == expected[count].name &&
                         columns.columnBytes(1) == expected[count].type &&
                         columns.columnInt(2) == expected[count].notNull &&
                         columns.columnInt(3) == expected[count].primaryKey;
    if (!matches) return "its prefs table has other columns";
    ++count;
  }
  if (count != expected.size())
    return count == 0 ? "it has no prefs table" : "its prefs table has other columns";
  SqliteStatement check = db.prepare("PRAGMA quick_check");
  if (check.step() && check.columnBytes(0) != "ok") {
    return "its integrity check failed: " + std::string(check.columnBytes(0));
  }
  return {};
}

// The value of a row (columns key, type, value), or nothing when the row is not one we write.
std::optional<PrefValue> readValue(const SqliteStatement& row) {
  if (row.columnType(1) != SQLITE_INTEGER) return std::nullopt;
  const int storage = row.columnType(2);
  switch (row.columnInt(1)) {
    case 0:
      if (storage == SQLITE_INTEGER) {
        const std::int64_t value = row.columnInt(2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
          return PrefValue(std::in_place_index<0>, static_cast<int>(value));
        }
      }
      break;
    case 1:
      if (storage == SQLITE_NULL) {
        return PrefValue(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN());
      }
      if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
        const double value = row.columnDouble(2);
        if (!std::isfinite(value) || std::fabs(value) <= std::numeric_limits<float>::max()) {
          return PrefValue(std::in_place_index<1>, static_cast<float>(value));
        }
      }
      break;
    case 2:
      if (storage == SQLITE_BLOB || storage == SQLITE_TEXT) {
        return PrefValue(std::in_place_index<2>, std::string(row.columnBytes(2)));
      }
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Reads every row into `rows`; returns why the rows are not ours, or empty.
std::string readRows(SqliteDatabase& db, std::vector<PrefFile::Row>& rows) {
  SqliteStatement select = db.prepare("SELECT key, type, value FROM prefs");
  while (select.step()) {
    const int keyStorage = select.columnType(0);
    if (keyStorage != SQLITE_BLOB && keyStorage != SQLITE_TEXT) return "it holds a key that is not text";
    std::optional<PrefValue> value = readValue(select);
    if (!value) return "it holds a value that does not match its type";
    rows.push_back({std::string(select.columnBytes(0)), std::move(*value)});
  }
  return {};
}

bool taken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

// Renames a damaged file, with any SQLite journal beside it, to "<file>.damaged-N", taking the
// first N under which nothing exists yet. Returns the new name, or empty with `error` set.
fs::path moveAside(const fs::path& path, std::string& error) {
  constexpr std::array<std::string_view, 3> companions{"-journal", "-wal", "-shm"};
  for (int n = 1; n < 100000; ++n) {
    const fs::path target = withSuffix(path, ".damaged-" + std::to_string(n));
    bool free = !taken(target);
    for (std::string_view companion : companions) free = free && !taken(withSuffix(target, companion));
    if (!free) continue;
    std::error_code code;
    fs::rename(path, target, code);
    if (code) {
      error = code.message();
      return {};
    }
    // A journal left next to the new file would be played back into it, so it goes along.
    for (std::string_view companion : companions) {
      if (!taken(withSuffix(path, companion))) continue;
      fs::rename(withSuffix(path, companion), withSuffix(target, companion), code);
      if (code) {
        error = "moved the file to " + target.string() + " but not its " + std::string(companion) +
                " file: " + code.message();
        return {};
      }
    }
    return target;
  }
  error = "every name up to .damaged-99999 is taken";
  return {};
}

}  // namespace

PrefFile::PrefFile(SqliteDatabase db)
    : db_(std::move(db)),
      begin_(db_.prepare("BEGIN IMMEDIATE")),
      commit_(db_.prepare("COMMIT")),
      rollback_(db_.prepare("ROLLBACK")),
      eraseAll_(db_.prepare("DELETE FROM prefs")),
      upsert_(db_.prepare(upsertSql)),
      erase_(db_.prepare("DELETE FROM prefs WHERE key = ?1")) {}

PrefFile::Attempt PrefFile::tryOpen(const fs::path& path) {
  Attempt attempt;
  try {
    SqliteDatabase db(path);
    sqlite3_busy_timeout(db.handle(), busyTimeoutMs);
    // A foreign file is only read, but it must not be able to run anything or write outside SQL.
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    db.execute(settingsSql);
    // No pages: a new file, or one whose creation was cut short (that is one transaction too).
    if (db.queryInt("PRAGMA page_count") == 0) {
      db.execute(createSql);
    } else if (attempt.reason = schemaProblem(db); !attempt.reason.empty()) {
      attempt.verdict = Verdict::damaged;
      return attempt;
    }
    if (attempt.reason = readRows(db, attempt.rows); !attempt.reason.empty()) {
      attempt.rows.clear();
      attempt.verdict = Verdict::damaged;
      return attempt;
    }
    attempt.file.reset(new PrefFile(std::move(db)));
    attempt.verdict = Verdict::usable;
  } catch (const SqliteError& error) {
    attempt.rows.clear();
    attempt.verdict = error.fileIsDamaged() ? Verdict::damaged : Verdict::unavailable;
    attempt.reason = error.what();
  }
  return attempt;
}

PrefFile::OpenResult PrefFile::open(const fs::path& path) {
  OpenResult result;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (fs::is_symlink(status)) {
    result.problem =
        path.string() + " is a symbolic link; the store must be a regular file in the data folder";
    return result;
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    result.problem = path.string() + " is not a regular file";
    return result;
  }
  error.clear();
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) {
    result.problem = "cannot make the folder " + path.parent_path().string() + ": " + error.message();
    return result;
  }
  Attempt attempt = tryOpen(path);
  if (attempt.verdict == Verdict::unavailable) {
    result.problem = "cannot open " + path.string() + ": " + attempt.reason;
    return result;
  }
  if (attempt.verdict == Verdict::damaged) {
    const std::string what = path.string() + " cannot be used (" + attempt.reason + ")";
    std::string moveError;
    const fs::path movedTo = moveAside(path, moveError);
    if (movedTo.empty()) {
      result.problem = what + " and cannot be moved aside: " + moveError;
      return result;
    }
    attempt = tryOpen(path);
    if (attempt.verdict != Verdict::usable) {
      result.problem =
          what + "; moved it to " + movedTo.string() + ", but cannot make a new one: " + attempt.reason;
      return result;
    }
    result.problem = what + "; moved it to " + movedTo.string() + " and starting from defaults";
  }
  result.file = std::move(attempt.file);
  result.rows = std::move(attempt.rows);
  return result;
}

void PrefFile::begin() {
  begin_.run();
}

void PrefFile::eraseAll() {
  eraseAll_.run();
}

void PrefFile::put(std::string_view key, const PrefValue& value) {
  upsert_.bindBytes(1, key);
  upsert_.bindInt(2, static_cast<std::int64_t>(value.index()));
  if (const int* integer = std::get_if<int>(&value)) {
    upsert_.bindInt(3, *integer);
  } else if (const float* real = std::get_if<float>(&value)) {
    upsert_.bindDouble(3, *real);  // NaN is stored as NULL, which reads back as NaN
  } else {
    upsert_.bindBytes(3, std::get<std::string>(value));
  }
  upsert_.run();
}

void PrefFile::erase(std::string_view key) {
  erase_.bindBytes(1, key);
  erase_.run();
}

void PrefFile::commit() {
  commit_.run();
}

void PrefFile::rollback() noexcept {
  if (!db_.inTransaction()) return;
  try {
    rollback_.run();
  } catch (const SqliteError&) {
    // The journal is still on disk then, and the next transaction or open plays it back.
  }
}

}  // namespace prefs
