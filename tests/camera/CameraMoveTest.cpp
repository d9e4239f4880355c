// The orbit camera: scroll and pinch zoom, finger and pointer turns, the pitch limits, the follow
// factor, the start routine's look-up of the truck; and its two small companions.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "camera/CameraMove.h"
#include "camera/DragCamera.h"
#include "camera/MenuCamera.h"
#include "core/Vocabulary.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace {

// A world with input, a truck at the origin and an orbit camera that already has its target. The
// tests set fields or feed input, step the world with frame(), and then read the camera's angles
// and place.
class OrbitCamera : public ::testing::Test {
 protected:
  // Runs before the first step, so the orbit starts with these settings. The pitch of 30 is the
  // base for the pitches expected below. The target is set by hand, as this truck carries no tag
  // to be found by.
  OrbitCamera() {
    cameraObject.transform().setAngles({30.0f, 0.0f, 0.0f});
    cameraObject.add<render::Camera>();
    orbit.canDrag = true;
    orbit.isGarage = true;
    orbit.target = engine::Handle<engine::Transform>(truck.transform());
  }

  void frame(float seconds = 0.02f) { world.step(seconds); }
  // Past the start routine's 0.3 s wait: the yaw is newXValue (-15) from here on.
  void settle() {
    // 20 * 0.02 s = 0.4 s.
    for (int i = 0; i < 20; ++i) frame();
  }
  // The orbit's centre is yOffset above the truck's position, so the distance is measured to that
  // point.
  float distanceToTarget() const {
    return glm::distance(cameraObject.transform().position(),
                         truck.transform().position() + glm::vec3(0, orbit.yOffset, 0));
  }
  // A failed ASSERT in a helper leaves only the helper; the test itself goes on with the touch
  // missing.
  void fingerDown(int id, glm::vec2 at) { ASSERT_TRUE(input.touchBegan(id, at)); }
  void fingerTo(int id, glm::vec2 at) { ASSERT_TRUE(input.touchMoved(id, at)); }

  // Members are initialised in the order they are declared, so the world must stay first: the
  // references below are made from it.
  engine::World world;
  input::Input& input = world.install(std::make_unique<input::Input>());
  engine::SceneObject& truck = world.createObject("truck");
  engine::SceneObject& cameraObject = world.createObject("orbit camera");
  CameraMove& orbit = cameraObject.add<CameraMove>();
};

TEST_F(OrbitCamera, StartsFromItsOwnAnglesAndTakesNewXValueAfterTheWait) {
  frame();
  EXPECT_NEAR(orbit.yaw(), 0.0f, 1e-4f);
  EXPECT_NEAR(orbit.pitch(), 30.0f, 1e-4f);
  EXPECT_NEAR(distanceToTarget(), 1.5f, 1e-4f);
  // The two checks lie clearly on either side of the 0.3 s wait, at 14 and 20 frames, so rounding
  // in the summed frame times cannot decide the result.
  for (int i = 0; i < 13; ++i) frame();  // 0.28 s
  EXPECT_NEAR(orbit.yaw(), 0.0f, 1e-4f);
  for (int i = 0; i < 6; ++i) frame();  // 0.4 s
  EXPECT_EQ(orbit.yaw(), -15.0f);
}

