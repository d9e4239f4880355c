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
  EXPECT_EQ(engine::KitKeys::coins, Keys::coins);
  EXPECT_EQ(engine::KitKeys::truckId, Keys::truckId);
  EXPECT_EQ(engine::KitKeys::truckColor, Keys::truckColor);
  EXPECT_EQ(engine::KitKeys::ambientSound, Keys::ambientSound);
  EXPECT_EQ(engine::KitKeys::levelXp, Keys::levelXp);
  EXPECT_EQ(engine::KitKeys::owned, StoredValues::on);
  EXPECT_EQ(engine::kitKey(Keys::truckColor, 12), compositeKey(Keys::truckColor, 12));
  EXPECT_EQ(engine::kitKey(7, Keys::exhaust, 10), compositeKey(7, Keys::exhaust, 10));
}

TEST(SharedKeys, EachFamilyUsesTheShopsWordsForItsKind) {
  for (const AccessoryFamily* family :
       {&AccessoryFamily::exhaust, &AccessoryFamily::guard, &AccessoryFamily::horn}) {
    SCOPED_TRACE(std::string(family->word));
    EXPECT_EQ(engine::accessoryWord(family->kind), family->word);
    EXPECT_EQ(engine::kitKey(3, engine::accessoryWord(family->kind), 1), family->ownershipKey(3, 1));
    EXPECT_EQ(engine::kitKey(3, engine::accessoryChoiceWord(family->kind)), family->choiceKey(3));
  }
  EXPECT_EQ(AccessoryFamily::guard.choiceKey(2), "2GuardID");
  EXPECT_EQ(AccessoryFamily::exhaust.ownershipKey(2, 1), "2Exhaust1");
}

}  // namespace
}  // namespace garage_test
