// The keyboard's driving keys: defaults, the player's own choice stored under the kit's keys, one
// action per key, and the names the game's components see.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/KeyBindings.h"
#include "platform/kit/KitKeys.h"
#include "platform/prefs/PrefStore.h"

namespace kit_test {
namespace {

using kit::KeyAction;
using kit::KeyBindings;
using Keys = std::vector<std::string>;

// Exercises the table that maps each driving action to a list of keys, together with the store
// that keeps the player's changes. Binding replaces an action's list with one key, takes that key
// from any other action, and writes the lists that changed; reading the store rebuilds the same
// table. Lookups then go both ways, from action to keys and from key to action or to the name the
// game's components expect.
TEST(KeyBindings, DefaultsAreTheKeysTheGameAlwaysHad) {
  const KeyBindings keys;
  EXPECT_EQ(keys.keys(KeyAction::drive), (Keys{"up", "w"}));
  EXPECT_EQ(keys.keys(KeyAction::reverse), (Keys{"down", "s"}));
  EXPECT_EQ(keys.keys(KeyAction::handBrake), (Keys{"space"}));
  EXPECT_EQ(keys.keys(KeyAction::forksDown), (Keys{"page down", "g"}));
  EXPECT_EQ(keys.keys(KeyAction::cameraRight), (Keys{"e"}));
  EXPECT_EQ(keys.actionOf("t"), KeyAction::forksUp);
  EXPECT_EQ(keys.actionOf("x"), std::nullopt);
  // Row i must hold the action whose enum value is i; reordering the enum or the table alone fails
  // here.
  EXPECT_EQ(KeyBindings::actions().size(), KeyBindings::actionCount);
  for (std::size_t i = 0; i < KeyBindings::actionCount; ++i)
    EXPECT_EQ(static_cast<std::size_t>(KeyBindings::actions()[i].action), i)
        << "the table is in the enum's order";
}

TEST(KeyBindings, AKeyGivenToOneActionLeavesEveryOtherAndIsStored) {
  prefs::PrefStore store;
  KeyBindings keys = KeyBindings::stored(store);
  // Horn's whole list becomes w, and drive, which had up and w, keeps up; both lists are stored
  // because both changed.
  ASSERT_TRUE(keys.bind(KeyAction::horn, "w", store));
  EXPECT_EQ(keys.keys(KeyAction::horn), (Keys{"w"}));
  EXPECT_EQ(keys.keys(KeyAction::drive), (Keys{"up"})) << "the old default of drive stops driving";
  EXPECT_EQ(store.getString(kit::KitKeys::keyHorn), "w");
  EXPECT_EQ(store.getString(kit::KitKeys::keyDrive), "up");
  EXPECT_FALSE(store.hasKey(kit::KitKeys::keyReverse)) << "untouched actions store nothing";

  ASSERT_TRUE(keys.bind(KeyAction::forksUp, "page down", store));
  EXPECT_EQ(store.getString(kit::KitKeys::keyForksDown), "g");
  // This takes drive's last key. The w that horn gives up does not go back to drive.
  ASSERT_TRUE(keys.bind(KeyAction::horn, "up", store));
  EXPECT_TRUE(keys.keys(KeyAction::drive).empty()) << "an action may be left without a key";
  EXPECT_EQ(store.getString(kit::KitKeys::keyDrive), "");
  EXPECT_EQ(keys.shownKeys(KeyAction::drive), "none");

  // Read back as the next start of the game does.
  const KeyBindings again = KeyBindings::stored(store);
  // Drive's empty list has to survive the round trip: with no stored entry for it, the defaults up
  // and w would come back.
  for (const auto& a : KeyBindings::actions())
    EXPECT_EQ(again.keys(a.action), keys.keys(a.action)) << a.label;

  keys.restoreDefaults(store);
  EXPECT_EQ(keys.keys(KeyAction::drive), (Keys{"up", "w"}));
  for (const auto& a : KeyBindings::actions()) EXPECT_FALSE(store.hasKey(a.storeKey)) << a.storeKey;
}

TEST(KeyBindings, GivingAnActionItsDefaultsBackForgetsTheStoredChoice) {
  prefs::PrefStore store;
  KeyBindings keys;
  ASSERT_TRUE(keys.bind(KeyAction::restart, "f5", store));
  // The list equals the default again, so the entry is erased and not stored as r.
  ASSERT_TRUE(keys.bind(KeyAction::restart, "r", store));
  EXPECT_FALSE(store.hasKey(kit::KitKeys::keyRestart));
}

TEST(KeyBindings, KeysThatCannotBeGivenChangeNothing) {
  prefs::PrefStore store;
  KeyBindings keys;
  // The tab is refused because it separates the keys in a stored list, so a name holding one would
  // read back as two keys. The capital W fails although w is a valid key.
  for (const char* key :
       {"", "escape", "f3", "W", "a\tb", "a key name much longer than any key has ever had"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(keys.bind(KeyAction::drive, key, store));
  }
  EXPECT_EQ(keys.keys(KeyAction::drive), (Keys{"up", "w"}));
  // A refused key must leave no trace in the store either, not just in the table.
  EXPECT_EQ(store.size(), 0u);
}

TEST(KeyBindings, WhatTheStoreHoldsIsReadSafely) {
  prefs::PrefStore store;
  // A default of drive, a reserved key, an empty name, and a key steering left has too.
  store.setString(kit::KitKeys::keyHorn, "w\tescape\t\tj");
  store.setString(kit::KitKeys::keySteerLeft, "j");
  store.setInt(kit::KitKeys::keyRestart, 7);  // not a key list: the default
  // Horn's entry splits into w, escape, an empty name and j. The reserved and empty ones are
  // dropped, j goes to steering left, and w stays with horn, which leaves drive only up from its
  // defaults.
  const KeyBindings keys = KeyBindings::stored(store);
  EXPECT_EQ(keys.keys(KeyAction::horn), (Keys{"w"}))
      << "the earlier action in the list keeps a key both have";
  EXPECT_EQ(keys.keys(KeyAction::steerLeft), (Keys{"j"}));
  EXPECT_EQ(keys.keys(KeyAction::drive), (Keys{"up"})) << "a stored choice wins over a default";
  EXPECT_EQ(keys.keys(KeyAction::restart), (Keys{"r"}));
}

TEST(KeyBindings, ComponentsSeeTheGameNameOfTheActionAKeyWorks) {
  prefs::PrefStore store;
  KeyBindings keys;
  const struct {
    const char* key;
    const char* seen;
  } defaults[] = {{"q", "q"}, {"e", "e"}, {"r", "r"}, {"w", "w"}, {"escape", "escape"}, {"x", "x"}};
  // With the defaults in place each key is seen under its own name, even x, which works no action.
  for (const auto& c : defaults) EXPECT_EQ(keys.gameKeyFor(c.key), c.seen) << c.key;

  // Each bind frees or takes a key: q is freed by the camera's left turn, e is taken from its
  // right turn, w is taken from drive, and r is freed by restart.
  ASSERT_TRUE(keys.bind(KeyAction::cameraLeft, "z", store));
  ASSERT_TRUE(keys.bind(KeyAction::horn, "e", store));
  ASSERT_TRUE(keys.bind(KeyAction::restart, "w", store));
  const struct {
    const char* key;
    const char* seen;
  } rebound[] = {
      {"z", "q"},  // the player's key for the camera's left turn
      {"q", ""},   // its old key turns nothing
      {"e", ""},   // now the horn's: the camera's right turn has no key
      {"w", "r"},  // restarts
      {"r", ""},
  };
  // A key is seen as its action's game name, so w reads as r. The old names q, e and r must come
  // back empty, or they would still set off the actions they have lost.
  for (const auto& c : rebound) EXPECT_EQ(keys.gameKeyFor(c.key), c.seen) << c.key;
}

TEST(KeyBindings, KeysAreShownAsThePlayerReadsThem) {
  EXPECT_EQ(KeyBindings::shownName("page up"), "Page Up");
  EXPECT_EQ(KeyBindings::shownName("w"), "W");
  EXPECT_EQ(KeyBindings::shownName("keypad 5"), "Keypad 5");
  // The keys are joined in list order, each with its words capitalised.
  EXPECT_EQ(KeyBindings().shownKeys(KeyAction::forksUp), "Page Up / T");
}

}  // namespace
}  // namespace kit_test
