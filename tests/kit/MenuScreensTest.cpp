// The kit's menu screens: truck selection (where it leads, and the question before a truck is
// bought), the upgrade screen, the level selection and the play counters that the level-complete and
// game-over panels keep.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/kit/LevelCompletePanel.h"
#include "platform/kit/LevelSelect.h"
#include "platform/kit/LoadingBarOwner.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/kit/PlayCounters.h"
#include "platform/kit/PurchaseDialog.h"
#include "platform/kit/TruckModel.h"
#include "platform/kit/UpgradeShop.h"
#include "platform/kit/VehiclePicker.h"

namespace kit_test {
namespace {

// Drives the menu components as a player's presses would and checks what they store, show and
// load. The fixture fills the build list with empty scenes and starts in the selection screen, so
// a scene change can be told by name alone. The components share no direct links beyond those a
// test sets: they meet in the stored preferences, where the truck, level, coins and upgrade steps
// are kept. A requested scene load stays pending until the world steps, which lets a test inspect
// the request first. Panels are made inactive before their component is added, because showing
// them is what counts or pays.
class MenuScreensTest : public ::testing::Test {
 protected:
  MenuScreensTest() {
    std::vector<engine::SceneEntry> entries;
    for (const char* name : {"Selection", "Level Selects", "Map One", "Map Two", "Cargo Level"}) {
      entries.push_back({name, {}, std::make_shared<engine::CodeScene>([](engine::World&) {})});
    }
    world.scenes().setBuildList(std::move(entries));
    world.loadSceneNow("Selection");
  }
  // One step starts the components made since the last one and carries out a pending scene load;
  // tests that must keep a load pending do not call it.
  void frame() { world.step(1.0f / 60); }

