// The menu animator's parameters, and the panels that follow them.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Animator.h"

namespace {

TEST(Animator, LinkedPanelsFollowTheirParameter) {
  engine::World world;
  auto& menu = world.createObject("menu");
  auto& animator = menu.add<ui::Animator>();
  auto& play = world.createObject("play panel");
  auto& settings = world.createObject("settings panel");

  EXPECT_FALSE(animator.getBool("Play")) << "never set";
  animator.link("Play", play);
  animator.link("Settings", settings);
  // Nothing has set "Play" yet, so it reads as false and link() alone switches the panel off.
  EXPECT_FALSE(play.ownActive()) << "linking applies the parameter at once";

  animator.setBool("Play", true);
  EXPECT_TRUE(play.ownActive());
  EXPECT_FALSE(settings.ownActive());
  animator.setBool("Settings", true);
  // "Settings" is already true here, so the checks below show that clearing one parameter leaves
  // the other's panel alone.
  animator.setBool("Play", false);
  EXPECT_FALSE(play.ownActive());
  EXPECT_TRUE(settings.ownActive());

  world.destroyNow(settings);
  animator.setBool("Settings", false);  // a link to a destroyed panel is skipped
  EXPECT_FALSE(animator.getBool("Settings"));
  animator.setBool("Unlinked", true);
  // "Play", "Settings" and "Unlinked" make three: setting a name again adds no entry, and a
  // parameter counts without a linked panel.
  EXPECT_EQ(animator.parameters().size(), 3u);
}

}  // namespace
