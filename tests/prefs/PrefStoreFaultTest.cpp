// Save data is never lost or overwritten: a store file that cannot be read at start-up makes the run a
// guest run that never writes it (everything such a run changes was worked out from start values),
// and a file that goes away or cannot be written while the game runs ends with everything the player
// had and everything they changed.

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
  bool guest;  // the file could not be read at start: the run never writes it
};

void chmodTo(const fs::path& file, mode_t mode) {
  ASSERT_EQ(chmod(file.c_str(), mode), 0);
}

void lock(const fs::path& f, Locker& locker) {
  locker.lock(f);
}
void unlock(const fs::path&, Locker& locker) {
  locker.unlock();
}
void makeUnreadable(const fs::path& f, Locker&) {
  chmodTo(f, 0);
}
void makeReadable(const fs::path& f, Locker&) {
  chmodTo(f, 0600);
}

const Values onDisk = {
    {"Coins", "i:777"}, {"Plate", "s:34 TR 01"}, {"TruckID", "i:2"}, {"FirstRunDone", "i:1"}};

void saveProgress(const fs::path& file) {
  PrefStore earlier(file);
  earlier.setInt("Coins", 777);
  earlier.setString("Plate", "34 TR 01");
  earlier.setInt("TruckID", 2);
  earlier.setInt("FirstRunDone", 1);
  ASSERT_TRUE(earlier.save());
}

TEST(PrefStoreFaults, NothingThePlayerHadOrChangedIsLostAndNoStartValueReplacesIt) {
  const FaultCase cases[] = {
      {"locked by another program at start", true, false, lock, {}, 2, unlock, true},
      {"unreadable at start", true, true, makeUnreadable, {}, 2, makeReadable, true},
      {"read-only at start, writable later",
       true,
       true,
       [](const fs::path& f, Locker&) { chmodTo(f, 0444); },
       {},
       2,
       [](const fs::path& f, Locker&) { chmodTo(f, 0644); },
       false},
      {"renamed while running",
       true,
       false,
       {},
       [](const fs::path& f) { fs::rename(f, f.string() + ".old"); },
       0,
       {},
       false},
      {"deleted while running", true, false, {}, [](const fs::path& f) { fs::remove(f); }, 0, {}, false},
      {"a dangling link at start",
       false,
       false,
       [](const fs::path& f, Locker&) { fs::create_symlink(f.parent_path() / "elsewhere.sqlite", f); },
       {},
       1,
       [](const fs::path& f, Locker&) { fs::remove(f); },
       true},
      {"a link to an empty file at start",
       false,
       false,
       [](const fs::path& f, Locker&) {
         prefs_test::writeBytes(f.parent_path() / "empty", "");
         fs::create_symlink(f.parent_path() / "empty", f);
       },
       {},
       1,
       [](const fs::path& f, Locker&) { fs::remove(f); },
       true},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    if (c.progressOnDisk) saveProgress(file);
    runInChild([&] {
      if (c.plainUser) becomePlainUser(dir.path());
      Locker locker;
      if (c.atStart) c.atStart(file, locker);
      LogLines log;
      PrefStore store(file, log.sink());
      EXPECT_EQ(store.guest(), c.guest);
      // The kit's first-run values, then what the player does in this session.
      for (const auto& [key, value] : {std::pair{"Coins", 2000}, {"LevelXP", 1}, {"FirstRunDone", 1}})
        store.setDefaultInt(key, value);
      store.setInt("TruckID", 1);
      if (c.whileRunning) c.whileRunning(file);
      for (int i = 0; i < c.failedSaves; ++i) EXPECT_FALSE(store.save()) << "save " << i;
      // One line for what was found at start, one for the failed saves however many there were (a
      // guest's saves fail without a word); repeats are counted.
      const bool savesTold = !c.guest && c.failedSaves > 0;
      EXPECT_EQ(log.lines.size(), (c.atStart ? 1u : 0u) + (savesTold ? 1u : 0u));
      EXPECT_EQ(store.lastFault().times, savesTold ? c.failedSaves : (c.atStart ? 1 : 0));
      for (const std::string& line : log.lines)
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
      if (c.guest) {
        EXPECT_NE(log.lines.at(0).find("plays as a guest"), std::string::npos) << log.lines[0];
      }
      if (c.mend) c.mend(file, locker);
      EXPECT_EQ(store.save(), !c.guest) << "the save after the fault went";
      EXPECT_EQ(store.hasUnsavedChanges(), false);

      const Values session =
          c.progressOnDisk && !c.guest
              ? Values{{"Coins", "i:777"},
                       {"Plate", "s:34 TR 01"},
                       {"TruckID", "i:1"},
                       {"LevelXP", "i:1"},
                       {"FirstRunDone", "i:1"}}
              : Values{{"Coins", "i:2000"}, {"TruckID", "i:1"}, {"LevelXP", "i:1"}, {"FirstRunDone", "i:1"}};
      EXPECT_EQ(contents(store, keys), session) << "in memory";
      if (c.guest) {
        // The file is as the run found it: the saved progress, or no store at all.
        EXPECT_EQ(contents(PrefStore(file), keys), c.progressOnDisk ? onDisk : Values{}) << "in the file";
      } else {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(contents(PrefStore(file), keys), session) << "in the file";
      }
    });
  }
}