  engine::World world;
};

TEST_F(MenuScreensTest, VehiclePickerBrowsesAndSelectsBehindTheLoadingBar) {
  world.prefs().setInt("TruckID", 1);
  auto& picker = world.createObject("Picker").add<kit::VehiclePicker>();
  for (int i = 0; i < 3; ++i) picker.trucks.push_back(world.createObject("Truck " + std::to_string(i)));
  engine::SceneObject& bar = world.createObject("Bar");
  bar.setActive(false);
  // The picker is never given the bar: it is found through this marker on another object when a
  // truck is selected.
  world.createObject("Marker").add<kit::LoadingBarOwner>().loadingBar = bar;
  frame();
  EXPECT_EQ(picker.shownTruck(), 1) << "starts on the stored truck";
  // A hidden preview is not found by name, so null here means the picker has hidden it.
  EXPECT_EQ(world.find("Truck 0"), nullptr);
  // From truck 1 of 0 to 2, two steps forward go to 2 and then round to 0; one step back from
  // there goes round to 2.
  picker.next();
  picker.next();
  EXPECT_EQ(picker.shownTruck(), 0) << "wraps round";
  picker.previous();
  EXPECT_EQ(picker.shownTruck(), 2);
  EXPECT_NE(world.find("Truck 2"), nullptr);
  // 3 is one past the last preview and -1 is below the first. The stored truck is still 1 although
  // truck 2 is shown, so browsing alone stores nothing.
  picker.selectTruck(3);
  picker.selectTruck(-1);
  EXPECT_EQ(world.prefs().getInt("TruckID"), 1) << "a truck without a preview is refused";
  EXPECT_FALSE(world.scenes().loadPending());
  picker.selectShown();
  EXPECT_EQ(world.prefs().getInt("TruckID"), 2);
  EXPECT_TRUE(bar.ownActive());
  // The load was only requested until now; this step makes it happen.
  frame();
  EXPECT_EQ(world.scenes().activeSceneName(), "Level Selects");
}

// Where selecting leads follows the stored text the scene names: the first matching entry, else the
// screen's own next scene; the label says which before the player selects.
TEST_F(MenuScreensTest, VehiclePickerLeadsWhereTheStoredModeSays) {
  auto& picker = world.createObject("Picker").add<kit::VehiclePicker>();
  picker.trucks.push_back(world.createObject("Truck 0"));
  picker.nextScene = "Level Selects";
  picker.nextSceneCaption = "Next: choose a level";
  picker.nextSceneKey = "GameMode";
  picker.nextScenes = {{"TimeMode", "Cargo Level", "Next: cargo against the clock"},
                       {"TimeMode", "Map Two", "not this one: the first match wins"}};
  picker.nextLabel = world.createObject("Next").add<ui::Text>();
  struct Case {
    const char* stored;  // nullptr: nothing stored
    const char* scene;
    const char* caption;
  };
  // The stored text must match exactly, capitals included: "timemode" falls back to the default
  // scene just as an unknown mode does.
  const Case cases[] = {{nullptr, "Level Selects", "Next: choose a level"},
                        {"TimeMode", "Cargo Level", "Next: cargo against the clock"},
                        {"timemode", "Level Selects", "Next: choose a level"},
                        {"FreeMode", "Level Selects", "Next: choose a level"}};
  // The pending load is known by its place in the build list, so it is turned into a name for
  // comparison.
  const auto pendingScene = [this] {
    return world.scenes().buildList()[static_cast<std::size_t>(world.scenes().pendingIndex())].name;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
    // Clears the mode left by the row before, so that the first row and the rows after it start
    // from the same empty store.
    world.prefs().deleteAll();
    if (c.stored) world.prefs().setString("GameMode", c.stored);
    // Called directly instead of stepping the world: a step would carry out the pending load and
    // leave this screen before the next row.
    picker.onStart();  // as the screen starts
    EXPECT_EQ(picker.nextLabel->text, c.caption);
    picker.selectShown();
    // Stops the test here if nothing is pending, before the index is used to look into the build
    // list.
    ASSERT_TRUE(world.scenes().loadPending());
    EXPECT_EQ(pendingScene(), c.scene);
  }
}

// A truck not yet owned is bought only on the dialog's yes; no, or too few coins, spend nothing and
// load nothing, and the dialog tells what is missing.
TEST_F(MenuScreensTest, VehiclePickerAsksBeforeItBuysATruck) {
  auto& picker = world.createObject("Picker").add<kit::VehiclePicker>();
  // The loop makes truck 0 free and truck 1 cost 15,000, so the truck's index and its price
  // differ.
  for (int price : {0, 15000}) {
    engine::SceneObject& preview = world.createObject("Truck " + std::to_string(price));
    auto& model = preview.add<kit::TruckModel>();
    model.title = price ? "Sprinter" : "Hauler";
    model.price = price;
    picker.trucks.push_back(preview);
  }
  engine::SceneObject& panel = world.createObject("Purchase");
  panel.setActive(false);
  auto& dialog = panel.add<kit::PurchaseDialog>();
  dialog.question = world.createObject("Question").add<ui::Text>();
  dialog.yesButton = world.createObject("Buy");
  dialog.noLabel = world.createObject("Cancel").add<ui::Text>();
  picker.purchaseDialog = dialog;
  frame();

  // 1,000 short of the price: the dialog opens to tell, with its yes button hidden and the other
  // one reading OK.
  world.prefs().setInt("Coins", 14000);
  picker.selectTruck(1);
  EXPECT_TRUE(panel.ownActive());
  EXPECT_EQ(dialog.question->text, "Not enough coins: the Sprinter costs 15,000 $,\nyou have 14,000 $");
  EXPECT_FALSE(dialog.yesButton->ownActive());
  EXPECT_EQ(dialog.noLabel->text, "OK");
  dialog.yes();  // nothing was asked: nothing happens
  EXPECT_FALSE(world.scenes().loadPending());

  // With enough coins the same dialog has to bring back the yes button and the Cancel caption that
  // the refusal changed.
  world.prefs().setInt("Coins", 16000);
  picker.selectTruck(1);
  EXPECT_TRUE(dialog.asking());
  EXPECT_EQ(dialog.question->text, "Buy the Sprinter for 15,000 $?\nYou have 16,000 $");
  EXPECT_TRUE(dialog.yesButton->ownActive());
  EXPECT_EQ(dialog.noLabel->text, "Cancel");
  dialog.no();
  EXPECT_FALSE(panel.ownActive());
  dialog.yes();  // a stale press after no
  EXPECT_EQ(world.prefs().getInt("Coins"), 16000);
  EXPECT_FALSE(world.scenes().loadPending());

  picker.selectTruck(1);
  // The answer must be checked against the balance at the moment of the press, not the one read
  // when the question was put; otherwise 100 - 15,000 would leave a debt.
  world.prefs().setInt("Coins", 100);  // spent elsewhere while the question showed
  dialog.yes();
  EXPECT_FALSE(world.scenes().loadPending());
  EXPECT_TRUE(panel.ownActive()) << "the dialog tells why it was not bought";
  EXPECT_FALSE(dialog.yesButton->ownActive());

  world.prefs().setInt("Coins", 16000);
  picker.selectTruck(1);
  dialog.yes();
  // 16,000 - 15,000 = 1,000. The purchase also selects the truck, requests the next scene and
  // closes the dialog.
  EXPECT_EQ(world.prefs().getInt("Coins"), 1000);
  EXPECT_EQ(world.prefs().getInt("TruckID"), 1);
  EXPECT_TRUE(world.scenes().loadPending());
  EXPECT_FALSE(panel.ownActive());
  picker.selectTruck(0);  // a truck every player has: no question
  EXPECT_FALSE(panel.ownActive());
  EXPECT_EQ(world.prefs().getInt("TruckID"), 0);
}

TEST_F(MenuScreensTest, UpgradesAreBoughtPerTruckWhileCoinsAndStepsLast) {
  auto& shop = world.createObject("Upgrades").add<kit::UpgradeShop>();
  shop.engineText = world.createObject("Engine").add<ui::Text>();
  shop.money = world.createObject("Money").add<kit::MoneyDisplay>();
  shop.money->totalMoneyText = world.createObject("Coins").add<ui::Text>();
  shop.enginePrices = {100, 200, 300, 400, 500, 600};  // one price more than there are steps
  shop.brakePrices = {50};
  shop.speedPrices = {100, 200, 300, 400, 500};
  // The truck's number ends the upgrade keys, so this test reads Engine2, Brake2 and Speed2.
  world.prefs().setInt("TruckID", 2);
  world.prefs().setInt("Coins", 1000);
  frame();
  EXPECT_EQ(shop.engineText->text, "0/5");
  shop.buyEngine();
  shop.buyEngine();
  EXPECT_EQ(world.prefs().getInt("Engine2"), 2);
  // The step already reached picks the price: 100 for step 0 and 200 for step 1 leave 700 of 1000.
  EXPECT_EQ(world.prefs().getInt("Coins"), 700);
  EXPECT_EQ(shop.engineText->text, "2/5");
  EXPECT_EQ(shop.money->totalMoneyText->text, "700 $");
  EXPECT_FALSE(world.prefs().hasKey("Engine0")) << "only the selected truck";
  shop.buyBrake();
  // The list holds a single price, so this press must change neither the step nor the 650 coins
  // left after the first.
  shop.buyBrake();  // no price for the second step
  EXPECT_EQ(world.prefs().getInt("Brake2"), 1);
  EXPECT_EQ(world.prefs().getInt("Coins"), 650);
  struct Case {
    int step;
    int coins;
    bool bought;
  };
  // Step 2 costs the third price, 300: 299 coins are refused and exactly 300 are enough. Step 5 is
  // the top, and the stored values -1 and 7 lie outside the range; they are refused and left as
  // they are, however many coins there are.
  const Case cases[] = {
      {2, 299, false}, {2, 300, true}, {5, 10000, false}, {-1, 10000, false}, {7, 10000, false}};
  for (const Case& c : cases) {
    world.prefs().setInt("Speed2", c.step);
    world.prefs().setInt("Coins", c.coins);
    // Without a dialog set, the purchase happens at once and the result tells whether it did.
    EXPECT_EQ(shop.buy("Speed", shop.speedPrices), c.bought) << c.step << " with " << c.coins;
    EXPECT_EQ(world.prefs().getInt("Speed2"), c.bought ? c.step + 1 : c.step);
  }
}

// With a dialog the upgrade buttons ask before they spend and tell why a step cannot be bought.
TEST_F(MenuScreensTest, UpgradesAreAskedForAndTooFewCoinsAreTold) {
  auto& shop = world.createObject("Upgrades").add<kit::UpgradeShop>();
  engine::SceneObject& panel = world.createObject("Purchase");
  panel.setActive(false);
  auto& dialog = panel.add<kit::PurchaseDialog>();
  dialog.question = world.createObject("Question").add<ui::Text>();
  // Setting the dialog is what makes the buttons ask; in the test before, without one, they bought
  // at once.
  shop.purchaseDialog = dialog;
  shop.enginePrices = {100, 2000};
  world.prefs().setInt("Coins", 1500);
  struct Case {
    void (kit::UpgradeShop::*press)();
    const char* asked;  // what the dialog says
    bool yes;           // the player's answer where there is a question
    int engineAfter;
    int coinsAfter;
  };
  // The rows build on each other: a no keeps 1,500, a yes for 100 leaves 1,400, the step for 2,000
  // is out of reach, and the brake for 400 leaves 1,000. The brake price is the shop's own
  // default.
  const Case cases[] = {
      {&kit::UpgradeShop::buyEngine, "Buy engine step 1 of 5 for 100 $?\nYou have 1,500 $", false, 0, 1500},
      {&kit::UpgradeShop::buyEngine, "Buy engine step 1 of 5 for 100 $?\nYou have 1,500 $", true, 1, 1400},
      {&kit::UpgradeShop::buyEngine,
       "Not enough coins: the next engine step costs 2,000 $,\nyou have 1,400 $", true, 1, 1400},
      {&kit::UpgradeShop::buyBrake, "Buy brake step 1 of 5 for 400 $?\nYou have 1,400 $", true, 1, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    (shop.*c.press)();
    EXPECT_TRUE(panel.ownActive());
    EXPECT_EQ(dialog.question->text, c.asked);
    // In the third row yes is pressed although nothing was asked, and must spend nothing.
    c.yes ? dialog.yes() : dialog.no();
    // No truck is stored in this test, so the upgrades go to truck 0.
    EXPECT_EQ(world.prefs().getInt("Engine0"), c.engineAfter);
    EXPECT_EQ(world.prefs().getInt("Coins"), c.coinsAfter);
  }
  // At the top step there is no price to ask for, and the dialog says so instead.
  world.prefs().setInt("Speed0", 5);
  shop.buySpeed();
  EXPECT_EQ(dialog.question->text, "The top speed is at its top step");
}

TEST_F(MenuScreensTest, LevelSelectionWritesTheMapsKeyAndLoadsTheMap) {
  auto& first = world.createObject("First").add<kit::LevelSelect>();
  first.mapScene = "Map One";
  // Levels count from 0, so a count of 5 allows 0 to 4, and the first refused number is the count
  // itself.
  first.levelCount = 5;
  first.loadingBar = world.createObject("Bar");
  first.loadingBar->setActive(false);
  auto& second = world.createObject("Second").add<kit::LevelSelect>();
  second.mapScene = "Map Two";
  second.levelKey = "TruckLevelIDmap2";
  second.levelCount = 3;
  for (int refused : {-1, 5}) first.selectLevel(refused);
  second.selectLevel(3);
  EXPECT_FALSE(world.scenes().loadPending());
  EXPECT_FALSE(first.loadingBar->ownActive());
  second.selectLevel(2);
  EXPECT_EQ(world.prefs().getInt("TruckLevelIDmap2"), 2);
  // Each map keeps its chosen level under its own key, so choosing on the second map must not
  // write the first map's.
  EXPECT_FALSE(world.prefs().hasKey("TruckLevelID"));
  // Requested while the second map's load is still pending. Both choices stay stored, but a single
  // scene is loaded.
  first.selectLevel(4);
  EXPECT_EQ(world.prefs().getInt("TruckLevelID"), 4);
  EXPECT_TRUE(first.loadingBar->ownActive());
  frame();
  EXPECT_EQ(world.scenes().activeSceneName(), "Map One") << "the last request of the frame wins";
}

TEST_F(MenuScreensTest, ShowingTheResultPanelsCountsPassesAndFailuresOnce) {
  world.loadSceneNow("Map One");
  world.prefs().setInt("TruckLevelID", 1);
  // A reward of 100 would run 50 past the largest int, so the sum has to be held there instead of
  // overflowing.
  world.prefs().setInt("Coins", INT_MAX - 50);
  engine::SceneObject& panelObject = world.createObject("Complete");
  panelObject.setActive(false);
  auto& panel = panelObject.add<kit::LevelCompletePanel>();
  panel.coinReward = 100;
  panel.xpReward = 10;
  // Activated twice with a pause between: the panel itself remembers that it has counted, and the
  // second showing adds nothing.
  panelObject.setActive(true);
  panelObject.setActive(false);
  panelObject.setActive(true);
  EXPECT_EQ(world.prefs().getInt("TotalPassed"), 1);
  EXPECT_EQ(world.prefs().getInt("PassedLevels"), 1);
  EXPECT_EQ(world.prefs().getInt("LevelXP"), 10);
  EXPECT_EQ(world.prefs().getInt("Coins"), INT_MAX) << "held at the top of the range";
  // A panel of the second map counts the level its own key names.
  world.prefs().setInt("TruckLevelIDmap2", 3);
  engine::SceneObject& secondMap = world.createObject("Second Map Complete");
  secondMap.setActive(false);
  secondMap.add<kit::LevelCompletePanel>().levelKey = "TruckLevelIDmap2";
  secondMap.setActive(true);
  EXPECT_EQ(world.prefs().getInt("PassedLevels"), 2);
  // The key is made of the scene's name and the level from the panel's own key, so level 3 here is
  // distinct from level 1 counted before.
  EXPECT_EQ(world.prefs().getInt("KitLevelPassedMap One/3"), 1);
  // The same level passed again counts as passed but not as a new distinct level; another counts.
  kit::PlayCounters::recordPass(world.prefs(), "Map One", 1, 5);
  kit::PlayCounters::recordPass(world.prefs(), "Map Two", 1, 5);
  // Two panels and two direct calls make 4 passes, but Map One level 1 came up twice, leaving
  // three distinct levels: Map One 1 and 3, and Map Two 1.
  EXPECT_EQ(world.prefs().getInt("TotalPassed"), 4);
  EXPECT_EQ(world.prefs().getInt("PassedLevels"), 3);
  EXPECT_EQ(world.prefs().getInt("LevelXP"), 30);
  // A game-over panel counts a failure when it shows, once.
  engine::SceneObject& gameOver = world.createObject("Game Over");
  gameOver.setActive(false);
  // Set while the object is still hidden, because the failure is counted at the moment it shows.
  gameOver.add<kit::PlayCounters>().failWhenShown = true;
  world.createObject("Counters").add<kit::PlayCounters>();  // not on a panel: counts nothing
  EXPECT_FALSE(world.prefs().hasKey("TotalFailed"));
  gameOver.setActive(true);
  gameOver.setActive(false);
  gameOver.setActive(true);
  EXPECT_EQ(world.prefs().getInt("TotalFailed"), 1);
  // Direct calls count each time; counting once is the component's rule, so the total goes from 1
  // to 2.
  kit::PlayCounters::recordFail(world.prefs());
  kit::PlayCounters::recordCollision(world.prefs());
  EXPECT_EQ(world.prefs().getInt("TotalFailed"), 2);
  EXPECT_EQ(world.prefs().getInt("TotalCollisions"), 1);
}

}  // namespace
}  // namespace kit_test
