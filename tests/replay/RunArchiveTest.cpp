// The window's runs kept in the data folder: the last run is last.rec, each start keeps the one
// before by its time, the oldest go past the last few and past the folder's size cap, and the
// stored setting turns the recording off.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/replay/RunArchive.h"
#include "platform/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;
using replay::RunArchive;

// Every test starts with no folder at all, so RunArchive::prepare has to make it, parent included,
// before runAt can write a run.
class RunArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files. The
    // extra "runs" level gives a parent that can be removed whole, whatever a test put at the
    // folder's path.
    folder = fs::temp_directory_path() / ("run-archive-test-" + std::to_string(::getpid())) / "runs";
    fs::remove_all(folder.parent_path());
  }
  void TearDown() override { fs::remove_all(folder.parent_path()); }

  // A run recorded at `second` (its file's time), `bytes` long.
  void runAt(int second, std::uintmax_t bytes = 100) {
    std::string error;
    const fs::path file = RunArchive::prepare(folder, error);
    ASSERT_EQ(file, folder / "last.rec") << error;
    std::ofstream(file) << "replay 1\n";
    // Size comes before time: resizing changes the file's modification time, so the time set below
    // has to be the last change.
    fs::resize_file(file, bytes);
    // Each later second gives a later time, so runs made within milliseconds still have a clear
    // oldest and newest.
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(second);
    fs::last_write_time(file, when);
  }

  std::set<std::string> names() const {
    std::set<std::string> all;
    for (const auto& entry : fs::directory_iterator(folder)) all.insert(entry.path().filename().string());
    return all;
  }

  fs::path folder;
};

TEST_F(RunArchiveTest, KeepsTheLastFewRunsNewestAsLastRec) {
  for (int run = 0; run < 8; ++run) runAt(run);
  const std::set<std::string> kept = names();
  // prepare leaves keptRuns - 1 old runs and the new last.rec takes the last place; 8 runs can
  // show this only while keptRuns is at most 8.
  EXPECT_EQ(kept.size(), static_cast<std::size_t>(RunArchive::keptRuns));
  EXPECT_TRUE(kept.contains("last.rec"));
  for (const std::string& name : kept) {
    if (name != "last.rec") {
      EXPECT_EQ(name.rfind("run-", 0), 0u) << name;
    }
  }
  std::string error;
  RunArchive::prepare(folder, error);
  EXPECT_FALSE(names().contains("last.rec")) << "kept by its time as the next run starts";
  EXPECT_EQ(names().size(), static_cast<std::size_t>(RunArchive::keptRuns - 1));
}

TEST_F(RunArchiveTest, TheOldestGoPastTheFolderCap) {
  // Three of these fill the cap, bar rounding, so the next prepare must drop one to fit runCap.
  // With a cap of 300, big is 100 and two runs leave 100 free: the count of 2 below needs runCap
  // to fit in that.
  const std::uintmax_t big = RunArchive::folderCap / 3;
  for (int run = 0; run < 3; ++run) runAt(run, big);
  std::string error;
  RunArchive::prepare(folder, error);
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(folder)) total += entry.file_size();
  EXPECT_LE(total + RunArchive::runCap, RunArchive::folderCap) << "room for the new run's cap";
  EXPECT_EQ(names().size(), 2u) << "the two newest of a third of the cap each";
}

TEST_F(RunArchiveTest, TheSettingTurnsItOff) {
  prefs::PrefStore store;
  EXPECT_TRUE(RunArchive::enabled(store)) << "on for a new player";
  store.setInt(RunArchive::settingKey, 0);
  EXPECT_FALSE(RunArchive::enabled(store));
  store.setInt(RunArchive::settingKey, 1);
  EXPECT_TRUE(RunArchive::enabled(store));
}

TEST_F(RunArchiveTest, AFolderThatCannotBeMadeIsTold) {
  // SetUp removed the parent and ofstream makes no folders, so without this line the blocking file
  // would not appear.
  fs::create_directories(folder.parent_path());
  std::ofstream(folder) << "a file where the folder should be";
  std::string error;
  EXPECT_TRUE(RunArchive::prepare(folder, error).empty());
  EXPECT_EQ(error, "cannot make the runs folder '" + folder.string() + "'");
}

}  // namespace
