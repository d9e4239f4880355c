// The step line: what to do next, read off whether the watched object shows, all the level long.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/World.h"
#include "platform/kit/StageHint.h"
#include "platform/ui/Text.h"

namespace kit_test {
namespace {

TEST(StageHint, TheLineFollowsTheWatchedObjectAndTheTimedModeAddsItsRule) {
  struct Case {
    const char* mode;
    const char* hidden;  // the line while the watched object is hidden
  };
  const Case cases[] = {{"", "Fetch it"}, {"TimeMode", "Fetch it\nThe clock starts when you lift it"}};
  for (const Case& c : cases) {
    engine::World world;
    world.prefs().setString("GameMode", c.mode);
    engine::SceneObject& zone = world.createObject("Zone");
    zone.setActive(false);
    engine::SceneObject& labelObject = world.createObject("Goal Line");
    labelObject.setActive(false);
    auto& label = labelObject.add<ui::Text>();
    auto& hint = world.createObject("Goal").add<kit::StageHint>();
    hint.label = label;
    hint.watched = zone;
    hint.line = "Fetch it";
    hint.watchedLine = "Take it to the zone";
    hint.timedLine = "The clock starts when you lift it";
    world.step(0.02f);
    EXPECT_TRUE(labelObject.effectiveActive()) << c.mode;
    EXPECT_EQ(label.text, c.hidden) << c.mode;
    zone.setActive(true);
    world.step(0.02f);
    EXPECT_EQ(label.text, "Take it to the zone") << c.mode;
    zone.setActive(false);
    world.step(0.02f);
    EXPECT_EQ(label.text, c.hidden) << c.mode;
    // Long after the start it still tells the step.
    for (int frame = 0; frame < 600; ++frame) world.step(0.02f);
    EXPECT_TRUE(labelObject.effectiveActive()) << c.mode;
  }
}

}  // namespace
}  // namespace kit_test
