// Joints: point, hinge and fixed, to the world or to a connected body; gone while a body is away;
// collisions between the jointed bodies on or off at any time.

#include "physics/PhysicsFixture.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PointJoint.h"

namespace physics_test {
namespace {

class JointTest : public PhysicsTest {};

TEST_F(JointTest, PointJointToTheWorldSwingsLikeAPendulum) {
  engine::SceneObject& bob = box("rod", {1, 5, 0}, {2, 0.1f, 0.1f}, 1.0f);
  bob.add<physics::PointJoint>().setAnchor({-1, 0, 0});
  float lowest = 5.0f;
  for (int i = 0; i < 100; ++i) {
    steps(1);
    lowest = std::min(lowest, bob.transform().position().y);
    EXPECT_NEAR(glm::distance(bob.transform().position(), glm::vec3(0, 5, 0)), 1.0f, 0.02f);
  }
  EXPECT_LT(lowest, 4.1f);
}

TEST_F(JointTest, HingeTurnsOnlyAboutItsAxis) {
  engine::SceneObject& door = box("door", {1, 5, 0}, {2, 0.1f, 0.5f}, 5.0f);
  auto& hinge = door.add<physics::HingeJoint>();
  hinge.setAnchor({-1, 0, 0});
  hinge.setAxis({0, 0, 1});
  door.component<physics::RigidBody>()->setAngularVelocity({200, 0, 0});  // a twist the hinge forbids
  float lowest = 5.0f;
  for (int i = 0; i < 50; ++i) {
    steps(1);
    lowest = std::min(lowest, door.transform().position().y);
    EXPECT_NEAR(door.transform().position().z, 0.0f, 0.01f);
    EXPECT_NEAR(door.transform().forward().z, 1.0f, 0.01f);  // still facing +z: turned about z only
  }
  EXPECT_LT(lowest, 4.2f);
}

TEST_F(JointTest, FixedJointKeepsTwoFallingBodiesTogether) {
  ground();
  engine::SceneObject& a = box("a", {0, 3, 0}, {1, 1, 1}, 5.0f);
  engine::SceneObject& b = box("b", {1.5f, 3.5f, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  b.add<physics::FixedJoint>().setOtherBody(a.component<physics::RigidBody>());
  seconds(2.0f);
  // Resting on a's bottom, b hanging out to the side half a metre up.
  EXPECT_NEAR(a.transform().position().y, 0.5f, 0.05f);
  glm::vec3 offset = a.transform().toLocal(b.transform().position());
  EXPECT_NEAR(glm::distance(offset, glm::vec3(1.5f, 0.5f, 0)), 0.0f, 0.05f);
}

TEST_F(JointTest, JointWaitsWhileTheOtherBodyIsAwayAndComesBack) {
  engine::SceneObject& anchorBox = box("anchor", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  anchorBox.component<physics::RigidBody>()->setKinematic(true);
  engine::SceneObject& hanging = box("hanging", {0, 4, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  auto& joint = hanging.add<physics::PointJoint>();
  joint.setAnchor({0, 1, 0});
  joint.setOtherBody(anchorBox.component<physics::RigidBody>());
  steps(10);
  EXPECT_TRUE(joint.isBuilt());
  EXPECT_NEAR(hanging.transform().position().y, 4.0f, 0.01f);
  anchorBox.setActive(false);
  steps(10);
  EXPECT_FALSE(joint.isBuilt());
  EXPECT_LT(hanging.transform().position().y, 3.9f);  // falling free
  anchorBox.setActive(true);
  steps(1);
  EXPECT_TRUE(joint.isBuilt());
  const float caughtAt = hanging.transform().position().y;
  steps(20);
  EXPECT_NEAR(hanging.transform().position().y, caughtAt, 0.05f);
}

TEST_F(JointTest, CollisionsBetweenJointedBodiesSwitchOnAndOff) {
  physics.setGravity({0, 0, 0});
  // Two boxes overlapping by 0.2 m, jointed at the middle of the overlap.
  engine::SceneObject& a = box("a", {0, 0, 0}, {1, 1, 1}, 1.0f);
  engine::SceneObject& b = box("b", {0.8f, 0, 0}, {1, 1, 1}, 1.0f);
  auto& joint = b.add<physics::PointJoint>();
  joint.setAnchor({-0.4f, 0, 0});
  joint.setOtherBody(a.component<physics::RigidBody>());
  auto spin = [&] { return glm::length(b.component<physics::RigidBody>()->angularVelocity()); };
  steps(10);
  EXPECT_LT(spin(), 1e-3f);  // off by default: the overlap pushes nothing
  joint.setEnableCollision(true);
  steps(5);
  EXPECT_GT(spin(), 1.0f);  // the overlap pushes: held at the joint, they turn
  // Off again, and both put back as they started, at rest.
  joint.setEnableCollision(false);
  for (engine::SceneObject* o : {&a, &b}) {
    auto* body = o->component<physics::RigidBody>();
    body->setAngularVelocity({0, 0, 0});
    body->setVelocity({0, 0, 0});
    o->transform().setRotation(glm::quat(1, 0, 0, 0));
  }
  a.transform().setPosition({0, 0, 0});
  b.transform().setPosition({0.8f, 0, 0});
  steps(5);
  // No contact left over from before pushes them.
  EXPECT_LT(spin(), 1e-3f);
}

}  // namespace
}  // namespace physics_test
