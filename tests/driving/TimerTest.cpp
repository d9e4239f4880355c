// The lap clock: its format at the edges and its running with the game clock.

#include "driving/DrivingFixture.h"
#include "driving/Timer.h"
#include "platform/ui/Text.h"

namespace driving_test {
namespace {

TEST(Timer, FormatsMinutesSecondsAndHundredths) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, "00 : 00 : 00"},       {0.5f, "00 : 00 : 50"},     {59.999f, "00 : 59 : 99"},
      {60.0f, "01 : 00 : 00"},      {61.5f, "01 : 01 : 50"},    {599.25f, "09 : 59 : 25"},
      {5999.0f, "99 : 59 : 00"},    {6000.0f, "100 : 00 : 00"}, {6001.5f, "100 : 01 : 50"},
      {60000.0f, "1000 : 00 : 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Timer::format(c.seconds), c.text) << c.seconds;
}

class TimerTest : public DrivingTest {
 protected:
  ui::Text& label = world.createObject("Clock").add<ui::Text>();
  engine::SceneObject& holder = dormant("Timer");
  Timer& timer = holder.add<Timer>();

  void SetUp() override {
    timer.timerLabel = label;
    frames(10, 0.25f);  // the game has been running 2.5 s before the level's clock starts
    holder.setActive(true);
  }
};

TEST_F(TimerTest, CountsFromItsOwnStart) {
  frames(1, 0.25f);  // starts, then counts this frame: nothing yet
  EXPECT_EQ(label.text, "00 : 00 : 00");
  frames(246, 0.25f);
  EXPECT_EQ(label.text, "01 : 01 : 50");
}

TEST_F(TimerTest, StandsStillWhilePausedAndGoesOnFromThere) {
  frames(5, 0.25f);
  EXPECT_EQ(label.text, "00 : 01 : 00");
  world.time().timeScale = 0.0f;
  frames(100, 0.25f);
  EXPECT_EQ(label.text, "00 : 01 : 00");
  world.time().timeScale = 1.0f;
  frames(2, 0.25f);
  EXPECT_EQ(label.text, "00 : 01 : 50");
}

}  // namespace
}  // namespace driving_test
