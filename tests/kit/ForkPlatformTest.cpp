// The fork platform: lifts within its limits, carries a cargo piece by contact, and is seen by
// trigger volumes under its "ForkPlatform" tag.

#include <string>
#include <vector>

#include "kit/TruckFixture.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/physics/BoxCollider.h"

namespace kit_test {
namespace {

class ForkPlatformTest : public TruckTest {
 protected:
  engine::SceneObject& fork = truck.transform().find("Fork")->object();
  kit::ForkPlatform& platform = *fork.component<kit::ForkPlatform>();

  // A crate on a pallet whose runners pass either side of the tines, standing on the tines.
  engine::SceneObject& cargoOnFork() {
    engine::SceneObject& cargo = world.createObject("cargo");
    cargo.setTag("Cargo");
    // The object sits at the runners' underside.
    cargo.transform().setPosition(fork.transform().position() + glm::vec3(0, 0.04f - 0.2f + 0.005f, 0.8f));
    cargo.add<physics::RigidBody>().setMass(150.0f);
    auto addBox = [&cargo](glm::vec3 center, glm::vec3 size) {
      auto& box = cargo.add<physics::BoxCollider>();
      box.setCenter(center);
      box.setSize(size);
    };
    for (float x : {-0.7f, 0.0f, 0.7f}) addBox({x, 0.1f, 0}, {0.2f, 0.2f, 1.2f});  // runners
    addBox({0, 0.275f, 0}, {1.6f, 0.15f, 1.2f});                                   // deck
    addBox({0, 0.75f, 0}, {1.2f, 0.8f, 1.0f});                                     // the load
    return cargo;
  }
};

TEST_F(ForkPlatformTest, IsTaggedAndStopsAtItsLimits) {
  EXPECT_EQ(fork.tag(), "ForkPlatform");
  platform.raise(true);
  seconds(6.0f);
  EXPECT_FLOAT_EQ(platform.height(), platform.highest);
  platform.raise(false);
  platform.lower(true);
  seconds(1.0f);
  EXPECT_NEAR(platform.height(), platform.highest - platform.liftSpeed * 1.0f, 1e-3f);
  seconds(6.0f);
  EXPECT_FLOAT_EQ(platform.height(), platform.lowest);
}

TEST_F(ForkPlatformTest, RaisingLiftsACargoPieceAndDrivingCarriesIt) {
  seconds(0.5f);
  engine::SceneObject& cargo = cargoOnFork();
  seconds(0.5f);
  EXPECT_NEAR(cargo.transform().position().y, 0.0f, 0.01f);  // lowered, the tines are under the deck
  platform.raise(true);
  seconds(1.5f);
  platform.raise(false);
  seconds(0.3f);
  // The deck (0.2 m above the runners' underside) rests on the tines' tops (0.04 m above the fork).
  const glm::vec3 onFork = fork.transform().toLocal(cargo.transform().position());
  EXPECT_NEAR(onFork.y, 0.04f - 0.2f, 0.01f);
  EXPECT_GT(cargo.transform().position().y, 0.7f);

  // Forward, a firm stop, the hand brake: the piece stays on the tines.
  drive.drive(0.4f, 0.0f, false);
  seconds(3.0f);
  ASSERT_GT(drive.forwardSpeed(), 2.5f);
  drive.drive(0.0f, 0.0f, true);
  seconds(3.0f);
  EXPECT_GT(truck.transform().position().z, 3.0f);
  const glm::vec3 after = fork.transform().toLocal(cargo.transform().position());
  EXPECT_LT(glm::distance(after, onFork), 0.1f);
}

TEST_F(ForkPlatformTest, LoweredPieceStaysOnTheGroundWhenTheTruckBacksOut) {
  seconds(0.5f);
  engine::SceneObject& cargo = cargoOnFork();
  platform.raise(true);
  seconds(1.0f);
  platform.raise(false);
  platform.lower(true);
  seconds(3.0f);
  // Lowered, the tines pass below the deck: the pallet stands on its runners.
  const glm::vec3 dropped = cargo.transform().position();
  EXPECT_NEAR(dropped.y, 0.0f, 0.02f);
  drive.drive(-0.3f, 0.0f, false);
  seconds(2.5f);
  EXPECT_LT(truck.transform().position().z, -1.5f);
  EXPECT_LT(glm::distance(cargo.transform().position(), dropped), 0.5f);
}

class TagLog : public engine::Component {
 public:
  explicit TagLog(std::vector<std::string>& lines) : lines_(&lines) {}
  void onTriggerBegin(engine::Collider& other) override {
    lines_->push_back(other.object().name() + ":" + other.object().tag());
  }

 private:
  std::vector<std::string>* lines_;
};

TEST_F(ForkPlatformTest, DrivingIntoAPickUpTriggerReportsTheForkPlatformTag) {
  std::vector<std::string> entered;
  engine::SceneObject& pickUp = world.createObject("pick-up");
  pickUp.transform().setPosition({0, 0.5f, 8});
  auto& volume = pickUp.add<physics::BoxCollider>();
  volume.setSize({3, 1, 1});
  volume.setTrigger(true);
  pickUp.add<TagLog>(entered);
  std::vector<std::string> heardByTruck;
  truck.add<TagLog>(heardByTruck);
  seconds(0.5f);
  drive.drive(0.4f, 0.0f, false);
  seconds(2.5f);
  ASSERT_FALSE(entered.empty());
  // The fork reaches the volume first.
  EXPECT_EQ(entered.front(), "Fork:ForkPlatform");
  // The truck's own object hears about its fork's contact too.
  ASSERT_FALSE(heardByTruck.empty());
  EXPECT_EQ(heardByTruck.front(), "pick-up:");
}

}  // namespace
}  // namespace kit_test
