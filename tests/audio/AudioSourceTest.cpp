// When an audio source counts as playing: by its clip's length, its loop flag and its object's state.

#include <limits>

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/engine/World.h"

namespace {

// Holds a source with a one-second clip that does not start by itself, so a test decides when
// playing begins.
class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    source.autoPlay = false;
    source.clipLength = 1.0f;
  }

  engine::World world;
  engine::SceneObject& ambience = world.createObject("ambience");
  audio::AudioSource& source = ambience.add<audio::AudioSource>();
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnTheRealTimeClock) {
  source.play();
  world.time().timeScale = 0.0f;  // paused game: the sound runs on
  world.step(0.5f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_DOUBLE_EQ(source.time(), 0.5);
  // The clock is now 1.25 seconds past the start, beyond the one-second clip, so the source has
  // ended and its time is back at zero.
  world.step(0.75f);
  EXPECT_FALSE(source.isPlaying()) << "ran to its end";
  EXPECT_DOUBLE_EQ(source.time(), 0.0);

  source.loop = true;
  source.play();
  world.step(2.5f);
  EXPECT_TRUE(source.isPlaying());
  // The time is the place within the clip: 2.5 seconds is two full rounds and half of a third.
  EXPECT_DOUBLE_EQ(source.time(), 0.5);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, WithoutAKnownLengthItPlaysUntilStopped) {
  // A length of zero stands for an unknown length, not an empty clip, so no end is worked out from
  // it.
  source.clipLength = 0.0f;
  source.play();
  world.step(1000.0f);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlace) {
  source.play();
  world.step(0.25f);
  source.pause();
  world.step(5.0f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_DOUBLE_EQ(source.time(), 0.25);
  source.resume();
  world.step(0.5f);
  EXPECT_TRUE(source.isPlaying());
  // The five paused seconds do not count: 0.25 before the pause and 0.5 after it give 0.75.
  EXPECT_DOUBLE_EQ(source.time(), 0.75);
}

TEST_F(AudioSourceTest, PlaysOnlyWhileEnabledOnAnActiveObject) {
  source.setEnabled(false);
  source.play();
  EXPECT_FALSE(source.isPlaying()) << "a disabled source does not start";

  // Set before enabling, because enabling is the moment that starts such a source.
  source.autoPlay = true;
  source.setEnabled(true);
  EXPECT_TRUE(source.isPlaying()) << "enabling starts a play-on-enable source";
  ambience.setActive(false);
  EXPECT_FALSE(source.isPlaying()) << "hiding the object stops it";
  ambience.setActive(true);
  EXPECT_TRUE(source.isPlaying());

  source.mute = true;
  EXPECT_TRUE(source.isPlaying()) << "muted still plays";
}

TEST_F(AudioSourceTest, VolumeStaysBetweenSilenceAndFull) {
  source.setVolume(1.7f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  source.setVolume(-0.2f);
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
  // NaN compares false with both ends of the range, so an ordinary range check can let it through;
  // the volume must still read as silence.
  source.setVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

}  // namespace
