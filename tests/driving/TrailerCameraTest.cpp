// The trailer-camera volume: the camera it picks, the lock, the route it reveals and the arrow.

#include <vector>

#include "driving/DrivingFixture.h"
#include "driving/TrailerCamera.h"
#include "platform/kit/CameraSwitcher.h"
#include "platform/physics/BoxCollider.h"

namespace driving_test {
namespace {

class TrailerCameraTest : public DrivingTest {
 protected:
  engine::SceneObject& rig = world.createObject("Cameras");
  kit::CameraSwitcher& switcher = rig.add<kit::CameraSwitcher>();
  std::vector<engine::SceneObject*> cameras = makeCameras();
  engine::Handle<engine::SceneObject> arrow = &world.createObject("HelpArrow");
  engine::SceneObject& route = world.createObject("CheckPoints");
  engine::SceneObject& volume = dormant("TrailerView");
  TrailerCamera& trigger = volume.add<TrailerCamera>();
  engine::SceneObject& truck = world.createObject("Truck");
  physics::BoxCollider& truckBox = truck.add<physics::BoxCollider>();
  engine::SceneObject& car = world.createObject("Car");
  physics::BoxCollider& carBox = car.add<physics::BoxCollider>();

  std::vector<engine::SceneObject*> makeCameras() {
    std::vector<engine::SceneObject*> made;
    for (int i = 0; i < 3; ++i) {
      made.push_back(&world.createObject("Camera " + std::to_string(i)));
      switcher.cameras.push_back(*made.back());
    }
    return made;
  }
  // The volume is switched on only after its fields are set. The frame then lets the components
  // start, which hides the route and shows the first camera before any test begins.
  void SetUp() override {
    truck.setTag("Player");
    trigger.cameraIndex = 2;
    trigger.helpArrow = arrow;
    trigger.checkPoints = route;
    volume.setActive(true);
    frames(1);
  }
  std::vector<bool> shownCameras() const {
    std::vector<bool> result;
    for (const auto* camera : cameras) result.push_back(camera->ownActive());
    return result;
  }
};

TEST_F(TrailerCameraTest, StartHidesTheRoute) {
  EXPECT_FALSE(route.ownActive());
  EXPECT_EQ(shownCameras(), (std::vector<bool>{true, false, false}));
}

TEST_F(TrailerCameraTest, EnteringShowsItsCameraLocksSwitchingRevealsTheRouteAndRemovesTheArrow) {
  trigger.onTriggerBegin(truckBox);
  EXPECT_EQ(shownCameras(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(switcher.canSwitch);
  EXPECT_EQ(switcher.currentCamera, 0) << "the manager's own index stays";
  EXPECT_TRUE(route.ownActive());
  // canSwitch is false here, so the call must change nothing.
  switcher.nextCamera();
  EXPECT_EQ(shownCameras(), (std::vector<bool>{false, false, true})) << "locked";
  // The arrow is checked only after a frame has run, which leaves time for its removal to take
  // effect.
  frames(1);
  EXPECT_FALSE(arrow);

  trigger.onTriggerEnd(truckBox);
  EXPECT_EQ(shownCameras(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(switcher.canSwitch);
  EXPECT_TRUE(route.ownActive()) << "the route stays shown";

  // A second entry switches the camera again and removes nothing more.
  trigger.onTriggerBegin(truckBox);
  frames(1);
  EXPECT_EQ(shownCameras(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(world.log().count(), 0u);
}

TEST_F(TrailerCameraTest, LeavingAlwaysReturnsToTheFirstCamera) {
  // Moves the switcher to index 1 first. Leaving the volume then shows camera 0 while
  // currentCamera stays at 1, so the shown camera and the index differ afterwards.
  switcher.nextCamera();
  EXPECT_EQ(shownCameras(), (std::vector<bool>{false, true, false}));
  trigger.onTriggerBegin(truckBox);
  trigger.onTriggerEnd(truckBox);
  EXPECT_EQ(shownCameras(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(switcher.currentCamera, 1);
}

TEST_F(TrailerCameraTest, OtherCollidersAreIgnored) {
  trigger.onTriggerBegin(carBox);
  frames(1);
  EXPECT_FALSE(route.ownActive());
  EXPECT_TRUE(arrow);
  EXPECT_TRUE(switcher.canSwitch);
  trigger.onTriggerBegin(truckBox);
  // The car leaving while the truck is still inside must not release the lock or change the
  // camera.
  trigger.onTriggerEnd(carBox);
  EXPECT_FALSE(switcher.canSwitch);
  EXPECT_EQ(shownCameras(), (std::vector<bool>{false, false, true}));
}

TEST(TrailerCameraWithoutManager, StillRevealsTheRoute) {
  engine::World world;
  engine::SceneObject& route = world.createObject("CheckPoints");
  engine::SceneObject& volume = world.createObject("TrailerView");
  volume.setActive(false);
  auto& trigger = volume.add<TrailerCamera>();
  trigger.checkPoints = route;
  volume.setActive(true);
  world.step(0.02f);
  engine::SceneObject& truck = world.createObject("Truck");
  truck.setTag("Player");
  auto& box = truck.add<physics::BoxCollider>();
  trigger.onTriggerBegin(box);
  trigger.onTriggerEnd(box);
  EXPECT_TRUE(route.ownActive());
}

}  // namespace
}  // namespace driving_test
