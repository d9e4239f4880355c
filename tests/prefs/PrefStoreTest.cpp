// The store's values: what goes in comes back, in memory and through a save and a reopen.

#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "prefs/PrefTestSupport.h"

namespace {

using prefs::PrefStore;
using prefs::PrefValue;
using prefs_test::LogLines;
using prefs_test::TempDir;
using namespace std::string_literals;

// Puts values into a PrefStore and checks that they come back under the same key and type, from
// the live store and from a second store opened on the same path. A table of awkward keys and
// values goes through write and expectHolds, which pick the setter and getter from the type a
// variant holds; the other tests script their own sets, deletes and saves. A reopened store sees
// just what was saved, so inner blocks end one store's life before the next opens the file.
struct OddCase {
  const char* name;
  std::string key;
  PrefValue value;
};

// Keys must stay distinct, because the cases share one store and its size is compared with their
// number. Keys that differ in case or after a NUL would merge if the store folded case or cut at
// the NUL. The s suffix keeps the full length: "a\0b"s has 3 bytes, where a plain literal would
// end after the "a".
std::vector<OddCase> oddCases() {
  return {
      {"empty key", "", PrefValue(7)},
      {"case differs 1", "Coins", PrefValue(1)},
      {"case differs 2", "coins", PrefValue(2)},
      {"utf-8 key and value", "kamyonaı_ğüşöçİ_車", PrefValue("şoför 🚚"s)},
      {"nul in key 1", "a\0b"s, PrefValue(1)},
      {"nul in key 2", "a\0c"s, PrefValue(2)},
      {"nul in value", "plate", PrefValue("34\0ABC\0"s)},
      {"invalid utf-8", "\xff\xfe", PrefValue("\xc3\x28\x80\xff"s)},
      {"empty string", "chkMusic", PrefValue(""s)},
      {"very long key", std::string(70000, 'k'), PrefValue(3)},
      {"very long value", "long", PrefValue(std::string(1 << 20, 'v'))},
      {"int min", "intMin", PrefValue(std::numeric_limits<int>::min())},
      {"int max", "intMax", PrefValue(std::numeric_limits<int>::max())},
      {"negative zero", "negZero", PrefValue(-0.0f)},
      {"infinity", "inf", PrefValue(-std::numeric_limits<float>::infinity())},
      {"nan", "nan", PrefValue(std::numeric_limits<float>::quiet_NaN())},
      {"denormal", "tiny", PrefValue(std::numeric_limits<float>::denorm_min())},
      {"float max", "huge", PrefValue(std::numeric_limits<float>::max())},
      {"ordinary float", "volume", PrefValue(0.1f)},
  };
}

// get_if gives null unless the variant holds that very type, so at most one setter runs for a
// case.
void write(PrefStore& store, const OddCase& c) {
  if (const int* i = std::get_if<int>(&c.value)) store.setInt(c.key, *i);
  if (const float* f = std::get_if<float>(&c.value)) store.setFloat(c.key, *f);
  if (const std::string* s = std::get_if<std::string>(&c.value)) store.setString(c.key, *s);
}

// Floats compare by bits, so -0 and the exact value count; any NaN matches NaN.
void expectHolds(const PrefStore& store, const OddCase& c) {
  SCOPED_TRACE(c.name);
  // A fatal failure leaves this helper alone; the caller's loop goes on to the next case.
  ASSERT_TRUE(store.hasKey(c.key));
  if (const int* i = std::get_if<int>(&c.value)) {
    // The default differs from the table's ints, so a lost or retyped entry cannot pass by
    // returning it. The float and string defaults below work the same way.
    EXPECT_EQ(store.getInt(c.key, -1), *i);
  }
  if (const float* f = std::get_if<float>(&c.value)) {
    const float got = store.floatValue(c.key, 12.5f);
    // NaN is unequal even to itself and its bits may vary, so it needs its own check.
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      // With a plain float comparison, -0.0f (bits 0x80000000) that came back as 0.0f (bits 0)
      // would pass.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(*f)) << got;
    }
  }
  if (const std::string* s = std::get_if<std::string>(&c.value)) {
    EXPECT_EQ(store.getString(c.key, "?"), *s);
  }
}

