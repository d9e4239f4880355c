// Damaged and foreign files: moved aside whole, said in one line, and the store starts empty.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"
#include "prefs/PrefTestSupport.h"

namespace {

namespace fs = std::filesystem;
using prefs::PrefStore;
using prefs_test::LogLines;
using prefs_test::readBytes;
using prefs_test::TempDir;
using prefs_test::writeBytes;

// Fixed SQL on a raw connection, to build files the store did not write.
void runSql(const fs::path& file, const char* sql) {
  // The ASSERT returns from this helper only, not from the calling test. The error text is
  // allocated by SQLite, so it goes back through sqlite3_free, which accepts null.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  EXPECT_EQ(code, SQLITE_OK) << (error != nullptr ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The same size and seed give the same bytes, so a test can rebuild the expected content instead
// of keeping a copy.
std::string garbage(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The store is destroyed on return, so a damage case can then work on the file alone. Values are
// 100 letters each: 300 keys make over 30,000 bytes, enough for a cut in half to lose real
// content.
void writeGoodStore(const fs::path& file, int keys) {
  PrefStore store(file);
  for (int i = 0; i < keys; ++i) store.setString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
  ASSERT_TRUE(store.save());
}

// make gets a path in a fresh folder where nothing exists yet. It must create the file and leave
// no journal beside it.
struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// The cases run from bytes that are no database to valid databases that break one expectation. The
// magic is built with an explicit length of 16 because it ends in a NUL that a plain C string
// would drop; with 4080 bytes of garbage the file is 4096 bytes long.
std::vector<DamageCase> damageCases() {
  return {
      {"garbage bytes", [](const fs::path& f) { writeBytes(f, garbage(8192, 1)); }},
      {"shorter than a header", [](const fs::path& f) { writeBytes(f, "Coins=100\n"); }},
      {"garbage after the SQLite magic",
       [](const fs::path& f) { writeBytes(f, std::string("SQLite format 3\0", 16) + garbage(4080, 2)); }},
      {"another program's database",
       [](const fs::path& f) {
         runSql(f,
                "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ada', 10);"
                "PRAGMA application_id = 305419896;");
       }},
      {"our table without our application id",
       [](const fs::path& f) {
         // The columns include key, type and value, but application_id is never set, so a familiar
         // table alone must not be enough to claim the file.
         runSql(f,
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                "INSERT INTO prefs VALUES ('Coins', 0, 100);");
       }},
      {"a newer format version",
       [](const fs::path& f) {
         writeGoodStore(f, 3);
         runSql(f, "PRAGMA user_version = 2;");
       }},
      {"our ids on a table of another shape",
       [](const fs::path& f) {
         runSql(f,
                "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); PRAGMA application_id = 1414679376;"
                "PRAGMA user_version = 1;");
       }},
      {"a trigger on our table",
       [](const fs::path& f) {
         writeGoodStore(f, 3);
         // With this trigger in place each inserted row would empty the table, so saving into such
         // a file would lose everything.
         runSql(f, "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
       }},
      {"a value of an unknown type",
       [](const fs::path& f) {
         writeGoodStore(f, 3);
         // There is no WHERE, so all three rows get the unknown type.
         runSql(f, "UPDATE prefs SET type = 7;");
       }},
      {"a truncated store",
       [](const fs::path& f) {
         writeGoodStore(f, 300);
         fs::resize_file(f, fs::file_size(f) / 2);
       }},
  };
}

TEST(PrefStoreDamage, DamagedOrForeignFileIsMovedAsideAndTheStoreStartsEmpty) {
  for (const DamageCase& c : damageCases()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    c.make(path);
    // SQLite may roll a leftover journal back into the file when it opens it, which would spoil
    // the byte comparison below.
    ASSERT_FALSE(fs::exists(dir / "prefs.sqlite-journal"));
    // Read before the store opens the file, so any write made while inspecting it would show up as
    // a difference.
    const std::string original = readBytes(path);
    const fs::path movedTo = dir / "prefs.sqlite.damaged-1";

    LogLines log;
    PrefStore store(path, log.sink());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(movedTo.string()), std::string::npos) << log.lines[0];
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(readBytes(movedTo), original);  // kept byte for byte

    store.setInt("fresh", 1);
    EXPECT_TRUE(store.save());
    // Still the one line from opening: the save into the new file must add no complaint.
    EXPECT_EQ(log.lines.size(), 1u);

    LogLines reopenLog;
    PrefStore reopened(path, reopenLog.sink());
    EXPECT_TRUE(reopenLog.lines.empty()) << reopenLog.lines.front();
    EXPECT_EQ(reopened.size(), 1u);
    EXPECT_EQ(reopened.getInt("fresh"), 1);
  }
}

// Number 1 is taken beforehand, so round 2 must pick damaged-2 and round 3 damaged-3. The seed is
// the round number, which makes each moved file's content distinct.
TEST(PrefStoreDamage, MovingAsideNeverOverwritesAnEarlierOne) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite";
  writeBytes(dir / "prefs.sqlite.damaged-1", "kept from before");
  for (int round = 2; round <= 3; ++round) {
    writeBytes(path, garbage(5000, round));
    LogLines log;
    PrefStore store(path, log.sink());
    const fs::path movedTo = dir / ("prefs.sqlite.damaged-" + std::to_string(round));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(movedTo.string()), std::string::npos) << log.lines[0];
    EXPECT_EQ(readBytes(movedTo), garbage(5000, round));
  }
  EXPECT_EQ(readBytes(dir / "prefs.sqlite.damaged-1"), "kept from before");
}

// SQLite treats a zero-length file as an empty database, unlike the ten bytes of text in the
// "shorter than a header" case, which must be moved aside. The inner scope closes the store before
// the value is read back through a new one.
TEST(PrefStoreDamage, AnEmptyFileIsANewStoreNotADamagedOne) {
  TempDir dir;
  writeBytes(dir / "prefs.sqlite", "");
  LogLines log;
  {
    PrefStore store(dir / "prefs.sqlite", log.sink());
    store.setInt("x", 1);
    EXPECT_TRUE(store.save());
  }
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.damaged-1"));
  EXPECT_EQ(PrefStore(dir / "prefs.sqlite").getInt("x"), 1);
}

}  // namespace
