// The truck kit spells the keys it shares with the game on its own side; both must agree, or a
// purchase in the shop would not unlock the garage's variants.

#include <gtest/gtest.h>

#include "core/Vocabulary.h"
#include "garage/AccessoryFamily.h"
#include "platform/kit/AccessoryKind.h"
#include "platform/kit/KitKeys.h"

namespace garage_test {
namespace {

TEST(SharedKeys, TheKitAndTheGameSpellThemAlike) {
  EXPECT_EQ(kit::KitKeys::coins, Keys::coins);
  EXPECT_EQ(kit::KitKeys::truckId, Keys::truckId);
  EXPECT_EQ(kit::KitKeys::truckColor, Keys::truckColor);
  EXPECT_EQ(kit::KitKeys::ambientSound, Keys::ambientSound);
  EXPECT_EQ(kit::KitKeys::levelXp, Keys::levelXp);
  EXPECT_EQ(kit::KitKeys::owned, StoredValues::on);
  EXPECT_EQ(kit::kitKey(Keys::truckColor, 12), compositeKey(Keys::truckColor, 12));
  EXPECT_EQ(kit::kitKey(7, Keys::exhaust, 10), compositeKey(7, Keys::exhaust, 10));
}

TEST(SharedKeys, EachFamilyUsesTheShopsWordsForItsKind) {
  for (const AccessoryFamily* family :
       {&AccessoryFamily::exhaust, &AccessoryFamily::guard, &AccessoryFamily::horn}) {
    SCOPED_TRACE(std::string(family->word));
    EXPECT_EQ(kit::accessoryWord(family->kind), family->word);
    EXPECT_EQ(kit::kitKey(3, kit::accessoryWord(family->kind), 1), family->ownershipKey(3, 1));
    EXPECT_EQ(kit::kitKey(3, kit::accessoryChoiceWord(family->kind)), family->choiceKey(3));
  }
  EXPECT_EQ(AccessoryFamily::guard.choiceKey(2), "2GuardID");
  EXPECT_EQ(AccessoryFamily::exhaust.ownershipKey(2, 1), "2Exhaust1");
}

}  // namespace
}  // namespace garage_test
