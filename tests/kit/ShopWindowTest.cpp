// The shop's purchase window on its own: the words of its keys in kind order, what it
// refuses to sell, and the balance shown after a purchase.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kit/AccessoryKind.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/kit/ShopWindow.h"

namespace kit_test {
namespace {

using kit::AccessoryKind;

// Checks the fixed numbers and words of the accessory kinds, then a purchase from offer to stored
// result. offer() sets the key number, item and kind, ShowWindow(true) opens the window with fresh
// texts, and buy() checks the price against the stored coins, writes the result and closes the
// window. The offer stays in the shop between calls, so buy() acts on the latest one. The world's
// prefs hold both the balance and the purchases, and the tests read them back directly.
TEST(AccessoryKind, WordsFollowTheKindOrder) {
  struct Case {
    AccessoryKind kind;
    int value;
    const char* word;
    const char* choice;
  };
  const Case cases[] = {{AccessoryKind::Ring, 0, "Ring", "RingID"},
                        {AccessoryKind::Horn, 1, "Horn", "HornID"},
                        {AccessoryKind::Guard, 2, "Guard", "GuardID"},
                        {AccessoryKind::Roof, 3, "Roof", "RoofID"},
                        {AccessoryKind::Exhaust, 4, "Exhaust", "ExhaustID"}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.kind), c.value);
    EXPECT_EQ(kit::accessoryWord(c.kind), c.word);
    EXPECT_EQ(kit::accessoryChoiceWord(c.kind), c.choice);
  }
  // 5 is one past the last kind: a number outside the list gives an empty word.
  EXPECT_EQ(kit::accessoryWord(static_cast<AccessoryKind>(5)), "");
}

// Members are built in the order they are declared, so world must stay first: every reference
// below it is made through it. The label is linked to nothing here; a test that needs the balance
// shown couples it to a display itself.
class ShopWindowTest : public ::testing::Test {
 protected:
  engine::World world;
  kit::ShopWindow& shop = world.createObject("Shop").add<kit::ShopWindow>();
  engine::SceneObject& window = world.createObject("Window");
  engine::SceneObject& hornLock = world.createObject("Horn lock 1");
  ui::Text& label = world.createObject("Money").add<ui::Text>();

  void SetUp() override {
    shop.window = window;
    // Prices and locks are both indexed by item. Horn 1 costs 800, which leaves 200 of the 1000
    // coins, and its lock is hornLock; item 0 has an empty handle in the same place to keep the
    // two lists in step.
    shop.horn.prices = {0, 800};
    shop.horn.locks = {engine::Handle<engine::SceneObject>(), hornLock};
    shop.exhaust.prices = {100, -5};  // a price typed wrong in the set-up
    world.prefs().setInt("Coins", 1000);
  }
};

TEST_F(ShopWindowTest, BuyingStoresTheItemUnderItsKindsWords) {
  auto& display = world.createObject("Display").add<kit::MoneyDisplay>();
  display.totalMoneyText = label;
  // The number leads the keys: 6, Horn and item 1 give "6Horn1" for the purchase and "6HornID" for
  // the item fitted.
  shop.offer(6, 1, AccessoryKind::Horn);
  shop.ShowWindow(true);
  shop.buy();
  EXPECT_EQ(world.prefs().getInt("Coins"), 200);
  EXPECT_EQ(world.prefs().getInt("6Horn1"), 3);
  EXPECT_EQ(world.prefs().getInt("6HornID"), 1);
  EXPECT_FALSE(hornLock.ownActive());
  EXPECT_FALSE(window.ownActive());
  EXPECT_EQ(label.text, "200 $") << "the display shows the balance as stored after the purchase";
}

