// The trailer template coupled behind the truck.

#include "kit/TruckFixture.h"
#include "platform/physics/PointJoint.h"

namespace kit_test {
namespace {

// Couples a copied trailer to the fixture's truck and judges the joint by the gap between the two
// hitch points. The members are built in order after the truck: template, copy placed behind the
// truck, then the joint, which needs both. The tests command the truck alone and let seconds() run
// the physics, so the trailer moves only as the hitch pulls it.
class TrailerTest : public TruckTest {
 protected:
  engine::SceneObject& trailerTemplate = kit::buildTrailerTemplate(world);
  engine::SceneObject& trailer =
      world.copyOf(trailerTemplate, kit::trailerPositionBehind(truck), glm::quat(1, 0, 0, 0));
  physics::PointJoint& hitch = kit::coupleTrailer(trailer, truck);

  // Each layout gives its hitch point in its own object's space, so both are brought to world
  // space before they are compared.
  float hitchGap() const {
    kit::TruckLayout truckLayout;
    kit::TrailerLayout trailerLayout;
    return glm::distance(truck.transform().toWorld(truckLayout.hitch),
                         trailer.transform().toWorld(trailerLayout.hitch));
  }
};

TEST_F(TrailerTest, StandsOnFourWheelsAndFollowsTheTruck) {
  seconds(1.0f);
  EXPECT_TRUE(hitch.isBuilt());
  auto wheels = physics::findWheels(trailer);
  ASSERT_EQ(wheels.size(), 4u);
  for (const auto& wheel : wheels) EXPECT_TRUE(wheel->isGrounded()) << wheel->object().name();
  const float startZ = trailer.transform().position().z;
  drive.drive(1.0f, 0.0f, false);
  seconds(4.0f);
  drive.drive(0.5f, 0.7f, false);
  seconds(3.0f);
  EXPECT_GT(trailer.transform().position().z, startZ + 10.0f);
  EXPECT_LT(hitchGap(), 0.05f);
  // Upright: the trailer's up axis still points up.
  EXPECT_GT(trailer.transform().up().y, 0.98f);
}

TEST_F(TrailerTest, UncoupledTrailerStaysBehind) {
  seconds(0.5f);
  // The joint is gone at once, so the hitch reference must not be used after this.
  world.destroyNow(hitch);
  drive.drive(1.0f, 0.0f, false);
  seconds(3.0f);
  EXPECT_GT(hitchGap(), 5.0f);
}

TEST_F(TrailerTest, CollisionsWithTheTruckCanBeSwitchedWhileCoupled) {
  seconds(0.5f);
  // The switch is made both ways on a live joint with driving after each, so a coupling lost in
  // the change would show in isBuilt() or in the gap.
  hitch.setEnableCollision(true);
  drive.drive(1.0f, 0.0f, false);
  seconds(2.0f);
  hitch.setEnableCollision(false);
  seconds(2.0f);
  EXPECT_TRUE(hitch.isBuilt());
  EXPECT_LT(hitchGap(), 0.05f);
  EXPECT_GT(trailer.transform().up().y, 0.98f);
}

}  // namespace
}  // namespace kit_test