// The player has 50,000 coins on disk; the file is locked or unreadable as the game starts, and the
// lock goes while the player plays. What the run worked out from the first-run coins (100 earned,
// an exhaust of 1,500 bought) is never written over the saved game, at any later save.
TEST(PrefStoreFaults, AGuestRunNeverWritesWhatItWorkedOutFromStartValues) {
  struct Fault {
    const char* name;
    bool plainUser;
    void (*atStart)(const fs::path&, Locker&);
    void (*lifted)(const fs::path&, Locker&);
  };
  const Fault faults[] = {{"locked", false, lock, unlock},
                          {"unreadable", true, makeUnreadable, makeReadable}};
  struct Play {
    const char* name;
    void (*play)(PrefStore&);
  };
  const Play plays[] = {
      {"earns 100 coins", [](PrefStore& s) { s.setInt("Coins", s.getInt("Coins") + 100); }},
      {"buys a 1,500 exhaust",
       [](PrefStore& s) {
         s.setInt("Coins", s.getInt("Coins") - 1500);
         s.setInt("Exhaust1", 1);
       }},
  };
  for (const Fault& fault : faults) {
    for (const Play& play : plays) {
      SCOPED_TRACE(std::string(fault.name) + ", " + play.name);
      TempDir dir;
      const fs::path file = dir / "prefs.sqlite";
      {
        PrefStore player(file);
        player.setInt("Coins", 50000);
        player.setInt("FirstRunDone", 1);
        ASSERT_TRUE(player.save());
      }
      runInChild([&] {
        if (fault.plainUser) becomePlainUser(dir.path());
        Locker locker;
        fault.atStart(file, locker);
        LogLines log;
        PrefStore store(file, log.sink());
        if (!store.hasKey("FirstRunDone")) store.setDefaultInt("Coins", 2000);
        play.play(store);
        EXPECT_FALSE(store.save()) << "a scene load while the fault lasts";
        fault.lifted(file, locker);
        play.play(store);
        EXPECT_FALSE(store.save()) << "a scene load after the fault went";
        EXPECT_FALSE(store.save()) << "quitting";
        EXPECT_EQ(log.lines.size(), 1u);
        const PrefStore after(file);
        EXPECT_FALSE(after.guest());
        EXPECT_EQ(after.getInt("Coins"), 50000);
        EXPECT_FALSE(after.hasKey("Exhaust1"));
        EXPECT_EQ(after.size(), 2u);
      });
    }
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
                  " is a symbolic link; the store must be a regular file in the data folder; this run "
                  "plays as a guest: nothing it changes is saved, and the saved game is left as it is for "
                  "the next run");
    store.setInt("Coins", 5);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.getInt("Coins"), 5);
  }
  EXPECT_FALSE(fs::exists(dir / "elsewhere.sqlite"));
  EXPECT_EQ(readBytes(dir / "empty"), "");
}

}  // namespace
