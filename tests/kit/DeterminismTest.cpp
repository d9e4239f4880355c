// Same inputs, same frame times: the same placements to the last bit, run after run.

#include <bit>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include "platform/engine/World.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/TruckTemplate.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace kit_test {
namespace {

class Shuttle : public engine::Component {
 public:
  void onPhysicsStep() override {
    auto* body = component<physics::RigidBody>();
    float dx = (world().time().physicsTime < 3.0 ? 1.0f : -1.0f) * world().time().physicsStep;
    body->movePosition(body->position() + glm::vec3(dx, 0, 0));
  }
};

void appendBits(std::vector<std::uint32_t>& bits, const glm::vec3& p, const glm::quat& q) {
  for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) bits.push_back(std::bit_cast<std::uint32_t>(f));
}

// Drives the truck with a trailer through a yard of crates, a moving platform and trigger volumes,
// and returns the bits of every body's placement after every frame, then of every wheel's pose.
// `askWheelPoses`: also reads the wheels' poses after each frame, as a drawn wheel would.
std::vector<std::uint32_t> runYard(const std::vector<float>& frameTimes, bool askWheelPoses = false) {
  engine::World world;
  world.install(std::make_unique<physics::PhysicsWorld>());
  world.createObject("ground").add<physics::PlaneCollider>();
  engine::SceneObject& truckTemplate = kit::buildTruckTemplate(world);
  engine::SceneObject& trailerTemplate = kit::buildTrailerTemplate(world);
  engine::SceneObject& truck = world.copyOf(truckTemplate, {0, 0.55f, 0}, glm::quat(1, 0, 0, 0));
  engine::SceneObject& trailer =
      world.copyOf(trailerTemplate, kit::trailerPositionBehind(truck), glm::quat(1, 0, 0, 0));
  kit::coupleTrailer(trailer, truck);
  std::vector<physics::RigidBody*> bodies{truck.component<physics::RigidBody>(),
                                          trailer.component<physics::RigidBody>()};
  for (int i = 0; i < 10; ++i) {
    engine::SceneObject& crate = world.createObject("crate");
    crate.transform().setPosition({-3.0f + 0.7f * static_cast<float>(i % 5), 0.3f + 0.6f * (i / 5), 14.0f});
    bodies.push_back(&crate.add<physics::RigidBody>());
    bodies.back()->setMass(40.0f);
    crate.add<physics::BoxCollider>().setSize({0.6f, 0.6f, 0.6f});
  }
  engine::SceneObject& platform = world.createObject("platform");
  platform.transform().setPosition({6, 0.2f, 10});
  bodies.push_back(&platform.add<physics::RigidBody>());
  bodies.back()->setKinematic(true);
  platform.add<physics::BoxCollider>().setSize({3, 0.4f, 3});
  platform.add<Shuttle>();
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject& zone = world.createObject("zone");
    zone.transform().setPosition({0, 1, 5.0f + 4.0f * static_cast<float>(i)});
    auto& box = zone.add<physics::BoxCollider>();
    box.setSize({4, 2, 1});
    box.setTrigger(true);
  }
  auto& drive = *truck.component<kit::VehicleDrive>();
  auto& fork = *truck.transform().find("Fork")->object().component<kit::ForkPlatform>();

  std::vector<std::uint32_t> bits;
  glm::vec3 position;
  glm::quat rotation;
  for (std::size_t frame = 0; frame < frameTimes.size(); ++frame) {
    float t = static_cast<float>(world.time().time);
    drive.drive(t < 4.0f ? 1.0f : -0.5f, t > 2.0f ? 0.6f : 0.0f, t > 6.0f);
    fork.raise(t > 1.0f && t < 2.0f);
    world.step(frameTimes[frame]);
    for (physics::RigidBody* body : bodies)
      appendBits(bits, body->transform().position(), body->transform().rotation());
    if (askWheelPoses) {
      for (const auto& wheel : drive.wheels()) wheel->pose(position, rotation);
    }
  }
  for (const auto& wheel : drive.wheels()) {
    wheel->pose(position, rotation);
    appendBits(bits, position, rotation);
  }
  return bits;
}

TEST(DeterminismTest, RepeatedRunIsBitIdentical) {
  // Uneven frames, so that some frames take no physics step and some take two.
  std::vector<float> frames;
  for (int i = 0; i < 500; ++i) frames.push_back(i % 3 == 0 ? 0.031f : 0.013f);
  const std::vector<std::uint32_t> first = runYard(frames);
  const std::vector<std::uint32_t> second = runYard(frames);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second);
  // The run did something: the truck moved well away from its start.
  EXPECT_NE(first.front(), first[first.size() - (14 + 6) * 7]);
  // Wheel poses are worked out when asked for: asking after every frame changes nothing.
  EXPECT_TRUE(runYard(frames, true) == first);
}

}  // namespace
}  // namespace kit_test
