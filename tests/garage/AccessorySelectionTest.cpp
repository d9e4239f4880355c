// The accessory rows of the garage: lock markers, previews, the purchase through the shop, and the
// displays on the truck, for the exhaust, guard and horn families alike.

#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "core/Vocabulary.h"

namespace garage_test {
namespace {

// Plays the garage as a player would: a row's button selects a variant, the truck previews it, and
// a locked one opens the shop window, where buying records ownership and choice. Rows, displays
// and shop share the preferences, keyed by truck model, so many tests write keys directly and then
// call UpdateLocks or onStart to have them read again. The first frame, run by open(), performs
// the start steps, so whatever those must see is set before it. Strings such as "010" give one
// digit per variant, 1 for active.
TEST_F(GarageTest, OnAFirstStartEveryVariantIsLockedAndVariantZeroIsOnTheTruck) {
  open();
  for (FamilyRig& f : families) {
    SCOPED_TRACE(f.name());
    EXPECT_EQ(shown(f.locks), "111");
    EXPECT_EQ(shown(f.variants), "100");
    EXPECT_EQ(f.labels[0]->text, "500");
    EXPECT_EQ(f.labels[2]->text, "1500");
    for (int id = 0; id < variantCount; ++id) {
      // Closed before each choice, so an open window afterwards is the work of this selection and
      // not left from the one before.
      shop.ShowWindow(false);
      f.select(id);
      EXPECT_TRUE(windowShown()) << "variant " << id;
      EXPECT_EQ(shop.offeredTruck, 0);
      EXPECT_EQ(shop.offeredItem, id);
      EXPECT_EQ(shop.offeredKind, f.family->kind);
      EXPECT_EQ(f.display->storedChoice(), 0) << "a preview stores nothing";
    }
    EXPECT_EQ(shown(f.variants), "001") << "the last one chosen is previewed";
  }
  EXPECT_EQ(prefs().size(), 0u) << "looking and previewing write no key";
}

TEST_F(GarageTest, BuyingTakesThePriceOnlyWhenTheCoinsCoverIt) {
  struct Case {
    int coins;
    int price;
    bool bought;
  };
  const Case cases[] = {
      {1500, 1500, true},    // exactly enough
      {1499, 1500, false},   // one short
      {250000, 1500, true},  //
      {0, 0, true},          // a free variant
      {-20, 0, false},       // a balance below zero covers nothing
      {0, 1, false},         //
  };
  open();
  for (FamilyRig& f : families) {
    for (const Case& c : cases) {
      SCOPED_TRACE(f.name() + " coins " + std::to_string(c.coins) + " price " + std::to_string(c.price));
      // An earlier case may have bought the variant. Clearing the store does not redraw the
      // markers, so the rows are asked to, and the coins are set afterwards because they live in
      // the same store.
      prefs().deleteAll();
      exhaustRow.UpdateLocks();
      guardRow.UpdateLocks();
      hornRow.UpdateLocks();
      prefs().setInt(Keys::coins, c.coins);
      // Changed after the first frame, so the purchase has to use the shelf's price of the moment,
      // not one remembered at start.
      f.shelf->prices[1] = c.price;
      // A marker text: a refused purchase must leave it, while a completed one replaces it with
      // the new balance.
      money.text = "before";

      f.select(1);
      ASSERT_TRUE(windowShown());
      shop.buy();

      EXPECT_FALSE(windowShown()) << "the window closes either way";
      EXPECT_EQ(shown(f.variants), "010") << "the preview stays on the truck";
      const std::string owned = compositeKey(0, f.family->word, 1);
      const std::string choice = f.family->choiceKey(0);
      if (c.bought) {
        EXPECT_EQ(prefs().getInt(Keys::coins), c.coins - c.price);
        EXPECT_EQ(prefs().getInt(owned), StoredValues::on);
        // The fallback of -1 tells a missing key apart from a stored choice of variant 0.
        EXPECT_EQ(prefs().getInt(choice, -1), 1);
        EXPECT_EQ(shown(f.locks), "101");
        EXPECT_EQ(money.text, moneyDisplay.moneyText(c.coins - c.price));
      } else {
        EXPECT_EQ(prefs().getInt(Keys::coins), c.coins);
        EXPECT_FALSE(prefs().hasKey(owned));
        EXPECT_FALSE(prefs().hasKey(choice));
        EXPECT_EQ(shown(f.locks), "111");
        EXPECT_EQ(money.text, "before");
      }
    }
  }
}

TEST_F(GarageTest, OnlyTheValueThreeCountsAsBought) {
  struct Case {
    int stored;
    bool bought;
  };
  const Case cases[] = {{3, true}, {0, false}, {1, false}, {2, false}, {4, false}, {-3, false}};
  open();
  for (FamilyRig& f : families) {
    for (const Case& c : cases) {
      SCOPED_TRACE(f.name() + " stored " + std::to_string(c.stored));
      prefs().setInt(f.family->ownershipKey(0, 2), c.stored);
      // The first case, stored 3, fits variant 2 and writes this key; left in place it would make
      // the later, unbought cases read 2 instead of -1.
      prefs().deleteKey(f.family->choiceKey(0));
      exhaustRow.UpdateLocks();
      guardRow.UpdateLocks();
      hornRow.UpdateLocks();
      EXPECT_EQ(f.locks[2]->ownActive(), !c.bought);

      shop.ShowWindow(false);
      f.select(2);
      EXPECT_EQ(shown(f.variants), "001");
      EXPECT_EQ(windowShown(), !c.bought);
      EXPECT_EQ(prefs().getInt(f.family->choiceKey(0), -1), c.bought ? 2 : -1);
    }
  }
}

TEST_F(GarageTest, ChoosingABoughtVariantClosesAnOpenWindow) {
  open();
  prefs().setInt(AccessoryFamily::guard.ownershipKey(0, 1), StoredValues::on);
  guardRow.SelectGuard(2);  // locked: opens the window
  ASSERT_TRUE(windowShown());
  guardRow.SelectGuard(1);
  EXPECT_FALSE(windowShown());
  EXPECT_EQ(prefs().getInt(AccessoryFamily::guard.choiceKey(0)), 1);
  EXPECT_EQ(shown(families[1].variants), "010");
}

TEST_F(GarageTest, OwnershipBelongsToOneTruckModel) {
  open();
  prefs().setInt(Keys::coins, 5000);
  guardRow.SelectGuard(1);
  shop.buy();
  // The key is the truck number, the family word and the variant number: truck 0, Guard, variant
  // 1.
  ASSERT_EQ(prefs().getInt("0Guard1"), 3);

  // Another truck model is rolled in: guard 1 is locked for it, and choosing it offers it for truck 1.
  guard.carID = 1;
  guardRow.UpdateLocks();
  EXPECT_EQ(shown(families[1].locks), "111");
  guardRow.SelectGuard(1);
  EXPECT_TRUE(windowShown());
  EXPECT_EQ(shop.offeredTruck, 1);
  EXPECT_FALSE(prefs().hasKey("1GuardID"));

  guard.carID = 0;
  guardRow.UpdateLocks();
  // Truck 0's purchase was untouched by the visit of truck 1, so its marker for guard 1 is off
  // again.
  EXPECT_EQ(shown(families[1].locks), "101");
}

TEST_F(GarageTest, ATruckSwappedSinceTheLastLookUpIsJudgedByItsOwnPurchases) {
  open();
  prefs().setInt("0Exhaust2", 3);
  exhaustRow.UpdateLocks();  // looks at truck 0, which owns exhaust 2
  exhaust.carID = 4;         // truck 4 rolls in before the next look-up
  // No UpdateLocks runs after the swap, so the row has to read the truck number at the click;
  // relying on the last look-up would fit truck 0's exhaust to truck 4.
  exhaustRow.SelectExhaust(2);
  EXPECT_TRUE(windowShown()) << "truck 4 has not bought exhaust 2";
  EXPECT_EQ(shop.offeredTruck, 4);
  EXPECT_FALSE(prefs().hasKey("4ExhaustID")) << "not fitted for free";
}

TEST_F(GarageTest, AStoredChoiceOutsideTheListShowsNoVariant) {
  // Valid choices are 0 to 2: 3 is the first past the end, and -1 lies below the start. None is
  // clamped to a neighbouring variant.
  for (int stored : {3, 99, -1}) {
    SCOPED_TRACE(stored);
    prefs().setInt("0ExhaustID", stored);
    exhaust.onStart();  // as when the next scene starts
    EXPECT_EQ(shown(families[0].variants), "000");
  }
  // An empty entry in the list: that variant shows nothing and the others stay hidden.
  exhaust.Exhausts[1].reset();
  prefs().setInt("0ExhaustID", 1);
  exhaust.onStart();
  EXPECT_EQ(shown(families[0].variants), "000");
}

TEST_F(GarageTest, APreviewLeavesTheStoredChoiceForTheNextScene) {
  // Ownership and choice are stored before the first frame, because the display reads the choice
  // in its start step.
  prefs().setInt("0Horn2", 3);
  prefs().setInt("0HornID", 2);
  open();
  EXPECT_EQ(shown(families[2].variants), "001");
  hornRow.SelectHorn(1);   // locked: previewed
  shop.ShowWindow(false);  // closed without buying
  EXPECT_EQ(shown(families[2].variants), "010");

  engine::SceneObject& nextTruck = world.createObject("Next truck");
  T_Horn& nextHorns = nextTruck.add<T_Horn>();
  // The new display drives the same three objects, which still show the preview "010", so a change
  // to "001" must come from its own start step reading the stored choice 2.
  for (engine::SceneObject* variant : families[2].variants) nextHorns.Horns.emplace_back(variant);
  open();
  EXPECT_EQ(shown(families[2].variants), "001");
}

TEST_F(GarageTest, ShortListsAndAMissingShopDoNoHarm) {
  // Leaves one lock, two labels and one price against three variants, so a loop bounded by any
  // single list's length could run past another.
  shop.exhaust.locks.resize(1);        // fewer lock markers than prices
  shop.exhaust.priceLabels.resize(2);  // fewer labels
  shop.exhaust.prices.resize(1);       // ... and then fewer prices than labels
  open();
  EXPECT_EQ(families[0].locks[0]->ownActive(), true);
  EXPECT_EQ(families[0].labels[0]->text, "500");
  EXPECT_EQ(families[0].labels[1]->text, "") << "a label without a price is left alone";

  // From here the fixture's shop reference points to a destroyed object and must not be used; the
  // row has to manage without a shop.
  world.destroyNow(shopObject);
  guardRow.SelectGuard(1);
  EXPECT_EQ(shown(families[1].variants), "010") << "still previewed";
  EXPECT_FALSE(prefs().hasKey("0GuardID"));
}

}  // namespace
}  // namespace garage_test
