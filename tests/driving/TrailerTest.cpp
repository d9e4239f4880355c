// The trailer component on the kit's trailer template: wheel models, centre of mass, the drive
// torque while coupled, and SetActive.

#include <vector>

#include "driving/DrivingFixture.h"
#include "driving/Trailer.h"
#include "platform/kit/GuideLight.h"
#include "platform/kit/TruckTemplate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace driving_test {
namespace {

class TrailerTest : public DrivingTest {
 protected:
  physics::PhysicsWorld& physics = physicsWorld;
  engine::SceneObject& ground = makeGround();
  engine::SceneObject& trailerTemplate = kit::buildTrailerTemplate(world);
  engine::SceneObject& trailer = placeTrailer();
  std::vector<engine::Handle<physics::Wheel>> wheels = physics::findWheels(trailer);
  std::vector<engine::SceneObject*> models;

  engine::SceneObject& makeGround() {
    engine::SceneObject& g = world.createObject("ground");
    g.add<physics::PlaneCollider>();
    // The trailer's wheels are all at its rear: uncoupled, its nose rests on a stand.
    engine::SceneObject& stand = world.createObject("stand");
    stand.transform().setPosition({0, 0.55f, 2.0f});
    stand.add<physics::BoxCollider>().setSize({2.0f, 1.1f, 1.0f});
    return g;
  }
  engine::SceneObject& placeTrailer() {
    engine::SceneObject& t = world.copyOf(trailerTemplate, {0, 0.55f, 0}, glm::quat(1, 0, 0, 0));
    t.setActive(false);
    return t;
  }
  // The trailer component with one visible model per wheel (fewer when asked), then awake.
  Trailer& addTrailer(std::size_t modelCount = 4) {
    auto& component = trailer.add<Trailer>();
    for (const auto& wheel : wheels) component.Wheel_Colliders.push_back(wheel);
    for (std::size_t i = 0; i < modelCount; ++i) {
      models.push_back(&world.createObject("model " + std::to_string(i)));
      component.Wheel_Transforms.push_back(models.back()->transform());
    }
    component.centerOfMass = {0.0f, 0.2f, -0.5f};
    trailer.setActive(true);
    return component;
  }
  void seconds(float s) { frames(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
};

TEST_F(TrailerTest, SetsTheCentreOfMassAndInterpolatesItsBody) {
  addTrailer();
  frames(1);
  auto& body = *trailer.component<physics::RigidBody>();
  EXPECT_EQ(body.centerOfMass(), glm::vec3(0.0f, 0.2f, -0.5f));
  EXPECT_TRUE(body.interpolate());
}

TEST_F(TrailerTest, WheelModelsTakeThePhysicalWheelsPoseEveryFrame) {
  // A model set up turned (a tyre laid on its side) is still placed at the wheel's own rotation: the
  // turn belongs inside the model's object, not in the trailer's placing.
  addTrailer();
  for (engine::SceneObject* model : models)
    model->transform().setLocalRotation(engine::angleAxis(90.0f, {0, 0, 1}));  // before it starts
  auto& body = *trailer.component<physics::RigidBody>();
  body.setVelocity({0, 0, 3});
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 30) body.setAngularVelocity({0, 40, 0});  // a turn, so the wheels' poses change
    frames(1, 0.02f);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
      glm::vec3 position;
      glm::quat rotation;
      wheels[i]->pose(position, rotation);
      EXPECT_EQ(models[i]->transform().position(), position) << i << " at frame " << frame;
      EXPECT_NEAR(std::abs(glm::dot(models[i]->transform().rotation(), rotation)), 1.0f, 1e-5f)
          << i << " at frame " << frame;
    }
  }
}

TEST_F(TrailerTest, FewerModelsThanWheelsDrawsTheOnesThereAre) {
  Trailer& component = addTrailer(2);
  // The list now has three entries for four wheels: two models, then an empty handle. The third
  // wheel meets the empty entry and the fourth has no entry at all.
  component.Wheel_Transforms.push_back({});  // an empty entry as well
  seconds(0.5f);
  // The message is built only when the check fails, and then the log has at least one line for
  // back() to return.
  EXPECT_EQ(world.log().count(), 0u) << world.log().tail().back();
  glm::vec3 position;
  glm::quat rotation;
  wheels[1]->pose(position, rotation);
  EXPECT_EQ(models[1]->transform().position(), position);
}

TEST_F(TrailerTest, CoupledTrailerDrivesOnlyItsGroundedWheels) {
  Trailer& component = addTrailer();
  seconds(0.5f);
  for (const auto& wheel : wheels) EXPECT_EQ(wheel->motorTorque(), 0.0f);
  component.isActive = true;
  // One frame is enough: the torque is set in the first frame after the flag changes.
  frames(1, 0.02f);
  for (const auto& wheel : wheels) EXPECT_EQ(wheel->motorTorque(), Trailer::wheelTorque);

  // Lifted: every wheel loses contact, and its torque goes to 0 in the same frame.
  trailer.transform().setPosition({0, 6, 0});
  frames(1, 0.02f);
  for (const auto& wheel : wheels) {
    EXPECT_FALSE(wheel->isGrounded());
    EXPECT_EQ(wheel->motorTorque(), 0.0f);
  }
  // Down again: driven again.
  seconds(2.0f);
  // Two seconds give the trailer time to fall and settle. isActive was never cleared, so renewed
  // contact alone brings the torque back.
  for (const auto& wheel : wheels) {
    EXPECT_TRUE(wheel->isGrounded());
    EXPECT_EQ(wheel->motorTorque(), Trailer::wheelTorque);
  }
}

TEST_F(TrailerTest, AnUncoupledTrailerKeepsTheTorqueItLastHad) {
  Trailer& component = addTrailer();
  component.isActive = true;
  seconds(0.5f);
  // Cleared while the wheels are still on the ground and driven. From then on the component leaves
  // the torque alone, so even in the air it keeps its last value instead of going to 0 as it does
  // when coupled.
  component.isActive = false;
  trailer.transform().setPosition({0, 6, 0});
  frames(3, 0.02f);
  for (const auto& wheel : wheels) {
    EXPECT_FALSE(wheel->isGrounded());
    EXPECT_EQ(wheel->motorTorque(), Trailer::wheelTorque);
  }
}

TEST_F(TrailerTest, SetActiveSwitchesTheFlagTheGuideLightAndCollisionsWithTheTruck) {
  auto& light = trailer.add<kit::GuideLight>();
  light.setEnabled(false);
  Trailer& component = addTrailer();
  engine::SceneObject& truck = world.createObject("truck");
  auto& joint = trailer.add<physics::PointJoint>();
  joint.setOtherBody(&truck.add<physics::RigidBody>());
  component.SetActive(true);
  EXPECT_TRUE(component.isActive);
  EXPECT_TRUE(light.enabled());
  EXPECT_TRUE(joint.enableCollision());
  component.SetActive(false);
  EXPECT_FALSE(component.isActive);
  EXPECT_FALSE(light.enabled());
  EXPECT_FALSE(joint.enableCollision());
  EXPECT_TRUE(trailer.ownActive()) << "the trailer itself stays";
}

}  // namespace
}  // namespace driving_test
