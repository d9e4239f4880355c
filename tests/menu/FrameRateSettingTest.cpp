// The frame-rate choice: what each dropdown entry stores, what the screen shows for a stored value,
// and that a value the game never wrote reads as the default cap.

#include <gtest/gtest.h>

#include <optional>

#include "core/Vocabulary.h"
#include "menu/FrameRateSetting.h"
#include "platform/engine/World.h"

namespace menu_test {
namespace {

struct FrameRateScreen {
  explicit FrameRateScreen(std::optional<int> stored) {
    if (stored) world.prefs().setInt(Keys::frameRateCap, *stored);
    drop.setOptions({"30", "60", "Unlimited"});
    setting.frameRateDrop = drop;
    drop.onValueChanged.add([this](int) { setting.setFrameRate(); });
    world.step(1.0f / 60);
  }

  engine::World world;
  ui::Dropdown& drop = world.createObject("Frame Rate").add<ui::Dropdown>();
  FrameRateSetting& setting = world.createObject("Settings").add<FrameRateSetting>();
};

TEST(FrameRateSettingTest, StoredValuesShowAsTheirEntryAndUnknownOnesAsTheDefault) {
  struct Case {
    std::optional<int> stored;
    int shown;  // dropdown index
    int cap;    // what the window follows
  };
  const Case cases[] = {{std::nullopt, 1, 60}, {30, 0, 30}, {60, 1, 60},  {0, 2, 0},
                        {45, 1, 60},           {-1, 1, 60}, {1000, 1, 60}};
  for (const Case& c : cases) {
    FrameRateScreen screen(c.stored);
    EXPECT_EQ(screen.drop.value(), c.shown) << c.stored.value_or(-99);
    EXPECT_EQ(FrameRateSetting::storedCap(screen.world.prefs()), c.cap) << c.stored.value_or(-99);
  }
}

TEST(FrameRateSettingTest, EachEntryStoresItsCap) {
  FrameRateScreen screen(std::nullopt);
  for (int index : {2, 0, 1}) {
    screen.drop.setValue(index);
    EXPECT_EQ(screen.world.prefs().getInt(Keys::frameRateCap, -1),
              FrameRateSetting::caps[std::size_t(index)]);
  }
  // Without its dropdown the action does nothing.
  FrameRateSetting& lone = screen.world.createObject("Lone").add<FrameRateSetting>();
  lone.setFrameRate();
  screen.world.step(1.0f / 60);
  EXPECT_EQ(screen.world.prefs().getInt(Keys::frameRateCap, -1), 60);
}

}  // namespace
}  // namespace menu_test
