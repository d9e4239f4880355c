// An on/off setting stored under its own key ("Record runs", "Ghost lap"): the toggle shows what is
// stored (a key not held: on), and each change of the toggle stores 1 or 0.

#include <gtest/gtest.h>

#include <optional>

#include "menu/StoredToggle.h"
#include "platform/engine/World.h"

namespace menu_test {
namespace {

struct SettingScreen {
  explicit SettingScreen(std::optional<int> stored) {
    if (stored) world.prefs().setInt("RecordRuns", *stored);
    setting.key = "RecordRuns";
    setting.toggle = toggle;
    toggle.onValueChanged.add([this](bool) { setting.store(); });
    world.step(1.0f / 60);
  }

  engine::World world;
  ui::Toggle& toggle = world.createObject("Record Runs").add<ui::Toggle>();
  StoredToggle& setting = world.createObject("Record Runs Setting").add<StoredToggle>();
};

TEST(StoredToggleTest, ShowsTheStoredStateAndStoresEachChange) {
  struct Case {
    std::optional<int> stored;
    bool shown;
  };
  for (const Case& c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{7, true}}) {
    SCOPED_TRACE(c.stored.value_or(-1));
    SettingScreen screen(c.stored);
    EXPECT_EQ(screen.toggle.checked(), c.shown);
    EXPECT_EQ(screen.world.prefs().hasKey("RecordRuns"), c.stored.has_value()) << "showing stores nothing";
    screen.toggle.setChecked(!c.shown);
    EXPECT_EQ(screen.world.prefs().getInt("RecordRuns", -1), c.shown ? 0 : 1);
  }
}

}  // namespace
}  // namespace menu_test
