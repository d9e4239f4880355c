// The money display keeps no balance of its own: what it shows and every change it makes start
// from the stored coins, so grants written straight to the store are never lost.

#include <gtest/gtest.h>

#include <climits>

#include "platform/engine/World.h"
#include "platform/kit/MoneyDisplay.h"

namespace kit_test {
namespace {

class MoneyDisplayTest : public ::testing::Test {
 protected:
  engine::World world;
  ui::Text& label = world.createObject("Money").add<ui::Text>();
  kit::MoneyDisplay& display = world.createObject("Display").add<kit::MoneyDisplay>();

  void SetUp() override { display.totalMoneyText = label; }
};

TEST_F(MoneyDisplayTest, ShowsTheStoredCoinsWhenItStarts) {
  struct Case {
    int coins;
    const char* text;
  };
  const Case cases[] = {
      {0, "0 $"}, {300, "300 $"}, {1300, "1,300 $"}, {-2500, "-2,500 $"}, {INT_MAX, "2,147,483,647 $"}};
  for (const Case& c : cases) {
    world.prefs().setInt("Coins", c.coins);
    display.refresh();
    EXPECT_EQ(label.text, c.text);
  }
  world.prefs().setInt("Coins", 70);
  world.step(1.0f / 60);
  EXPECT_EQ(label.text, "70 $");
}

TEST_F(MoneyDisplayTest, ChangesStartFromTheStoredValue) {
  world.prefs().setInt("Coins", 1000);
  world.step(1.0f / 60);
  // A grant writes the store and the label behind the display's back ...
  world.prefs().setInt("Coins", 1300);
  label.text = "1,300 $ granted";
  world.step(1.0f / 60);
  EXPECT_EQ(label.text, "1,300 $ granted") << "kept until the display's own next change";
  // ... and the display's next change adds to the granted balance.
  display.addCoins(-300);
  EXPECT_EQ(world.prefs().getInt("Coins"), 1000);
  EXPECT_EQ(label.text, "1,000 $");
}

TEST_F(MoneyDisplayTest, TheBalanceStaysWithinRange) {
  world.prefs().setInt("Coins", INT_MAX - 10);
  display.addCoins(150000);
  EXPECT_EQ(world.prefs().getInt("Coins"), INT_MAX);
  world.prefs().setInt("Coins", INT_MIN + 5);
  display.addCoins(-50);
  EXPECT_EQ(world.prefs().getInt("Coins"), INT_MIN);
}

TEST_F(MoneyDisplayTest, ItsKeyComesFromTheSetUp) {
  display.balanceKey = "Gems";
  world.prefs().setInt("Gems", 12);
  world.prefs().setInt("Coins", 999);
  display.addCoins(3);
  EXPECT_EQ(world.prefs().getInt("Gems"), 15);
  EXPECT_EQ(world.prefs().getInt("Coins"), 999);
}

}  // namespace
}  // namespace kit_test