TEST(PrefStore, OddKeysAndValuesRoundTripThroughAReopen) {
  TempDir dir;
  LogLines log;
  const std::vector<OddCase> cases = oddCases();
  {
    PrefStore store(dir / "prefs.sqlite", log.sink());
    for (const OddCase& c : cases) write(store, c);
    // A separate loop after the last write, so a case that overwrites an earlier one is caught.
    for (const OddCase& c : cases) expectHolds(store, c);
    EXPECT_EQ(store.size(), cases.size());
    EXPECT_TRUE(store.save());
  }
  PrefStore reopened(dir / "prefs.sqlite", log.sink());
  for (const OddCase& c : cases) expectHolds(reopened, c);
  EXPECT_EQ(reopened.size(), cases.size());
  EXPECT_FALSE(reopened.hasUnsavedChanges());
  // The message is built on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// Each key is read in all three types, before and after a reopen: only its own type gives its value.
TEST(PrefStore, ReadingInAnotherTypeOrAMissingKeyGivesTheDefault) {
  TempDir dir;
  // Shared by the live and the reopened store, so the types have to survive the file as well as
  // memory.
  const auto check = [](const PrefStore& store) {
    EXPECT_EQ(store.getInt("i"), 42);
    EXPECT_EQ(store.floatValue("i"), 0.0f);
    EXPECT_EQ(store.floatValue("i", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("i"), "");
    EXPECT_EQ(store.getString("i", "dflt"), "dflt");

    EXPECT_EQ(store.floatValue("f"), 1.5f);
    EXPECT_EQ(store.getInt("f"), 0);
    EXPECT_EQ(store.getInt("f", 9), 9);
    EXPECT_EQ(store.getString("f", "dflt"), "dflt");

    EXPECT_EQ(store.getString("s"), "42");
    // The text "42" is not parsed into a number: the caller's 9 comes back.
    EXPECT_EQ(store.getInt("s", 9), 9);
    EXPECT_EQ(store.floatValue("s", 2.5f), 2.5f);

    // Rewritten in another type: the new type alone counts.
    EXPECT_EQ(store.getString("retyped"), "now text");
    EXPECT_EQ(store.getInt("retyped", -1), -1);

    EXPECT_FALSE(store.hasKey("missing"));
    EXPECT_FALSE(store.hasKey("I"));  // keys are case-sensitive
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getInt("missing", -3), -3);
    EXPECT_EQ(store.floatValue("missing"), 0.0f);
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_EQ(store.getString("missing", "dflt"), "dflt");
  };
  {
    PrefStore store(dir / "prefs.sqlite");
    store.setInt("i", 42);
    store.setFloat("f", 1.5f);
    store.setString("s", "42");
    store.setInt("retyped", 5);
    store.setString("retyped", "now text");
    check(store);
    ASSERT_TRUE(store.save());
  }
  // The temporary store lives until the end of this full expression, long enough for check to read
  // it.
  check(PrefStore(dir / "prefs.sqlite"));
}

TEST(PrefStore, DeletesReachTheFile) {
  TempDir dir;
  const auto path = dir / "prefs.sqlite";
  {
    PrefStore store(path);
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.setString("c", "three");
    ASSERT_TRUE(store.save());
  }
  {
    PrefStore store(path);
    store.deleteKey("b");
    // Deleting a key that was never set is harmless and must not make the save below fail.
    store.deleteKey("never there");
    store.setInt("a", 10);  // a later save carries only what changed; "c" stays as it was
    EXPECT_FALSE(store.hasKey("b"));
    ASSERT_TRUE(store.save());
  }
  {
    PrefStore store(path);
    EXPECT_EQ(store.getInt("a"), 10);
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.getString("c"), "three");
    // Delete all, then write again before saving: only the new writes survive.
    store.deleteAll();
    EXPECT_EQ(store.size(), 0u);
    store.setInt("d", 4);
    // Set and deleted again between deleteAll and the save, so it must leave nothing in the file.
    store.setInt("gone", 5);
    store.deleteKey("gone");
    store.setString("c", "new c");
    ASSERT_TRUE(store.save());
  }
  PrefStore store(path);
  // The file held a=10 and c="three". deleteAll drops both, then d, gone and the new c go in and
  // gone comes out, which leaves 2.
  EXPECT_EQ(store.size(), 2u);
  EXPECT_EQ(store.getInt("d"), 4);
  EXPECT_EQ(store.getString("c"), "new c");
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_FALSE(store.hasKey("gone"));
}

TEST(PrefStore, WritesStayInMemoryUntilSaved) {
  TempDir dir;
  const auto path = dir / "deeper" / "folders" / "prefs.sqlite";  // made on open
  {
    PrefStore store(path);
    EXPECT_EQ(store.file(), path);
    EXPECT_FALSE(store.hasUnsavedChanges());
    store.setInt("Coins", 100);
    EXPECT_TRUE(store.hasUnsavedChanges());
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_TRUE(store.save());  // nothing to write is a success too
    store.setInt("Coins", 250);
    store.setString("plate", "06 TIR 06");
    store.deleteAll();
    store.setInt("after", 1);
    // deleteAll shows in memory at once, without a save, so the default 0 comes back.
    EXPECT_EQ(store.getInt("Coins"), 0);
  }  // dropped without a save
  PrefStore store(path);
  // 100 is the last saved value: neither the later 250 nor the deleteAll reached the file, because
  // dropping a store does not save it.
  EXPECT_EQ(store.getInt("Coins"), 100);
  EXPECT_FALSE(store.hasKey("plate"));
  EXPECT_FALSE(store.hasKey("after"));
}

TEST(PrefStore, MemoryOnlyStoreKeepsValuesAndSavesNothing) {
  PrefStore store;
  EXPECT_TRUE(store.file().empty());
  store.setInt("Coins", 5);
  store.setString("GameMode", "career");
  EXPECT_TRUE(store.hasUnsavedChanges());
  // With no path, save reports success and clears the unsaved mark while the values stay. A store
  // that was given a path but could not make its folder returns false instead.
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getInt("Coins"), 5);
  EXPECT_EQ(store.getString("GameMode"), "career");
}

}  // namespace
