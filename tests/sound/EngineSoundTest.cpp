// The truck's engine as heard: its pitch (the firing rate of its cylinders) rises as the truck gathers
// speed on a held throttle and drops when the gearbox shifts up, then rises again in the next gear.

#include <vector>

#include "SoundWorld.h"
#include "core/Vocabulary.h"
#include "platform/ui/Button.h"

namespace {

class EngineSound : public SoundWorld {};

// The pitch every tenth of a second, from stretches of a fifth of a second.
std::vector<double> pitchTrack(const listening::Mix& mix) {
  std::vector<double> track;
  for (double t = 0.0; t + 0.2 <= mix.seconds(); t += 0.1)
    track.push_back(listening::pitch(listening::decimate(mix.mono(t, 0.2), 8), mix.rate / 8, 20.0, 200.0));
  return track;
}

TEST_F(EngineSound, PitchRisesWithTheRevsAndDropsAtAShift) {
  world.prefs().setFloat(Keys::effectsVolume, 0.0f);  // the engine alone
  loadExampleYard();
  engine::SceneObject* canvas = world.find("Canvas");
  ASSERT_TRUE(canvas);
  engine::Transform* gas = canvas->transform().find("Gas");
  ASSERT_TRUE(gas);
  play(1.0);  // idling
  ASSERT_TRUE(gas->object().component<ui::Button>()->press());
  play(6.0);
  const std::vector<double> track = pitchTrack(mix);
  ASSERT_GT(track.size(), 60u);
  EXPECT_NEAR(track[5], 32.5, 2.0) << "idling at 650 rpm: six cylinders fire three times a turn";

  // Shifts: the pitch falls by a sixth or more within three tenths of a second, and climbs again.
  int shifts = 0;
  double highest = 0.0;
  for (std::size_t i = 12; i + 6 < track.size(); ++i) {
    highest = std::max(highest, track[i]);
    const double after = std::min({track[i + 1], track[i + 2], track[i + 3]});
    if (after < track[i] * 5.0 / 6.0 && track[i + 6] > after * 1.05) {
      ++shifts;
      i += 6;
    }
  }
  EXPECT_GE(shifts, 2) << "first to second and second to third within six seconds";
  EXPECT_GT(highest, 2.2 * track[5]) << "the revs climb well above idle";
  // Between shifts the pitch only climbs (the truck gathers speed in its gear).
  int climbs = 0;
  for (std::size_t i = 12; i + 1 < track.size(); ++i) climbs += track[i + 1] > track[i] ? 1 : 0;
  EXPECT_GT(climbs, static_cast<int>(track.size()) / 2);
}

}  // namespace