TEST_F(ShopWindowTest, ItemsWithoutAPriceAreNotSold) {
  struct Case {
    AccessoryKind kind;
    int item;
  };
  const Case cases[] = {
      {AccessoryKind::Roof, 0},     // a kind this shop has no shelf for
      {AccessoryKind::Ring, 0},     //
      {AccessoryKind::Horn, 2},     // past the price list
      {AccessoryKind::Horn, -1},    //
      {AccessoryKind::Exhaust, 1},  // a negative price would pay the player
  };
  // SetUp gives the ring no prices, so even item 0 is past the end of its list, just as item 2 is
  // for the horn's two prices. Each case must end in an offered price of -1.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kit::accessoryWord(c.kind)) + std::to_string(c.item));
    // Both counts are taken before the offer, so a key written or a second log line from offer(),
    // ShowWindow() or buy() shows up in the checks.
    const std::size_t keys = world.prefs().size();
    const std::size_t mark = world.log().count();
    shop.offer(0, c.item, c.kind);
    EXPECT_EQ(shop.offeredPrice(), -1);
    shop.ShowWindow(true);
    shop.buy();
    EXPECT_EQ(world.prefs().size(), keys);
    EXPECT_EQ(world.prefs().getInt("Coins"), 1000);
    EXPECT_FALSE(window.ownActive());
    EXPECT_EQ(world.log().since(mark).size(), 1u) << "one line names the fault";
  }
}

TEST_F(ShopWindowTest, AnItemBoughtAlreadyIsNotPaidForTwice) {
  shop.offer(0, 1, AccessoryKind::Horn);
  shop.buy();
  ASSERT_EQ(world.prefs().getInt("Coins"), 200);
  // Another item is fitted and the lock shown again by hand, so the second buy has to put both
  // right. With 200 coins left, a price of 800 could not be paid, so this works only if the stored
  // purchase is recognised before the balance is judged.
  world.prefs().setInt("0HornID", 0);
  hornLock.setActive(true);
  shop.buy();  // the buy button once more, for the same item
  EXPECT_EQ(world.prefs().getInt("Coins"), 200);
  EXPECT_EQ(world.prefs().getInt("0HornID"), 1) << "fitted again";
  EXPECT_FALSE(hornLock.ownActive());
}

// Too few coins buy nothing and close the window, as every buy does; the notice beside it says why,
// until the window opens again.
TEST_F(ShopWindowTest, TooFewCoinsBuyNothingAndTheNoticeSaysWhy) {
  ui::Text& notice = world.createObject("Notice").add<ui::Text>();
  shop.notice = notice;
  // One coin short of the price; further down exactly 800 is enough, which pins the limit from
  // both sides.
  world.prefs().setInt("Coins", 799);
  shop.offer(0, 1, AccessoryKind::Horn);
  shop.ShowWindow(true);
  shop.buy();
  EXPECT_FALSE(window.ownActive());
  EXPECT_FALSE(world.prefs().hasKey("0Horn1"));
  EXPECT_EQ(world.prefs().getInt("Coins"), 799);
  EXPECT_EQ(notice.text, "Not enough coins: this horn costs 800 $, you have 799 $");
  // Opening again clears the notice but keeps the offer, so the buy() below needs no new offer().
  shop.ShowWindow(true);
  EXPECT_EQ(notice.text, "");
  world.prefs().setInt("Coins", 800);
  shop.buy();
  EXPECT_EQ(notice.text, "");
  EXPECT_EQ(world.prefs().getInt("0Horn1"), 3);
}

TEST_F(ShopWindowTest, ShowWindowShowsAndHides) {
  shop.ShowWindow(true);
  EXPECT_TRUE(window.ownActive());
  shop.ShowWindow(false);
  // Hiding a second time must leave the window hidden: the call sets the state, it does not toggle
  // it.
  shop.ShowWindow(false);
  EXPECT_FALSE(window.ownActive());
}

TEST_F(ShopWindowTest, TheWindowAsksForThePriceOfTheItemOnOffer) {
  ui::Text& question = world.createObject("Question").add<ui::Text>();
  shop.question = question;
  // Only the horn has a usable price for item 1. The exhaust's is -5 and the roof has no shelf, so
  // both get the refusal, without a price or balance.
  const std::pair<AccessoryKind, const char*> cases[] = {
      {AccessoryKind::Horn, "Buy this horn for 800 $?\nYou have 1,000 $"},
      {AccessoryKind::Exhaust, "This exhaust is not for sale"},
      {AccessoryKind::Roof, "This roof is not for sale"}};
  for (const auto& [kind, text] : cases) {
    shop.offer(0, 1, kind);
    shop.ShowWindow(true);
    EXPECT_EQ(question.text, text);
  }
}

}  // namespace
}  // namespace kit_test
