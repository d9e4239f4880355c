// Save data is never lost: a store file that cannot be read at start-up, or that goes away or cannot
// be written while the game runs, ends with everything the player had and everything they changed,
// and no start value ever replaces the player's own.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"
#include "prefs/PrefTestSupport.h"

namespace {

namespace fs = std::filesystem;
using prefs::PrefStore;
using prefs_test::LogLines;
using prefs_test::readBytes;
using prefs_test::runInChild;
using prefs_test::TempDir;

// Another program holding the file's write lock (a second copy of the game, a backup tool).
class Locker {
 public:
  void lock(const fs::path& file) {
    ASSERT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void unlock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }
  ~Locker() {
    if (db_ != nullptr) unlock();
  }

 private:
  sqlite3* db_ = nullptr;
};

// Root reads and writes through any permission bits: permission cases drop to an ordinary user
// (in a child process) so that the file's mode means what it means for a player.
void becomePlainUser(const fs::path& dir) {
  if (geteuid() != 0) return;
  constexpr uid_t nobody = 65534;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    ASSERT_EQ(lchown(entry.path().c_str(), nobody, nobody), 0);
  ASSERT_EQ(chown(dir.c_str(), nobody, nobody), 0);
  ASSERT_EQ(setgid(nobody), 0);
  ASSERT_EQ(setuid(nobody), 0);
}

using Values = std::map<std::string, std::string>;  // key -> value as text ("i:777", "s:34 TR 01")

Values contents(const PrefStore& store, const std::vector<std::string>& keys) {
  Values out;
  for (const std::string& key : keys) {
    if (!store.hasKey(key)) continue;
    std::string text = store.getString(key, "\x01");
    out[key] = text != "\x01" ? "s:" + text : "i:" + std::to_string(store.getInt(key));
  }
  return out;
}
const std::vector<std::string> keys = {"Coins", "Plate", "TruckID", "LevelXP", "FirstRunDone"};

struct FaultCase {
  const char* name;
  bool progressOnDisk;  // the player's progress is in the file when the game starts
  bool plainUser;
  std::function<void(const fs::path& file, Locker&)> atStart;  // in place before the store opens
  std::function<void(const fs::path& file)> whileRunning;      // happens after the store opened
  int failedSaves;                                             // saves that fail while it lasts
  std::function<void(const fs::path& file, Locker&)> mend;     // the fault goes away
};

void chmodTo(const fs::path& file, mode_t mode) {
  ASSERT_EQ(chmod(file.c_str(), mode), 0);
}

TEST(PrefStoreFaults, NothingThePlayerHadOrChangedIsLostAndNoStartValueReplacesIt) {
  const FaultCase cases[] = {
      {"locked by another program at start",
       true,
       false,
       [](const fs::path& f, Locker& locker) { locker.lock(f); },
       {},
       1,
       [](const fs::path&, Locker& locker) { locker.unlock(); }},
      {"unreadable at start",
       true,
       true,
       [](const fs::path& f, Locker&) { chmodTo(f, 0); },
       {},
       1,
       [](const fs::path& f, Locker&) { chmodTo(f, 0600); }},
      {"read-only at start, writable later",
       true,
       true,
       [](const fs::path& f, Locker&) { chmodTo(f, 0444); },
       {},
       2,
       [](const fs::path& f, Locker&) { chmodTo(f, 0644); }},
      {"renamed while running",
       true,
       false,
       {},
       [](const fs::path& f) { fs::rename(f, f.string() + ".old"); },
       0,
       {}},
      {"deleted while running", true, false, {}, [](const fs::path& f) { fs::remove(f); }, 0, {}},
      {"a dangling link at start",
       false,
       false,
       [](const fs::path& f, Locker&) { fs::create_symlink(f.parent_path() / "elsewhere.sqlite", f); },
       {},
       1,
       [](const fs::path& f, Locker&) { fs::remove(f); }},
      {"a link to an empty file at start",
       false,
       false,
       [](const fs::path& f, Locker&) {
         prefs_test::writeBytes(f.parent_path() / "empty", "");
         fs::create_symlink(f.parent_path() / "empty", f);
       },
       {},
       1,
       [](const fs::path& f, Locker&) { fs::remove(f); }},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    if (c.progressOnDisk) {
      PrefStore earlier(file);
      earlier.setInt("Coins", 777);
      earlier.setString("Plate", "34 TR 01");
      earlier.setInt("TruckID", 2);
      earlier.setInt("FirstRunDone", 1);
      ASSERT_TRUE(earlier.save());
    }
    runInChild([&] {
      if (c.plainUser) becomePlainUser(dir.path());
      Locker locker;
      if (c.atStart) c.atStart(file, locker);
      LogLines log;
      PrefStore store(file, log.sink());
      // The kit's first-run values, then what the player does in this session.
      for (const auto& [key, value] : {std::pair{"Coins", 2000}, {"LevelXP", 1}, {"FirstRunDone", 1}})
        store.setDefaultInt(key, value);
      store.setInt("TruckID", 1);
      if (c.whileRunning) c.whileRunning(file);
      for (int i = 0; i < c.failedSaves; ++i) EXPECT_FALSE(store.save()) << "save " << i;
      EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(c.failedSaves + (c.atStart ? 1 : 0)));
      for (const std::string& line : log.lines)
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
      if (c.mend) c.mend(file, locker);
      EXPECT_TRUE(store.save());
      EXPECT_FALSE(store.hasUnsavedChanges());

      Values expected =
          c.progressOnDisk
              ? Values{{"Coins", "i:777"},
                       {"Plate", "s:34 TR 01"},
                       {"TruckID", "i:1"},
                       {"LevelXP", "i:1"},
                       {"FirstRunDone", "i:1"}}
              : Values{{"Coins", "i:2000"}, {"TruckID", "i:1"}, {"LevelXP", "i:1"}, {"FirstRunDone", "i:1"}};
      EXPECT_EQ(contents(store, keys), expected) << "in memory";
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
      EXPECT_EQ(contents(PrefStore(file), keys), expected) << "in the file";
    });
  }
}

TEST(PrefStoreFaults, ALinkIsNeverFollowedAndItsTargetStaysAsItWas) {
  TempDir dir;
  prefs_test::writeBytes(dir / "empty", "");
  fs::create_symlink(dir / "elsewhere.sqlite", dir / "dangling.sqlite");
  fs::create_symlink(dir / "empty", dir / "to-empty.sqlite");
  for (const char* name : {"dangling.sqlite", "to-empty.sqlite"}) {
    SCOPED_TRACE(name);
    LogLines log;
    PrefStore store(dir / name, log.sink());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "preferences: " + (dir / name).string() +
                  " is a symbolic link; the store must be a regular file in the data folder; keeping "
                  "preferences in memory and trying again at the next save");
    store.setInt("Coins", 5);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.getInt("Coins"), 5);
  }
  EXPECT_FALSE(fs::exists(dir / "elsewhere.sqlite"));
  EXPECT_EQ(readBytes(dir / "empty"), "");
}

}  // namespace
