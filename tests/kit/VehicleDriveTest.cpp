// The truck on flat ground under the drive command.

#include "kit/TruckFixture.h"

namespace kit_test {
namespace {

// The tests give throttle, steering and hand brake to drive.drive(), run physics steps, then read
// speed, position and wheel values. A command holds until the next one, so a single call followed
// by seconds() keeps the pedal down all that time. Forward is +z and right is +x. The half second
// run before a command lets the truck drop onto its wheels first.
TEST_F(TruckTest, SettlesOnAllSixWheels) {
  seconds(1.0f);
  ASSERT_EQ(drive.wheels().size(), 6u);
  for (const auto& wheel : drive.wheels()) {
    physics::GroundContact hit;
    ASSERT_TRUE(wheel->groundHit(hit)) << wheel->object().name();
    EXPECT_EQ(hit.collider.get(), ground.component<physics::PlaneCollider>());
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  }
  EXPECT_NEAR(body.velocity().z, 0.0f, 0.05f);
}

TEST_F(TruckTest, ThrottleDrivesForwardAndHandBrakeStops) {
  seconds(0.5f);
  drive.drive(1.0f, 0.0f, false);
  seconds(4.0f);
  EXPECT_GT(drive.forwardSpeed(), 5.0f);
  EXPECT_GT(truck.transform().position().z, 8.0f);
  EXPECT_NEAR(truck.transform().position().x, 0.0f, 0.1f);

  // The throttle stays down: the hand brake alone takes the drive away and stops the truck.
  drive.drive(1.0f, 0.0f, true);
  seconds(5.0f);
  EXPECT_NEAR(drive.forwardSpeed(), 0.0f, 0.05f);
  // Position is the stricter test of standing still: creeping at the 0.05 allowed above would
  // carry the truck 0.05 in a second, over the 0.02 allowed below.
  const float stoppedAt = truck.transform().position().z;
  seconds(1.0f);
  EXPECT_NEAR(truck.transform().position().z, stoppedAt, 0.02f);
}

TEST_F(TruckTest, NegativeThrottleReversesFromStandstill) {
  seconds(0.5f);
  drive.drive(-1.0f, 0.0f, false);
  seconds(3.0f);
  EXPECT_LT(drive.forwardSpeed(), -3.0f);
  EXPECT_LT(truck.transform().position().z, -3.0f);
}

TEST_F(TruckTest, ThrottleAgainstTravelBrakesBeforeReversing) {
  seconds(0.5f);
  drive.drive(1.0f, 0.0f, false);
  seconds(3.0f);
  const float speed = drive.forwardSpeed();
  drive.drive(-1.0f, 0.0f, false);
  // One short step lets the command reach the wheels while the truck still rolls forward. After a
  // longer run it might already be reversing, and then the wheels would rightly drive.
  world.step(0.02f);
  // While still rolling forward every wheel brakes and none drives.
  for (const auto& wheel : drive.wheels()) {
    EXPECT_EQ(wheel->motorTorque(), 0.0f);
    EXPECT_EQ(wheel->brakeTorque(), drive.brakePower);
  }
  seconds(1.0f);
  EXPECT_LT(drive.forwardSpeed(), speed - 3.0f);
}

TEST_F(TruckTest, TopSpeedHoldsTheTruckBack) {
  drive.topSpeed = 6.0f;
  seconds(0.5f);
  drive.drive(1.0f, 0.0f, false);
  seconds(8.0f);
  EXPECT_LT(drive.forwardSpeed(), 6.2f);
  // The lower bound matters too: without it a truck that hardly moved would pass as held back.
  EXPECT_GT(drive.forwardSpeed(), 4.5f);
}

TEST_F(TruckTest, SteerTurnsSteeredWheelsOnlyAndRight) {
  seconds(0.5f);
  drive.drive(1.0f, 1.0f, false);
  seconds(3.0f);
  for (const auto& wheel : drive.wheels()) {
    EXPECT_EQ(wheel->steerAngle(), wheel->steered() ? drive.maxSteerAngle : 0.0f) << wheel->object().name();
  }
  // Steering right carries the truck's nose toward +x.
  EXPECT_GT(truck.transform().forward().x, 0.2f);
  EXPECT_GT(truck.transform().position().x, 0.5f);
}

TEST_F(TruckTest, SharpTurnAtSpeedSlipsSidewaysAndStraightDrivingDoesNot) {
  seconds(0.5f);
  drive.drive(1.0f, 0.0f, false);
  float straightSlip = 0.0f;
  for (int i = 0; i < 200; ++i) {
    world.step(0.02f);
    // The first 26 steps, about half a second, are left out so that pulling away does not count as
    // slip.
    if (i > 25) straightSlip = std::max(straightSlip, largestSlip());
  }
  // An assert, because the turn below says nothing about slip at speed if the truck is slow.
  ASSERT_GT(drive.forwardSpeed(), 12.0f);
  EXPECT_LT(straightSlip, 0.01f);

  drive.drive(1.0f, 1.0f, false);
  float turnSlip = 0.0f;
  for (int i = 0; i < 50; ++i) {
    world.step(0.02f);
    // The peak is kept, since the slip may have died down again by the last step.
    turnSlip = std::max(turnSlip, largestSlip());
  }
  EXPECT_GT(turnSlip, 0.07f);
}

TEST_F(TruckTest, WheelPosesSitOnTheGroundAndShowTheSteerAngle) {
  kit::TruckLayout layout;
  drive.drive(0.0f, 1.0f, false);
  seconds(1.0f);
  // The index pairs each wheel with its layout entry, so both lists must keep the same order. With
  // no throttle the truck stays at x and z 0, so layout positions can be compared with world
  // positions directly.
  for (std::size_t i = 0; i < drive.wheels().size(); ++i) {
    glm::vec3 position;
    glm::quat rotation;
    drive.wheels()[i]->pose(position, rotation);
    EXPECT_NEAR(position.y, layout.wheelRadius, 0.02f);  // standing on the ground
    EXPECT_NEAR(position.x, layout.wheels[i].position.x, 0.02f);
    EXPECT_NEAR(position.z, layout.wheels[i].position.z, 0.05f);
    // Full steer right turns the front wheels' rolling direction toward +x.
    float along = (rotation * glm::vec3(0, 0, 1)).x;
    if (layout.wheels[i].steered) {
      // Turning +z by an angle about the up axis gives it an x part equal to the sine of that
      // angle; 30 degrees, for instance, would give 0.5.
      EXPECT_NEAR(along, std::sin(glm::radians(drive.maxSteerAngle)), 0.02f);
    } else {
      EXPECT_NEAR(along, 0.0f, 0.01f);
    }
  }
}

TEST_F(TruckTest, WheelInTheAirReportsNoContactAndNoSlip) {
  seconds(0.5f);
  truck.transform().setPosition({0, 5, 0});
  // The contacts are renewed by a step, and one step of falling still leaves the truck far above
  // the ground.
  world.step(0.02f);
  for (const auto& wheel : drive.wheels()) {
    physics::GroundContact hit;
    EXPECT_FALSE(wheel->isGrounded());
    EXPECT_FALSE(wheel->groundHit(hit));
    EXPECT_EQ(wheel->sidewaysSlip(), 0.0f);
  }
}

}  // namespace
}  // namespace kit_test
