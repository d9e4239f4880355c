// The kit's menu screens spell the keys they share with the game on their own side; both spellings
// must stay the same.

#include <gtest/gtest.h>

#include "core/Vocabulary.h"
#include "platform/kit/KitKeys.h"

namespace {

TEST(SharedMenuKeys, TheKitSpellsTheMenuKeysAsTheGameDoes) {
  using kit::KitKeys;
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {KitKeys::truckLevelId, Keys::truckLevelId},
      {KitKeys::truckLevelIdMap2, Keys::truckLevelIdMap2},
      {KitKeys::engine, Keys::engine},
      {KitKeys::speed, Keys::speed},
      {KitKeys::brake, Keys::brake},
      {KitKeys::totalPassed, Keys::totalPassed},
      {KitKeys::totalFailed, Keys::totalFailed},
      {KitKeys::passedLevels, Keys::passedLevels},
      {KitKeys::totalCollisions, Keys::totalCollisions},
      {KitKeys::levelXp, Keys::levelXp},
  };
  for (const auto& [kit, game] : pairs) EXPECT_EQ(kit, game);
}

}  // namespace
