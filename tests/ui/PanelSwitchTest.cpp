// A panel switch opens and closes its panel; without a panel it does nothing.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/PanelSwitch.h"

namespace {

// Checks that a panel switch sets the active flag of its panel and copes with having none. The
// fixture hides the panel before handing it over, so the first toggle opens it. The panel hangs
// under a canvas and the switch sits on an object outside it, so a test can hide the canvas
// without hiding the switch.
class PanelSwitchTest : public testing::Test {
 protected:
  PanelSwitchTest() {
    panel.setActive(false);
    panelSwitch.panel = panel;
  }

  engine::World world;
  engine::SceneObject& canvas = world.createObject("canvas");
  engine::SceneObject& panel = world.createObject("options", &canvas.transform());
  ui::PanelSwitch& panelSwitch = world.createObject("options button").add<ui::PanelSwitch>();
};

TEST_F(PanelSwitchTest, ToggleShowAndHideSetThePanel) {
  panelSwitch.toggle();
  EXPECT_TRUE(panel.ownActive());
  panelSwitch.toggle();
  EXPECT_FALSE(panel.ownActive());

  panelSwitch.show();
  panelSwitch.show();
  EXPECT_TRUE(panelSwitch.isShown()) << "showing twice leaves it shown";
  panelSwitch.hide();
  panelSwitch.hide();
  EXPECT_FALSE(panelSwitch.isShown());
}

TEST_F(PanelSwitchTest, ToggleFollowsThePanelsOwnFlagUnderAHiddenParent) {
  canvas.setActive(false);
  // Turns over the panel's own flag, which the hidden canvas does not alter, so the panel appears
  // once the canvas is active again.
  panelSwitch.toggle();
  EXPECT_TRUE(panel.ownActive());
  EXPECT_FALSE(panel.effectiveActive());
  canvas.setActive(true);
  EXPECT_TRUE(panel.effectiveActive()) << "opened while the canvas was hidden";
}

TEST_F(PanelSwitchTest, WithoutAPanelEveryActionDoesNothing) {
  // Here the panel is destroyed after it was assigned; the second switch below never had one.
  world.destroyNow(panel);
  panelSwitch.toggle();
  panelSwitch.show();
  panelSwitch.hide();
  EXPECT_FALSE(panelSwitch.isShown());

  ui::PanelSwitch& unset = world.createObject("loose button").add<ui::PanelSwitch>();
  unset.toggle();
  EXPECT_FALSE(unset.isShown());
}

}  // namespace
