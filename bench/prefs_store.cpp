// The preferences store against the bare tools under it:
// - a read of an existing int key vs std::unordered_map<std::string, int>::find (goal: within 1.5x);
// - a save of 200 changed keys vs a bare SQLite transaction of the same 200 upserts on the same
//   table with the same pragmas (goal: within 1.2x).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/prefs/PrefFile.h"
#include "platform/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int keyCount = 200;

std::vector<std::string> makeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < keyCount; ++i) keys.push_back("TruckUpgrade" + std::to_string(i));  // 13-15 chars
  return keys;
}

// A scratch folder for one benchmark's file, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  fs::path file() const { return path_ / "prefs.sqlite"; }

 private:
  fs::path path_;
};

void BM_UnorderedMapFind(benchmark::State& state) {
  const std::vector<std::string> keys = makeKeys();
  std::unordered_map<std::string, int> map;
  for (int i = 0; i < keyCount; ++i) map[keys[i]] = i;
  const std::string& key = keys[77];
  for (auto _ : state) {
    const auto found = map.find(key);
    benchmark::DoNotOptimize(found->second);
  }
}
BENCHMARK(BM_UnorderedMapFind);

void BM_PrefStoreGetInt(benchmark::State& state) {
  const std::vector<std::string> keys = makeKeys();
  prefs::PrefStore store;
  for (int i = 0; i < keyCount; ++i) store.setInt(keys[i], i);
  const std::string& key = keys[77];
  for (auto _ : state) benchmark::DoNotOptimize(store.getInt(key));
}
BENCHMARK(BM_PrefStoreGetInt);

// The same two, cycling through all 200 keys so every bucket and key length takes part.
void BM_UnorderedMapFindAllKeys(benchmark::State& state) {
  const std::vector<std::string> keys = makeKeys();
  std::unordered_map<std::string, int> map;
  for (int i = 0; i < keyCount; ++i) map[keys[i]] = i;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto found = map.find(keys[next]);
    benchmark::DoNotOptimize(found->second);
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_UnorderedMapFindAllKeys);

void BM_PrefStoreGetIntAllKeys(benchmark::State& state) {
  const std::vector<std::string> keys = makeKeys();
  prefs::PrefStore store;
  for (int i = 0; i < keyCount; ++i) store.setInt(keys[i], i);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt(keys[next]));
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_PrefStoreGetIntAllKeys);

// Each iteration changes all 200 keys in memory and saves them (the 200 writes are in the timing;
// they cost microseconds against the transaction's milliseconds).
void BM_PrefStoreSave200(benchmark::State& state) {
  const std::vector<std::string> keys = makeKeys();
  ScratchDir dir;
  prefs::PrefStore store(dir.file(),
                         [&](std::string_view line) { state.SkipWithError(std::string(line).c_str()); });
  for (int i = 0; i < keyCount; ++i) store.setInt(keys[i], i);
  if (!store.save()) return;
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < keyCount; ++i) store.setInt(keys[i], round * 1000 + i);
    if (!store.save()) break;
  }
}
BENCHMARK(BM_PrefStoreSave200)->Unit(benchmark::kMicrosecond);

// The same 200 upserts straight through SQLite: one connection, statements prepared once, the
// store's own table and pragmas, BEGIN IMMEDIATE ... COMMIT.
void BM_BareSqliteSave200(benchmark::State& state) {
  const std::vector<std::string> keys = makeKeys();
  ScratchDir dir;
  sqlite3* db = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* upsert = nullptr;
  bool ready = sqlite3_open(dir.file().c_str(), &db) == SQLITE_OK &&
               sqlite3_exec(db, prefs::PrefFile::settingsSql, nullptr, nullptr, nullptr) == SQLITE_OK &&
               sqlite3_exec(db, prefs::PrefFile::createSql, nullptr, nullptr, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db, prefs::PrefFile::upsertSql, -1, &upsert, nullptr) == SQLITE_OK;
  const auto upsertAll = [&](int round) {
    bool ok = sqlite3_step(begin) == SQLITE_DONE;
    sqlite3_reset(begin);
    for (int i = 0; ok && i < keyCount; ++i) {
      sqlite3_bind_blob(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert, 2, 0);
      sqlite3_bind_int(upsert, 3, round * 1000 + i);
      ok = sqlite3_step(upsert) == SQLITE_DONE;
      sqlite3_reset(upsert);
    }
    ok = ok && sqlite3_step(commit) == SQLITE_DONE;
    sqlite3_reset(commit);
    return ok;
  };
  ready = ready && upsertAll(0);
  if (!ready) state.SkipWithError(sqlite3_errmsg(db));
  int round = 0;
  for (auto _ : state) {
    if (!ready) break;
    if (!upsertAll(++round)) {
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
  }
  sqlite3_finalize(begin);
  sqlite3_finalize(commit);
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteSave200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
