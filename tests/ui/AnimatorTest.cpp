// The menu animator's parameters, and the panels that follow them.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Animator.h"

namespace {

TEST(Animator, LinkedPanelsFollowTheirParameter) {
  engine::World world;
  auto& menu = world.createObject("menu");
  auto& animator = menu.addComponent<engine::Animator>();
  auto& play = world.createObject("play panel");
  auto& settings = world.createObject("settings panel");

  EXPECT_FALSE(animator.getBool("Play")) << "never set";
  animator.link("Play", play);
  animator.link("Settings", settings);
  EXPECT_FALSE(play.activeSelf()) << "linking applies the parameter at once";

  animator.setBool("Play", true);
  EXPECT_TRUE(play.activeSelf());
  EXPECT_FALSE(settings.activeSelf());
  animator.setBool("Settings", true);
  animator.setBool("Play", false);
  EXPECT_FALSE(play.activeSelf());
  EXPECT_TRUE(settings.activeSelf());

  world.destroyNow(settings);
  animator.setBool("Settings", false);  // a link to a destroyed panel is skipped
  EXPECT_FALSE(animator.getBool("Settings"));
  animator.setBool("Unlinked", true);
  EXPECT_EQ(animator.parameters().size(), 3u);
}

}  // namespace
