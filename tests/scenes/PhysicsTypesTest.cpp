// Bodies, shapes and joints from a scene file: the values land before the physics builds them, so
// the first steps already run with them.

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PointJoint.h"
#include "platform/physics/RigidBody.h"
#include "scenes/PlatformSceneSupport.h"

namespace scene_test {
namespace {

// A crate dropped through a trigger gate onto a mesh ground, and a trailer hanging from a hook.
constexpr const char* physicsScene = R"({"objects": [
  {"name": "Ground", "components": [{"type": "MeshCollider", "fields": {
    "vertices": [[-10, 0, -10], [10, 0, -10], [-10, 0, 10], [10, 0, 10]], "indices": [0, 2, 1, 1, 2, 3]}}]},
  {"name": "Gate", "position": [0, 3, 0],
   "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [6, 0.5, 6]}}]},
  {"name": "Crate", "position": [0, 6, 0], "components": [
    {"type": "RigidBody", "fields": {"mass": 20, "velocity": [1, 0, 0]}},
    {"type": "BoxCollider", "fields": {"size": [2, 2, 2]}}]},
  {"name": "Hook", "position": [40, 10, 0], "components": [
    {"type": "RigidBody", "fields": {"isKinematic": true}},
    {"type": "PointJoint", "fields": {"otherBody": "Trailer", "anchor": [0, -1, 0]}}]},
  {"name": "Trailer", "position": [40, 9, 0], "components": [
    {"type": "RigidBody", "fields": {"mass": 500}}, {"type": "SphereCollider", "fields": {"radius": 0.5}}]}]})";

// Loads the scene anew for each test. Values that come straight from the file are checked before
// the first step, and motion after a number of steps of 0.02 s.
class PhysicsTypes : public PlatformScene {
 protected:
  void SetUp() override { loadText(physicsScene); }
  physics::RigidBody& body(std::string_view name) { return component<physics::RigidBody>(name); }
};

TEST_F(PhysicsTypes, ABodyWithABoxFallsFromItsFirstStepsWithTheFilesValues) {
  EXPECT_EQ(body("Crate").mass(), 20.0f);
  // Ten steps are 0.2 s. Free fall covers about 0.2 m in that time and reaches about 2 m/s, so the
  // bounds of 0.1 m and 1 m/s leave room for how the steps are summed. Sideways, 1 m/s gives 0.2
  // m.
  steps(10);
  const glm::vec3 at = body("Crate").position();
  EXPECT_LT(at.y, 6.0f - 0.1f) << "it falls under gravity";
  EXPECT_LT(body("Crate").velocity().y, -1.0f);
  EXPECT_NEAR(at.x, 0.2f, 0.03f) << "the start velocity held until the body was built";
}

TEST_F(PhysicsTypes, ATriggerLetsTheCrateThroughAndTheMeshGroundHoldsItAtItsSize) {
  EXPECT_TRUE(component<physics::BoxCollider>("Gate").isTrigger());
  // 150 steps are 3 s, while the 5 m fall takes about one, so the crate has time to come to rest.
  // Half of its 2 m box puts its centre at y = 1. A solid gate, with its top at 3.25, would have
  // held it at 4.25 instead.
  steps(150);
  EXPECT_NEAR(body("Crate").position().y, 1.0f, 0.05f)
      << "resting on the ground by its 2 m box, under the gate";
  EXPECT_NEAR(glm::length(body("Crate").velocity()), 0.0f, 0.05f);
}

TEST_F(PhysicsTypes, AJointHoldsTheBodyItsReferenceNames) {
  const auto& joint = component<physics::PointJoint>("Hook");
  // Hook stands before Trailer in the file, so the reference is resolved to an object that is
  // declared later.
  EXPECT_EQ(joint.otherBody(), &body("Trailer"));
  EXPECT_EQ(joint.anchor(), glm::vec3(0, -1, 0));
  // 50 steps are 1 s. The hook is kinematic and does not fall, and its anchor, 1 m below y = 10,
  // lies at the trailer's starting height of 9, so a working joint leaves the trailer where it
  // began.
  steps(50);
  EXPECT_TRUE(joint.isBuilt());
  EXPECT_NEAR(body("Trailer").position().y, 9.0f, 0.1f) << "a free fall would have taken it 5 m down";
}

}  // namespace
}  // namespace scene_test
