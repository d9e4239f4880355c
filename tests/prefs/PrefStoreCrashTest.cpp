// A save killed at a random moment leaves exactly one whole saved state, never an older one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/PrefStore.h"
#include "prefs/PrefTestSupport.h"

namespace {

namespace fs = std::filesystem;
using prefs::PrefStore;
using prefs_test::LogLines;
using prefs_test::TempDir;

constexpr int keyCount = 200;

// Every key holds the generation, in one of the three types; strings are long enough that a save
// spans several pages of the file.
std::string keyName(int i) {
  return "key" + std::to_string(i);
}
std::string textFor(int generation, int i) {
  return "generation " + std::to_string(generation) + " of key " + std::to_string(i) + std::string(60, '.');
}

// The child: saves generation after generation until it is killed; after its first save it tells the
// parent through `ready`, so every round saves at least once however loaded the machine is.
[[noreturn]] void saveGenerationsUntilKilled(const fs::path& path, int ready) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  PrefStore store(path);
  int generation = store.getInt("generation");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);  // killed well before
  while (std::chrono::steady_clock::now() < deadline) {
    ++generation;
    for (int i = 0; i < keyCount; ++i) {
      if (i % 3 == 0) store.setInt(keyName(i), generation);
      if (i % 3 == 1) store.setFloat(keyName(i), static_cast<float>(generation));
      if (i % 3 == 2) store.setString(keyName(i), textFor(generation, i));
    }
    store.setInt("generation", generation);
    if (!store.save()) _exit(3);
    if (ready >= 0) {
      char saved = 1;
      if (write(ready, &saved, 1) != 1) _exit(5);
      close(ready);
      ready = -1;
    }
  }
  _exit(4);
}

// Keys (out of keyCount) that do not hold `generation`.
int keysNotAt(const PrefStore& store, int generation) {
  int wrong = 0;
  for (int i = 0; i < keyCount; ++i) {
    const std::string key = keyName(i);
    const bool right = i % 3 == 0   ? store.getInt(key, -1) == generation
                       : i % 3 == 1 ? store.floatValue(key, -1.0f) == static_cast<float>(generation)
                                    : store.getString(key) == textFor(generation, i);
    if (!right) ++wrong;
  }
  return wrong;
}

TEST(PrefStoreCrash, KilledSavesLeaveOneWholeGenerationThatNeverGoesBack) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite";
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMs(0, 30);
  constexpr int kills = 40;
  int lastGeneration = 0;
  int killsDuringSave = 0;
  for (int round = 0; round < kills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::fflush(nullptr);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(ready[0]);
      saveGenerationsUntilKilled(path, ready[1]);
    }
    close(ready[1]);
    char saved = 0;
    ASSERT_EQ(read(ready[0], &saved, 1), 1) << "the child never saved";
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself: " << status;
    // A journal left behind means the kill came in the middle of a save.
    if (fs::exists(dir / "prefs.sqlite-journal")) ++killsDuringSave;

    LogLines log;
    const PrefStore store(path, log.sink());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    const int generation = store.getInt("generation");
    if (generation == 0) {
      EXPECT_EQ(store.size(), 0u);  // killed before its first save
    } else {
      EXPECT_EQ(store.size(), static_cast<std::size_t>(keyCount + 1));
      ASSERT_EQ(keysNotAt(store, generation), 0) << "generation " << generation << " is only partly saved";
    }
    ASSERT_GE(generation, lastGeneration);
    lastGeneration = generation;
  }
  EXPECT_GE(lastGeneration, kills) << "every round saves at least once";
  EXPECT_GE(killsDuringSave, kills / 4) << "too few kills landed inside a save to prove anything";
  RecordProperty("killsDuringSave", killsDuringSave);
  RecordProperty("lastGeneration", lastGeneration);
}

}  // namespace
