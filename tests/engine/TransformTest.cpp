// Placement: axes and Euler angles, parents, turning about axes and points, looking at a point.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/engine/World.h"

using engine::World;

namespace {

// The tests place transforms in a fresh World and compare the resulting positions, directions and
// angles with values worked out by hand. They compare within a tolerance, as rotations bring
// rounding, and axis by axis, so a failure shows which coordinate is off. The hand-worked values
// rest on the conventions checked first: a yaw of 90 degrees carries +z to +x and +x to -z. The
// last tests turn to the flag given to watchChanges and to the refusal of parent cycles.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, AnglesFollowTheWorldConventions) {
  // A positive yaw carries +z toward +x; pitch is about x, roll about z; roll applies first.
  expectNear(engine::quatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  expectNear(engine::quatFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
  expectNear(engine::quatFromEuler({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
  // The roll takes +x to +y, which the yaw then leaves alone. Applied the other way round, the yaw
  // would take +x to -z and the result would be (0, 0, -1).
  expectNear(engine::quatFromEuler({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});

  // Angles are expected back in the form they were given, 350 and not -10. No pitch is exactly 90,
  // where yaw and roll turn about the same axis and cannot be told apart.
  const glm::vec3 angles[] = {{10, 20, 30}, {0, 350, 0}, {300, 45, 10}, {0, 0, 0}, {89, 179, 1}};
  for (const glm::vec3& a : angles) expectNear(engine::eulerFromQuat(engine::quatFromEuler(a)), a, 2e-3f);
}

TEST(Transform, ChildrenFollowTheirParent) {
  World world;
  engine::Transform& truck = world.createObject("truck").transform();
  engine::Transform& fork = world.createObject("fork", &truck).transform();
  fork.setLocalPosition({0, 1, 2});
  truck.setPosition({5, 0, 0});
  truck.setAngles({0, 90, 0});
  // The yaw turns the local offset (0, 1, 2) into (2, 1, 0), and adding the truck's (5, 0, 0)
  // gives (7, 1, 0).
  expectNear(fork.position(), {7, 1, 0});
  expectNear(fork.forward(), {1, 0, 0});

  fork.setPosition({5, 3, 0});
  expectNear(fork.localPosition(), {0, 3, 0});

  fork.detach();  // keeps where it is in the world
  expectNear(fork.position(), {5, 3, 0});
  expectNear(fork.angles(), {0, 90, 0});
  fork.setParent(&truck, false);  // keeps its local values instead
  // The local values are (5, 3, 0) after the detach. The truck's yaw turns them into (0, 3, -5),
  // and its position adds 5 to x.
  expectNear(fork.position(), {5, 3, -5});
}

TEST(Transform, TurnsAboutAPointsAxis) {
  World world;
  engine::Transform& t = world.createObject("gate").transform();
  t.setPosition({1, 0, 0});
  t.turnAbout({0, 0, 0}, {0, 1, 0}, 90);
  // The offset from the pivot, (1, 0, 0), is swung to -z, and the object's own rotation turns by
  // the same 90 degrees.
  expectNear(t.position(), {0, 0, -1});
  expectNear(t.angles(), {0, 90, 0});
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
  World world;
  engine::Transform& camera = world.createObject("camera").transform();
  camera.setPosition({0, 5, -10});
  camera.lookAt({0, 5, 0});
  expectNear(camera.forward(), {0, 0, 1});
  camera.lookAt({10, 5, -10});
  expectNear(camera.forward(), {1, 0, 0});
  expectNear(camera.up(), {0, 1, 0});
  // Here the direction is parallel to the up axis, so the cross product of the two is zero and
  // gives no sideways axis to build the rotation from.
  camera.lookAt({0, 100, -10});  // straight up: still a valid rotation
  expectNear(camera.forward(), {0, 1, 0});
  camera.lookAt(camera.position());  // no direction: unchanged
  expectNear(camera.forward(), {0, 1, 0});
}

// Every way of placing an object tells its watcher (the physics of a resting body learns it was
// moved only so); reading the placement does not.
TEST(Transform, EveryChangeOfPlacementSetsTheWatchersFlag) {
  World world;
  engine::Transform& holder = world.createObject("holder").transform();
  // Each name serves as the object's name and as the failure message. The quaternions are of unit
  // length, for example 0.6 * 0.6 + 0.8 * 0.8 = 1, as a rotation needs.
  const std::pair<const char*, std::function<void(engine::Transform&)>> changes[] = {
      {"local position",
       [](engine::Transform& t) {
         t.setLocalPosition({1, 2, 3});
       }},
      {"local rotation", [](engine::Transform& t) { t.setLocalRotation(glm::quat(0.6f, 0.8f, 0, 0)); }},
      {"local angles",
       [](engine::Transform& t) {
         t.setLocalAngles({0, 45, 0});
       }},
      {"local scale",
       [](engine::Transform& t) {
         t.setLocalScale({2, 2, 2});
       }},
      {"position",
       [](engine::Transform& t) {
         t.setPosition({4, 0, 0});
       }},
      {"rotation", [](engine::Transform& t) { t.setRotation(glm::quat(0.6f, 0, 0.8f, 0)); }},
      {"angles",
       [](engine::Transform& t) {
         t.setAngles({10, 0, 0});
       }},
      {"pose",
       [](engine::Transform& t) {
         t.setPose({0, 1, 0}, glm::quat(1, 0, 0, 0));
       }},
      {"turn",
       [](engine::Transform& t) {
         t.turnAbout({0, 0, 0}, {0, 1, 0}, 30);
       }},
      {"look",
       [](engine::Transform& t) {
         t.lookAt({5, 5, 5});
       }},
      {"parent", [&holder](engine::Transform& t) { t.setParent(&holder); }},
  };
  for (const auto& [name, change] : changes) {
    // A new object for each change, because a transform takes only one watcher at a time.
    engine::Transform& t = world.createObject(name).transform();
    bool changed = false;
    ASSERT_TRUE(t.watchChanges(&changed));
    (void)t.position(), (void)t.rotation(), (void)t.worldScale();
    EXPECT_FALSE(changed) << name;
    change(t);
    EXPECT_TRUE(changed) << name;
  }
}

TEST(Transform, OneWatcherAtATimeUntilItStops) {
  World world;
  engine::Transform& t = world.createObject("crate").transform();
  bool first = false, second = false;
  EXPECT_TRUE(t.watchChanges(&first));
  // A refused watcher has to heed the result, since its flag is not set by later moves.
  EXPECT_FALSE(t.watchChanges(&second));
  t.setPosition({1, 0, 0});
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  t.stopWatching(&second);  // not the watcher: nothing changes
  // The flag is cleared by the watcher, so that the next move can be told from the last one.
  first = false;
  t.setPosition({2, 0, 0});
  EXPECT_TRUE(first);
  t.stopWatching(&first);
  first = false;
  t.setPosition({3, 0, 0});
  EXPECT_FALSE(first);
  EXPECT_TRUE(t.watchChanges(&second));
}

TEST(Transform, ReparentingRejectsCycles) {
  World world;
  engine::Transform& a = world.createObject("a").transform();
  engine::Transform& b = world.createObject("b", &a).transform();
  // Node b already hangs under a, so this would close a loop in which a walk up the parents never
  // ends. The call is refused without an exception and both links stay as they were.
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

}  // namespace
