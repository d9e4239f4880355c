// The horn plays the sound of the horn fitted to the selected truck.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kit/HornUnit.h"

namespace kit_test {
namespace {

class HornUnitTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::SceneObject& truck = world.createObject("Truck");
  audio::AudioSource& source = truck.add<audio::AudioSource>();
  kit::HornUnit& horn = truck.add<kit::HornUnit>();

  void SetUp() override {
    source.autoPlay = false;
    source.stop();  // it started on waking, before this set-up
    source.clipLength = 1.0f;
    horn.source = source;
    horn.hornSounds = {"horn-short", "horn-truck", "horn-tune"};
  }
};

TEST_F(HornUnitTest, TheSelectedTrucksFittedHornPicksTheSound) {
  struct Case {
    int truck;  // -1: no "TruckID" stored
    const char* fittedKey;
    int fitted;
    const char* clip;  // nullptr: silent
  };
  const Case cases[] = {
      {-1, nullptr, 0, "horn-short"},   // a fresh store: truck 0, horn 0
      {2, "2HornID", 2, "horn-tune"},   //
      {2, "0HornID", 1, "horn-short"},  // another truck's horn does not count
      {1, "1HornID", 3, nullptr},       // no sound for that horn
      {1, "1HornID", -1, nullptr},      //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fittedKey ? c.fittedKey : "(fresh)");
    world.prefs().deleteAll();
    source.stop();
    source.clip.clear();
    if (c.truck >= 0) world.prefs().setInt("TruckID", c.truck);
    if (c.fittedKey) world.prefs().setInt(c.fittedKey, c.fitted);
    horn.sound();
    EXPECT_EQ(source.isPlaying(), c.clip != nullptr);
    EXPECT_EQ(source.clip, c.clip ? c.clip : "");
  }
}

TEST_F(HornUnitTest, APlayingHornIsNotStartedAgain) {
  horn.sound();
  world.advanceRealTime(0.5);
  world.prefs().setInt("0HornID", 1);
  horn.sound();
  EXPECT_EQ(source.clip, "horn-short");
  EXPECT_DOUBLE_EQ(source.time(), 0.5);
  world.advanceRealTime(0.6);  // the first sound is over
  horn.sound();
  EXPECT_EQ(source.clip, "horn-truck");
}

}  // namespace
}  // namespace kit_test
