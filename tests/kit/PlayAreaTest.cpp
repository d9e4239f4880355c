// The level's playable area: a truck that leaves it, sideways or down through the ground, is put back
// where it last stood safely, at rest, with what it tows, and a line says so for a few seconds.

#include <cmath>
#include <string>

#include "kit/TruckFixture.h"
#include "platform/kit/PlayArea.h"
#include "platform/physics/PointJoint.h"
#include "platform/ui/Text.h"

namespace kit_test {
namespace {

class PlayAreaTest : public TruckTest {
 protected:
  engine::SceneObject& areaObject = makeArea();
  kit::PlayArea& area = *areaObject.component<kit::PlayArea>();
  ui::Text& label = *area.label;

  // A 60 m square around the start, from 5 m under the ground up; the line hidden until needed.
  engine::SceneObject& makeArea() {
    engine::SceneObject& a = world.createObject("Area");
    a.transform().setPosition({0, 20, 10});
    auto& play = a.add<kit::PlayArea>();
    play.size = {60, 50, 60};
    play.margin = 5.0f;
    play.seconds = 2.0f;
    engine::SceneObject& line = world.createObject("Line");
    line.transform().setParent(&a.transform());
    play.label = line.add<ui::Text>();
    line.setActive(false);
    return a;
  }
  bool lineShown() const { return label.object().effectiveActive() && label.text == area.line; }
  // Frames of the physics step's length, the real-time clock going with them.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.time().realTime += world.time().physicsStep;
      world.step(world.time().physicsStep);
    }
  }
  void driveFor(float seconds, float throttle, float steer) {
    drive.drive(throttle, steer, false);
    frames(static_cast<int>(seconds / world.time().physicsStep + 0.5f));
    drive.drive(0.0f, 0.0f, true);
  }
};

TEST_F(PlayAreaTest, ATruckThatLeavesIsPutBackWhereItLastStoodSafelyAtRest) {
  frames(50);
  driveFor(2.0f, 0.6f, 0.0f);
  frames(75);  // to a stop with the hand brake
  const glm::vec3 stood = truck.transform().position();
  const glm::quat facing = truck.transform().rotation();
  ASSERT_TRUE(area.contains(stood, area.margin));
  EXPECT_FALSE(label.object().effectiveActive());

  struct Exit {
    const char* how;
    glm::vec3 to;
  };
  const Exit exits[] = {
      {"past the east side", {31, 0.5f, 10}}, {"past the west side", {-31, 0.5f, 10}},
      {"past the north side", {0, 0.5f, 41}}, {"past the south side", {0, 0.5f, -21}},
      {"under the ground", {0, -6, 10}},      {"far up in the air", {0, 50, 10}},
  };
  for (const Exit& exit : exits) {
    truck.transform().setPosition(exit.to);
    body.setVelocity({0, -3, 8});
    frames(1);
    EXPECT_NEAR(glm::distance(truck.transform().position(), stood), 0.0f, 0.05f) << exit.how;
    EXPECT_NEAR(std::abs(glm::dot(truck.transform().rotation(), facing)), 1.0f, 1e-4f) << exit.how;
    EXPECT_LT(glm::length(body.velocity()), 0.5f) << exit.how;
    EXPECT_TRUE(lineShown()) << exit.how;
    frames(25);
  }
  EXPECT_EQ(area.putBacks(), 6);
  // The line goes after its seconds of real time; the truck stays where it was put.
  frames(110);
  EXPECT_FALSE(label.object().effectiveActive());
  EXPECT_LT(glm::distance(truck.transform().position(), stood), 0.2f);
  EXPECT_EQ(area.putBacks(), 6);
}

TEST_F(PlayAreaTest, NoPlaceNearTheEdgeOrOffItsWheelsCountsAsSafe) {
  frames(50);
  const glm::vec3 start = truck.transform().position();
  // Standing inside the margin by the east side, and lifted off its wheels in the middle: neither
  // is a place to come back to, so the truck goes back to where it started.
  truck.transform().setPosition({27, 0.55f, 10});
  frames(50);
  EXPECT_TRUE(area.contains(truck.transform().position()));
  truck.transform().setPosition({0, 8, 10});
  frames(3);
  truck.transform().setPosition({45, 0.55f, 10});
  frames(1);
  EXPECT_LT(glm::distance(truck.transform().position(), start), 0.05f);
  EXPECT_EQ(area.putBacks(), 1);
}

TEST_F(PlayAreaTest, ATruckThatStoodFacingOutByASideComesBackFacingTheMiddle) {
  frames(50);
  // Stood safely 8 m inside the east side, facing east; then out past that side.
  const glm::quat east = engine::angleAxis(90.0f, {0, 1, 0});
  truck.transform().setPose({22, 0.55f, 10}, east);
  frames(50);
  ASSERT_EQ(area.putBacks(), 0);
  truck.transform().setPosition({31, 0.55f, 10});
  frames(1);
  ASSERT_EQ(area.putBacks(), 1);
  EXPECT_LT(glm::distance(truck.transform().position(), glm::vec3(22, 0.55f, 10)), 0.5f);
  const glm::vec3 forward = truck.transform().forward();
  EXPECT_LT(forward.x, -0.99f) << "faces the middle, to the west";
  EXPECT_GT(truck.transform().up().y, 0.99f);
}

TEST_F(PlayAreaTest, ATurnedAreaKeepsItsOwnSides) {
  // Turned a quarter and stretched along z, the area's long side runs along the world's x.
  areaObject.transform().setPose({0, 20, 0}, engine::angleAxis(90.0f, {0, 1, 0}));
  area.size = {20, 50, 200};
  frames(50);
  truck.transform().setPosition({80, 0.55f, 0});  // inside along its length
  frames(1);
  EXPECT_EQ(area.putBacks(), 0);
  truck.transform().setPosition({0, 0.55f, 15});  // out across its width
  frames(1);
  EXPECT_EQ(area.putBacks(), 1);
}

TEST_F(PlayAreaTest, ACoupledTrailerComesBackBehindTheTruck) {
  engine::SceneObject& trailerTemplate = kit::buildTrailerTemplate(world);
  engine::SceneObject& trailer =
      world.copyOf(trailerTemplate, kit::trailerPositionBehind(truck), glm::quat(1, 0, 0, 0));
  physics::PointJoint& hitch = kit::coupleTrailer(trailer, truck);
  frames(50);
  const glm::vec3 trailerFromTruck = truck.transform().toLocal(trailer.transform().position());
  const glm::vec3 stood = truck.transform().position();
  // Off the north side, turned round: both come back, the trailer still behind the truck.
  const glm::quat turned = engine::angleAxis(180.0f, {0, 1, 0});
  truck.transform().setPose({0, 0.55f, 60}, turned);
  trailer.transform().setPose(truck.transform().toWorld(trailerFromTruck), turned);
  frames(1);
  EXPECT_LT(glm::distance(truck.transform().position(), stood), 0.05f);
  EXPECT_LT(glm::distance(truck.transform().toLocal(trailer.transform().position()), trailerFromTruck), 0.3f);
  frames(50);
  EXPECT_TRUE(hitch.isBuilt());
  kit::TruckLayout truckLayout;
  kit::TrailerLayout trailerLayout;
  EXPECT_LT(glm::distance(truck.transform().toWorld(truckLayout.hitch),
                          trailer.transform().toWorld(trailerLayout.hitch)),
            0.05f);
  EXPECT_GT(trailer.transform().up().y, 0.98f);
}

}  // namespace
}  // namespace kit_test