struct ScrollCase {
  float distance, scroll, expected;
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class OrbitScroll : public OrbitCamera, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(OrbitScroll, ZoomsInProportionToTheDistanceWithinTheLimits) {
  settle();
  // Set after settle(), whose frames would already have clamped a distance outside the limits.
  orbit.distance = GetParam().distance;
  input.setAxis("scroll", GetParam().scroll);
  frame();
  EXPECT_NEAR(orbit.distance, GetParam().expected, 1e-5f);
  EXPECT_NEAR(distanceToTarget(), GetParam().expected, 1e-4f) << "the camera is placed at that distance";
}

INSTANTIATE_TEST_SUITE_P(Wheel, OrbitScroll,
                         ::testing::Values(ScrollCase{0.5f, 0.1f, 0.55f}, ScrollCase{1.0f, -0.2f, 0.8f},
                                           ScrollCase{1.2f, 0.5f, 1.5f}, ScrollCase{0.6f, -0.5f, 0.5f},
                                           ScrollCase{3.0f, 0.0f, 1.5f}));

// The scroll step clamps the distance before the pinch changes it, and the camera is placed after
// both. A pinch can therefore pass the limit for one frame. Changing that order changes the values
// expected here.
TEST_F(OrbitCamera, PinchSpreadsAgainstTheLastDistanceAndIsClampedOnlyNextFrame) {
  settle();
  orbit.pinchSpeed = 0.5f;
  orbit.distance = 1.0f;
  fingerDown(0, {100, 100});
  fingerDown(1, {200, 100});
  frame();  // both just went down: no pinch yet
  EXPECT_EQ(orbit.distance, 1.0f);

  // The first pinch compares against 0: spreading. Movement difference 20 -> +20 * 0.5 / 10.
  fingerTo(1, {220, 100});
  frame();
  EXPECT_NEAR(orbit.distance, 2.0f, 1e-5f);
  EXPECT_NEAR(distanceToTarget(), 2.0f, 1e-4f) << "placed beyond the limit in the pinch frame";
  EXPECT_EQ(orbit.lastPinchDistance(), 120.0f);

  frame();  // fingers rest: the scroll step's clamp brings it back
  EXPECT_NEAR(orbit.distance, 1.5f, 1e-5f);

  // The finger went back by 10, so the distance falls by 10 * 0.5 / 10 = 0.5, from 1.5 to 1.0.
  fingerTo(1, {210, 100});  // closer: 110 <= 120
  frame();
  EXPECT_NEAR(orbit.distance, 1.0f, 1e-5f);
  EXPECT_EQ(orbit.lastPinchDistance(), 110.0f);

  // A new pinch compares against the last one's distance: 55 < 110 counts as closing even
  // though the fingers spread.
  input.touchEnded(0);
  input.touchEnded(1);
  frame();
  frame();
  fingerDown(2, {100, 100});
  fingerDown(3, {150, 100});
  frame();
  fingerTo(3, {155, 100});
  frame();
  // The finger moved by 5, which counts as closing: 1.0 - 5 * 0.5 / 10 = 0.75.
  EXPECT_NEAR(orbit.distance, 0.75f, 1e-5f);
}

// Two fingers do not shut out the pointer axes: a single frame changes the distance by the pinch
// and the angles by the pointer.
TEST_F(OrbitCamera, WithTwoTouchesThePinchAndThePointerTurnActTogether) {
  settle();
  orbit.pinchSpeed = 0.5f;
  orbit.distance = 1.0f;
  fingerDown(0, {100, 100});
  fingerDown(1, {200, 100});
  frame();
  fingerTo(0, {90, 100});
  input.setAxis("pointer x", 2.0f);
  input.setAxis("pointer y", 1.0f);
  frame();
  EXPECT_NEAR(orbit.distance, 1.5f, 1e-5f) << "pinch: +10 * 0.5 / 10";
  // The axis is scaled by speed and frame time: 2 * 175 * 0.02 = 7 degrees of yaw, and 1 * 75 *
  // 0.02 = 1.5 degrees of pitch, taken off.
  EXPECT_NEAR(orbit.yaw(), -15.0f + 2.0f * 175.0f * 0.02f, 1e-4f);
  EXPECT_NEAR(orbit.pitch(), 30.0f - 1.0f * 75.0f * 0.02f, 1e-4f);

  input.touchEnded(1);
  frame();
  frame();  // one touch left: the pointer axes (still set) no longer turn the camera
  // The reference yaw is read only after two frames, so a last turn from the frame in which the
  // finger lifted does not count.
  float yaw = orbit.yaw();
  frame();
  EXPECT_EQ(orbit.yaw(), yaw);
}

// One finger movement, in touch coordinates, and the angles it must lead to from yaw -15 and pitch
// 30.
struct TurnCase {
  glm::vec2 movement;
  float yaw, pitch;
};

class OrbitTurn : public OrbitCamera, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(OrbitTurn, OneMovingFingerTurnsWithinThePitchLimits) {
  settle();
  fingerDown(0, {300, 300});
  // The touch needs a frame of its own as newly begun; the next frame then sees it as moving.
  frame();
  fingerTo(0, glm::vec2(300, 300) + GetParam().movement);
  frame();
  EXPECT_NEAR(orbit.yaw(), GetParam().yaw, 1e-3f);
  EXPECT_NEAR(orbit.pitch(), GetParam().pitch, 1e-3f);
  glm::vec3 euler = cameraObject.transform().angles();
  EXPECT_NEAR(euler.x, GetParam().pitch, 1e-2f) << "the camera faces along the orbit rotation";
}

// A movement of 10 turns the yaw by 10 * 175 * 0.02 = 35 degrees and the pitch by 10 * 75 * 0.02 =
// 15, with a falling y raising the pitch. A y of -100 would give 30 + 150 = 180 and stops at 80;
// +100 would give -120 and stops at 10. The last case asks for 1530 degrees, several full turns,
// and must still end at 80.
INSTANTIATE_TEST_SUITE_P(
    Finger, OrbitTurn,
    ::testing::Values(TurnCase{{10, 0}, -15.0f + 35.0f, 30.0f}, TurnCase{{0, -10}, -15.0f, 45.0f},
                      TurnCase{{0, 10}, -15.0f, 15.0f}, TurnCase{{0, -100}, -15.0f, 80.0f},
                      TurnCase{{0, 100}, -15.0f, 10.0f}, TurnCase{{0, -1000}, -15.0f, 80.0f}));

TEST_F(OrbitCamera, TheYawGrowsWithoutBoundAndARestingFingerDoesNotTurn) {
  settle();
  fingerDown(0, {0, 300});
  frame();
  for (int i = 1; i <= 4; ++i) {
    fingerTo(0, {100.0f * i, 300});
    frame();
  }
  // Each step of 100 adds 350 degrees, so the yaw ends at 1385 and is not wrapped into one turn.
  EXPECT_NEAR(orbit.yaw(), -15.0f + 4 * 350.0f, 1e-2f);
  float yaw = orbit.yaw();
  frame();  // the finger rests
  frame();
  EXPECT_EQ(orbit.yaw(), yaw);
}

TEST_F(OrbitCamera, WithoutCanDragNothingMovesNotEvenTheFollow) {
  settle();
  orbit.canDrag = false;
  glm::vec3 placed = cameraObject.transform().position();
  // The truck moves and the scroll is set together, so both following and zooming would show up as
  // a changed position.
  truck.transform().setPosition({5, 0, 5});
  input.setAxis("scroll", 0.3f);
  frame();
  EXPECT_EQ(cameraObject.transform().position(), placed);
}

// cameraSpeed governs the position alone: the truck's move is not followed, while the finger's 10
// still raises the pitch from 30 to 45.
TEST_F(OrbitCamera, ACameraSpeedOfZeroKeepsThePlaceButStillTurns) {
  settle();
  orbit.cameraSpeed = 0;
  glm::vec3 placed = cameraObject.transform().position();
  truck.transform().setPosition({5, 0, 5});
  fingerDown(0, {300, 300});
  frame();
  fingerTo(0, {300, 290});
  frame();
  EXPECT_EQ(cameraObject.transform().position(), placed);
  EXPECT_NEAR(cameraObject.transform().angles().x, 45.0f, 1e-2f);
}

TEST_F(OrbitCamera, StaysIdleWithoutACameraOnItsObject) {
  // Set up like the fixture's camera except for the missing render::Camera. A working orbit would
  // stand off from the truck at the origin, so staying at zero shows that it did not run.
  engine::SceneObject& bare = world.createObject("bare");
  auto& lonely = bare.add<CameraMove>();
  lonely.canDrag = true;
  lonely.isGarage = true;
  lonely.target = engine::Handle<engine::Transform>(truck.transform());
  frame();
  EXPECT_EQ(bare.transform().position(), glm::vec3(0.0f));
}

TEST(OrbitCameraStart, OutsideTheGarageFindsThePlayerAfterTheWaitAndFreezesItsBody) {
  engine::World world;
  world.install(std::make_unique<input::Input>());
  // Without gravity the camera's own body does not fall, so the position can be compared exactly
  // while the orbit waits.
  world.install(std::make_unique<physics::PhysicsWorld>()).setGravity({0, 0, 0});
  engine::SceneObject& truck = world.createObject("truck");
  truck.setTag(std::string(Tags::player));
  truck.transform().setPosition({0, 0, 10});
  engine::SceneObject& cameraObject = world.createObject("camera");
  cameraObject.add<render::Camera>();
  auto& body = cameraObject.add<physics::RigidBody>();
  auto& orbit = cameraObject.add<CameraMove>();
  orbit.canDrag = true;

  world.step(0.02f);
  EXPECT_TRUE(body.lockRotation());
  EXPECT_FALSE(orbit.target) << "looked up only after 0.3 s";
  glm::vec3 before = cameraObject.transform().position();
  // These make 14 frames, 0.28 s, still inside the wait; the five after them reach 0.38 s.
  for (int i = 0; i < 13; ++i) world.step(0.02f);
  EXPECT_EQ(cameraObject.transform().position(), before) << "idle while the target is unset";
  for (int i = 0; i < 5; ++i) world.step(0.02f);
  EXPECT_EQ(orbit.target.get(), &truck.transform());
  EXPECT_EQ(orbit.yaw(), -15.0f);
  world.step(0.02f);
  EXPECT_NEAR(glm::distance(cameraObject.transform().position(), truck.transform().position()), 1.5f, 1e-4f);
}

TEST(OrbitCameraStart, WithoutAPlayerTheTargetAndYawStayAsTheyWere) {
  engine::World world;
  engine::SceneObject& cameraObject = world.createObject("camera");
  cameraObject.transform().setAngles({20.0f, 40.0f, 0.0f});
  cameraObject.add<render::Camera>();
  auto& orbit = cameraObject.add<CameraMove>();
  orbit.canDrag = true;
  // 30 frames are 0.6 s, twice the wait, so the look-up has had its turn and found no player.
  for (int i = 0; i < 30; ++i) world.step(0.02f);
  EXPECT_FALSE(orbit.target);
  EXPECT_NEAR(orbit.yaw(), 40.0f, 1e-3f);
}

// Only the component whose cm is unset switches itself off. The paired one gets its handle before
// the first step, since the choice is made during that step.
TEST(DragCamera, SwitchesItselfOffAtTheEndOfItsFirstFrameWithoutACameraMove) {
  engine::World world;
  auto& alone = world.createObject("alone").add<DragCamera>();
  engine::SceneObject& orbitObject = world.createObject("orbit");
  auto& paired = orbitObject.add<DragCamera>();
  paired.cm = engine::Handle<CameraMove>(orbitObject.add<CameraMove>());
  world.step(0.02f);
  EXPECT_FALSE(alone.enabled());
  EXPECT_TRUE(paired.enabled());
  paired.EnableDrag(false);
  EXPECT_TRUE(paired.enabled()) << "EnableDrag does nothing";
}

// The match is a case-sensitive search for "Garage" anywhere in the scene's name: "MyGarage2"
// matches, "garage" does not.
TEST(MenuCamera, DeactivatesItsObjectInScenesNamedWithGarage) {
  struct Case {
    const char* scene;
    bool staysActive;
  } cases[] = {{"Garage", false}, {"MyGarage2", false}, {"garage", true}, {"Menu", true}};
  for (const Case& c : cases) {
    engine::World world;
    engine::Handle<engine::SceneObject> marked;
    // The scene's code runs inside loadSceneNow and fills in marked, which it captures by
    // reference; marked must therefore outlive the load.
    world.scenes().setBuildList(
        {engine::SceneEntry{c.scene, {}, std::make_shared<engine::CodeScene>([&marked](engine::World& w) {
                              engine::SceneObject& object = w.createObject("menu camera");
                              object.add<MenuCamera>();
                              marked = engine::Handle<engine::SceneObject>(object);
                            })}});
    ASSERT_TRUE(world.loadSceneNow(c.scene));
    EXPECT_TRUE(marked->ownActive()) << "acts when it starts, not before";
    world.step(0.02f);
    EXPECT_EQ(marked->ownActive(), c.staysActive) << c.scene;
  }
}

}  // namespace
