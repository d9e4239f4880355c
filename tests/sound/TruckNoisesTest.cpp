// The truck's other noises as heard, with its engine turned down: the reverse beeper beeps once a
// second in reverse and never going forward; a knock into a wall and a skid raise the noise band at
// the moment they happen and not before.

#include <vector>

#include "SoundWorld.h"
#include "core/Vocabulary.h"
#include "driving/SkidMarks.h"
#include "platform/kit/CollisionCounter.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace {

class TruckNoises : public SoundWorld {
 protected:
  TruckNoises() { world.prefs().setFloat(Keys::engineVolume, 0.0f); }

  // A box with the truck's controller and crash counter, floating (no gravity) past a camera.
  engine::SceneObject& floatingTruck() {
    world.of<physics::PhysicsWorld>().setGravity(glm::vec3(0.0f));
    engine::SceneObject& eye = world.createObject("camera");
    eye.transform().setPosition({6.0f, 1.0f, 0.0f});
    eye.add<render::Camera>();
    engine::SceneObject& truck = world.createObject("truck");
    auto& body = truck.add<physics::RigidBody>();
    body.setMass(8000.0f);
    truck.add<physics::BoxCollider>().setSize({2.5f, 2.0f, 6.0f});
    truck.add<kit::VehicleDrive>();
    truck.add<kit::CollisionCounter>();
    return truck;
  }

  // The energy of the band in stretches of 50 ms from `from`: how loud it is, moment by moment.
  std::vector<double> bandTrack(double from, double length, double low, double high) const {
    std::vector<double> track;
    for (double t = from; t + 0.05 <= from + length; t += 0.05)
      track.push_back(listening::bandEnergy(mix.mono(t, 0.05), mix.rate, low, high));
    return track;
  }
};

TEST_F(TruckNoises, TheReverseBeeperBeepsOnceASecondOnlyInReverse) {
  engine::SceneObject& truck = floatingTruck();
  auto* body = truck.component<physics::RigidBody>();
  body->setVelocity({0.0f, 0.0f, 2.0f});
  play(3.0);
  const double forward = listening::bandEnergy(mix.mono(0.5, 2.5), mix.rate, 900.0, 1100.0);
  mix.stereo.clear();
  play(3.0, [&] { body->setVelocity({0.0f, 0.0f, -2.0f}); });
  const double reverse = listening::bandEnergy(mix.mono(0.5, 2.5), mix.rate, 900.0, 1100.0);
  EXPECT_GT(reverse, 1000.0 * (forward + 1e-9)) << "the beeper's tone is there in reverse only";

  // Its rhythm: beeps start a second apart.
  const std::vector<double> track = bandTrack(0.0, 3.0, 900.0, 1100.0);
  double loudest = 0.0;
  for (double e : track) loudest = std::max(loudest, e);
  std::vector<double> onsets;
  for (std::size_t i = 1; i < track.size(); ++i)
    if (track[i] > 0.3 * loudest && track[i - 1] <= 0.3 * loudest)
      onsets.push_back(0.05 * static_cast<double>(i));
  ASSERT_GE(onsets.size(), 2u);
  for (std::size_t i = 1; i < onsets.size(); ++i) EXPECT_NEAR(onsets[i] - onsets[i - 1], 1.0, 0.1);
}

TEST_F(TruckNoises, AKnockRaisesTheNoiseBandWhenItHappens) {
  engine::SceneObject& truck = floatingTruck();
  engine::SceneObject& wall = world.createObject("wall");
  wall.transform().setPosition({0.0f, 0.0f, 12.0f});
  wall.add<physics::BoxCollider>().setSize({10.0f, 6.0f, 1.0f});
  auto* body = truck.component<physics::RigidBody>();
  auto* counter = truck.component<kit::CollisionCounter>();
  body->setVelocity({0.0f, 0.0f, 5.0f});
  double hitAt = -1.0;
  // Seen before a frame, the knock came in the frame before.
  play(3.0, [&] {
    if (hitAt < 0.0 && counter->knocks() > 0) hitAt = mix.seconds() - frame;
  });
  ASSERT_GT(hitAt, 0.5) << "the truck reaches the wall";
  const double before = listening::bandEnergy(mix.mono(hitAt - 0.35, 0.3), mix.rate, 1500.0, 8000.0);
  const double after = listening::bandEnergy(mix.mono(hitAt, 0.3), mix.rate, 1500.0, 8000.0);
  EXPECT_GT(after, 100.0 * (before + 1e-9));
}

TEST_F(TruckNoises, ASkidRaisesTheNoiseBandWhileTheMarksAreLaid) {
  loadGameScene("drift");
  engine::Transform* gas = world.find("Canvas")->transform().find("Gas");
  ASSERT_TRUE(gas);
  ASSERT_TRUE(gas->object().component<ui::Button>()->press());
  play(7.0);  // up to speed
  auto* truck = world.findFirst<kit::VehicleDrive>();
  ASSERT_TRUE(truck);
  double slideAt = -1.0;
  play(2.5, [&] {
    truck->drive(1.0f, 1.0f, false);  // full lock at speed
    std::vector<SkidMarks*> marks = world.findAll<SkidMarks>();
    for (const SkidMarks* mark : marks)
      if (slideAt < 0.0 && mark->sliding()) slideAt = mix.seconds() - frame;
  });
  ASSERT_GT(slideAt, 6.9) << "the tyres slide on full lock";
  const double before = listening::bandEnergy(mix.mono(slideAt - 0.35, 0.3), mix.rate, 1200.0, 6000.0);
  const double after = listening::bandEnergy(mix.mono(slideAt + 0.05, 0.3), mix.rate, 1200.0, 6000.0);
  EXPECT_GT(after, 20.0 * (before + 1e-9));
}

}  // namespace
