// The camera manager: one camera object shown at a time, stepping with wrap-around, the lock.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/World.h"
#include "platform/kit/CameraSwitcher.h"

namespace kit_test {
namespace {

// Gives the switcher three cameras before the first step, because its starting camera is shown
// during that step. Tests then compare which camera objects are switched on.
class CameraSwitcherTest : public ::testing::Test {
 protected:
  engine::World world;
  kit::CameraSwitcher& switcher = world.createObject("Cameras").add<kit::CameraSwitcher>();
  // Plain pointers to objects the world owns. A test that destroys a camera must also drop it from
  // here before calling shown().
  std::vector<engine::SceneObject*> cameras;

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      cameras.push_back(&world.createObject("Camera " + std::to_string(i)));
      switcher.cameras.push_back(*cameras.back());
    }
  }
  std::vector<bool> shown() const {
    std::vector<bool> result;
    for (const auto* camera : cameras) result.push_back(camera->ownActive());
    return result;
  }
};

TEST_F(CameraSwitcherTest, ShowsTheCurrentCameraAtStartAndStepsRound) {
  switcher.currentCamera = 1;
  world.step(0.02f);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  switcher.nextCamera();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  switcher.nextCamera();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(switcher.currentCamera, 0);
}

TEST_F(CameraSwitcherTest, ActivateIgnoresTheLockAndKeepsTheIndex) {
  world.step(0.02f);
  switcher.canSwitch = false;
  switcher.activateCamera(2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  // The index still names camera 0 although camera 2 is showing. That is why the next step, once
  // unlocked, lands on camera 1 rather than wrapping round from 2.
  EXPECT_EQ(switcher.currentCamera, 0);
  switcher.nextCamera();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true})) << "locked";
  switcher.canSwitch = true;
  switcher.nextCamera();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(CameraSwitcherTest, IndicesOutsideTheListAndMissingCamerasChangeNothing) {
  world.step(0.02f);
  for (int index : {-1, 3, 100}) {
    switcher.activateCamera(index);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false})) << index;
  }
  switcher.currentCamera = 7;  // a stale index steps to the first camera
  switcher.nextCamera();
  // Stepping from 7 gives 8, which is outside the list, so it restarts at 0. A plain remainder, 8
  // % 3, would have given 2.
  EXPECT_EQ(switcher.currentCamera, 0);
  world.destroyNow(*cameras[1]);
  // From here shown() has two entries, for cameras 0 and 2, while the switcher still keeps its
  // three places.
  cameras.erase(cameras.begin() + 1);
  switcher.activateCamera(1);
  // Index 1 is in range but its camera is gone: the others are switched off and nothing is shown.
  // Camera 2 can still be reached by its old index.
  EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
  switcher.activateCamera(2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true}));
  EXPECT_EQ(world.log().count(), 0u);
}

}  // namespace
}  // namespace kit_test
