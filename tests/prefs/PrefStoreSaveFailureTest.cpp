// A save that cannot be written fails whole: one line, memory unchanged, the file as it was, and
// the next save that can write carries the changes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/prefs/PrefStore.h"
#include "prefs/PrefTestSupport.h"

namespace {

namespace fs = std::filesystem;
using prefs::PrefStore;
using prefs_test::LogLines;
using prefs_test::runInChild;
using prefs_test::TempDir;
using prefs_test::writeBytes;

constexpr int keyCount = 50;
std::string keyName(int i) {
  return "key" + std::to_string(i);
}

// The state saved first.
void writeBefore(PrefStore& store) {
  store.setInt("Coins", 100);
  store.setString("plate", "06 ABC 06");
  store.setFloat("volume", 0.5f);
  for (int i = 0; i < keyCount; ++i) store.setString(keyName(i), "before " + std::string(100, 'a' + i % 26));
}

void expectBefore(const PrefStore& store) {
  EXPECT_EQ(store.size(), static_cast<std::size_t>(keyCount + 3));
  EXPECT_EQ(store.getInt("Coins"), 100);
  EXPECT_EQ(store.getString("plate"), "06 ABC 06");
  EXPECT_EQ(store.floatValue("volume"), 0.5f);
  for (int i = 0; i < keyCount; ++i) {
    EXPECT_EQ(store.getString(keyName(i)), "before " + std::string(100, 'a' + i % 26)) << keyName(i);
  }
}

// The changes whose save fails: edits in place, a delete, and a value big enough that the file
// has to grow. With `eraseFirst`, a deleteAll comes before them.
void changeToAfter(PrefStore& store, bool eraseFirst) {
  if (eraseFirst) store.deleteAll();
  store.setInt("Coins", 250);
  store.deleteKey("plate");
  store.setFloat("volume", 0.75f);
  for (int i = 0; i < keyCount; ++i) store.setString(keyName(i), "after " + std::to_string(i));
  store.setString("big", std::string(300000, 'b'));
}

void expectAfter(const PrefStore& store) {
  EXPECT_EQ(store.size(), static_cast<std::size_t>(keyCount + 3));
  EXPECT_EQ(store.getInt("Coins"), 250);
  EXPECT_FALSE(store.hasKey("plate"));
  EXPECT_EQ(store.floatValue("volume"), 0.75f);
  for (int i = 0; i < keyCount; ++i) EXPECT_EQ(store.getString(keyName(i)), "after " + std::to_string(i));
  EXPECT_EQ(store.getString("big"), std::string(300000, 'b'));
}

struct DiskFullCase {
  const char* name;
  std::function<rlim_t(std::uintmax_t fileSize)> limit;  // the largest file the save may write
  bool eraseFirst;
};

// The full disk is a file-size limit in a child process (SIGXFSZ ignored, so writes past it fail
// with EFBIG as on a full disk). At 0 not even the journal can be written; a little above the
// file's size the journal fits and the file fails to grow partway through the commit.
TEST(PrefStoreSaveFailure, FullDiskFailsTheWholeSaveAndTheNextSaveWritesIt) {
  const DiskFullCase cases[] = {
      {"journal cannot be written", [](std::uintmax_t) { return rlim_t{0}; }, false},
      {"file cannot grow", [](std::uintmax_t size) { return static_cast<rlim_t>(size + 65536); }, false},
      {"file cannot grow after delete all",
       [](std::uintmax_t size) { return static_cast<rlim_t>(size + 65536); }, true},
  };
  for (const DiskFullCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    runInChild([&] {
      LogLines log;
      PrefStore store(path, log.sink());
      writeBefore(store);
      ASSERT_TRUE(store.save());
      changeToAfter(store, c.eraseFirst);

      signal(SIGXFSZ, SIG_IGN);
      rlimit normal{};
      ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
      rlimit small = normal;
      small.rlim_cur = c.limit(fs::file_size(path));
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      const bool saved = store.save();
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &normal), 0);

      EXPECT_FALSE(saved);
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_NE(log.lines[0].find(path.string()), std::string::npos) << log.lines[0];
      EXPECT_TRUE(store.hasUnsavedChanges());
      expectAfter(store);
      {
        SCOPED_TRACE("the file after the failed save");
        expectBefore(PrefStore(path));
      }
      EXPECT_TRUE(store.save());
      ASSERT_EQ(log.lines.size(), 2u);
      EXPECT_EQ(log.lines[1], "preferences: saved to " + path.string() + " after 1 failed save");
      SCOPED_TRACE("the file after the next save");
      expectAfter(PrefStore(path));
    });
  }
}

// Root writes through any permission bits, so the obstacle is a folder where SQLite must create
// its journal: the save cannot start. Once the folder is gone the next save goes through.
TEST(PrefStoreSaveFailure, UnwritableJournalFailsTheSaveAndTheNextSaveWritesIt) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite";
  LogLines log;
  PrefStore store(path, log.sink());
  writeBefore(store);
  ASSERT_TRUE(store.save());
  changeToAfter(store, false);

  fs::create_directory(dir / "prefs.sqlite-journal");
  for (int save = 0; save < 4; ++save) EXPECT_FALSE(store.save());
  // Still blocked: the save fails, then the file cannot be opened afresh at each later save; each
  // fault is told once and counted after.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("could not save to " + path.string()), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[1].find("cannot open " + path.string()), std::string::npos) << log.lines[1];
  EXPECT_EQ(store.lastFault().line, log.lines[1]);
  EXPECT_EQ(store.lastFault().times, 3);
  EXPECT_TRUE(store.hasUnsavedChanges());
  expectAfter(store);

  fs::remove(dir / "prefs.sqlite-journal");
  {
    SCOPED_TRACE("the file after the failed saves");
    expectBefore(PrefStore(path));
  }
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(store.hasUnsavedChanges());
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[2], "preferences: saved to " + path.string() + " after 4 failed saves");
  SCOPED_TRACE("the file after the next save");
  expectAfter(PrefStore(path));
}

// The data folder cannot be made (a file is in the way): the run plays as a guest on memory, told in
// one line, and writes nothing even once the way is clear.
TEST(PrefStoreSaveFailure, FolderThatCannotBeMadeMakesAGuestRun) {
  TempDir dir;
  writeBytes(dir / "data", "a file where the folder should be");
  const fs::path path = dir / "data" / "prefs.sqlite";
  LogLines log;
  PrefStore store(path, log.sink());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find((dir / "data").string()), std::string::npos) << log.lines[0];
  EXPECT_TRUE(store.guest());
  writeBefore(store);
  EXPECT_FALSE(store.save());
  expectBefore(store);

  fs::remove(dir / "data");
  EXPECT_FALSE(store.save());
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
