// The swipe-snap chase camera: swipes and Q/E keys queue quarter turns of the target, worked off a
// fixed step per frame; the camera follows behind with its height lagging.

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "camera/Rotate90Degrees.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/DragArea.h"

namespace {

class ChaseCamera : public ::testing::Test {
 protected:
  ChaseCamera() {
    chase.targetObject = engine::Handle<engine::Transform>(truck.transform());
    chase._camera = engine::Handle<engine::SceneObject>(cameraObject);
  }

  void frame(float seconds = 0.02f) { world.step(seconds); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void swipe(float dx) {
    ui::PointerEvent event{{200, 200}, {dx, 3}, 0};
    ASSERT_TRUE(area.beginDrag(event));
    area.drag(event);
    ASSERT_TRUE(area.endDrag(event));
  }
  // A key held for one frame.
  void press(const char* key) {
    input.setKey(key, true);
    frame();
    input.setKey(key, false);
  }
  // The truck's heading in (-180, 180].
  float heading() const { return engine::MathUtil::shortestTurn(0.0f, truck.transform().angles().y); }

  engine::World world;
  input::Input& input = world.install(std::make_unique<input::Input>());
  engine::SceneObject& truck = world.createObject("truck");
  engine::SceneObject& cameraObject = world.createObject("chase camera");
  engine::SceneObject& swipeArea = world.createObject("swipe area");
  ui::DragArea& area = swipeArea.add<ui::DragArea>();
  Rotate90Degrees& chase = swipeArea.add<Rotate90Degrees>();
};

TEST_F(ChaseCamera, ARightSwipeTurnsTheTargetOneDegreeBackEachFrameFor90Frames) {
  swipe(12.0f);
  EXPECT_EQ(chase.pendingTurn(), 90.0f);
  frame();
  EXPECT_NEAR(heading(), -1.0f, 1e-3f);
  EXPECT_TRUE(chase.turning());
  frames(44);
  EXPECT_NEAR(heading(), -45.0f, 1e-3f);
  // 1 + 44 + 45 frames make 90 steps of one degree, so a positive pending turn of 90 ends at
  // heading -90.
  frames(45);
  EXPECT_NEAR(heading(), -90.0f, 1e-3f);
  EXPECT_EQ(chase.pendingTurn(), 0.0f);
  EXPECT_TRUE(chase.turning()) << "idle again only in the next frame";
  frame();
  EXPECT_FALSE(chase.turning());
  frames(10);
  EXPECT_NEAR(heading(), -90.0f, 1e-3f);
}

TEST_F(ChaseCamera, ALeftSwipeTurnsTheOtherWay) {
  swipe(-12.0f);
  EXPECT_EQ(chase.pendingTurn(), -90.0f);
  frames(90);
  EXPECT_NEAR(heading(), 90.0f, 1e-3f);
  EXPECT_EQ(chase.pendingTurn(), 0.0f);
}

struct SwipeCase {
  const char* what;
  std::vector<float> swipes;  // horizontal movements, with 60 frames between them
  float pending;
};

class SwipeRules : public ChaseCamera, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeRules, LeftAddsAndRightReplaces) {
  const std::vector<float>& swipes = GetParam().swipes;
  for (std::size_t i = 0; i < swipes.size(); ++i) {
    // Sixty one-degree steps leave 30 of the 90 degrees, so the next swipe arrives in the middle
    // of a turn.
    if (i > 0) frames(60);
    swipe(swipes[i]);
  }
  EXPECT_EQ(chase.pendingTurn(), GetParam().pending) << GetParam().what;
}

// A left swipe subtracts 90 from what is left: -30 becomes -120, and +30 becomes -60. A right
// swipe sets 90 whatever is left, so both -30 and +30 become 90.
INSTANTIATE_TEST_SUITE_P(Swipes, SwipeRules,
                         ::testing::Values(SwipeCase{"left from idle", {-5}, -90},
                                           SwipeCase{"right from idle", {5}, 90},
                                           SwipeCase{"straight up counts as right", {0}, 90},
                                           SwipeCase{"left during a left turn extends it", {-5, -5}, -120},
                                           SwipeCase{"right during a left turn replaces it", {-5, 5}, 90},
                                           SwipeCase{"left during a right turn takes 90 off", {5, -5}, -60},
                                           SwipeCase{"right during a right turn starts it over", {5, 5}, 90}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           // Test names may hold only letters, digits and underscores, so the
                           // spaces are replaced. The cast matters because isalnum is undefined
                           // for negative char values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(ChaseCamera, ARightSwipeDuringALeftTurnTurnsBackFromWhereTheTargetStands) {
  swipe(-5);
  frames(30);  // -60 pending, heading +30
  swipe(5);
  frames(90);
  // The new turn counts from +30, where the target stands: 30 - 90 = -60, not the -90 of a right
  // swipe from idle.
  EXPECT_NEAR(heading(), -60.0f, 1e-3f);
  EXPECT_EQ(chase.pendingTurn(), 0.0f);
}

TEST_F(ChaseCamera, QAndEStartTurnsOnlyFromIdle) {
  press("q");
  EXPECT_EQ(chase.pendingTurn(), -89.0f) << "the first step runs in the same frame";
  EXPECT_NEAR(heading(), 1.0f, 1e-3f);
  frame();
  press("q");  // during the turn: ignored
  // Q's first frame left -89, the plain frame -88 and this press -87: the key cost a normal step
  // and added nothing.
  EXPECT_EQ(chase.pendingTurn(), -87.0f);
  frame();
  press("e");
  EXPECT_EQ(chase.pendingTurn(), -85.0f);
  frames(85);
  EXPECT_EQ(chase.pendingTurn(), 0.0f);
  press("e");  // the frame that finds nothing pending returns to idle: still ignored
  EXPECT_EQ(chase.pendingTurn(), 0.0f);
  EXPECT_FALSE(chase.turning());
  frame();
  press("q");
  EXPECT_EQ(chase.pendingTurn(), -89.0f) << "a new turn";
}

TEST_F(ChaseCamera, QAndEInTheSameFrameCountOnlyQ) {
  input.setKey("q", true);
  input.setKey("e", true);
  frame();
  // The same -89 as after a lone Q shows that E neither cancels Q nor adds a turn of its own.
  EXPECT_EQ(chase.pendingTurn(), -89.0f);
}

// One row per step size. The frame count is 90 divided by the size of the step, rounded up; a step
// of 0 is the exception.
struct StepCase {
  float rotationAmount;
  int frames;     // until the turn is worked off
  float heading;  // where the right swipe leaves the target
};

class TurnSteps : public ChaseCamera, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TurnSteps, EveryTurnEndsExactlyAtZero) {
  // The last step is cut to what remains: with 7, twelve steps cover 84 and the thirteenth turns
  // 6, while 200 turns just 90 in one frame. With 0 the pending turn is cleared in the first frame
  // and the heading stays 0, so the component can't hang in a turn that never ends.
  chase.rotationAmount = GetParam().rotationAmount;
  swipe(5);
  frames(GetParam().frames - 1);
  if (GetParam().frames > 1) {
    EXPECT_NE(chase.pendingTurn(), 0.0f);
  }
  frame();
  EXPECT_EQ(chase.pendingTurn(), 0.0f);
  EXPECT_NEAR(heading(), GetParam().heading, 1e-2f);
  frame();
  EXPECT_FALSE(chase.turning()) << "the keys work again";
}

INSTANTIATE_TEST_SUITE_P(Amounts, TurnSteps,
                         ::testing::Values(StepCase{1.0f, 90, -90.0f}, StepCase{3.0f, 30, -90.0f},
                                           StepCase{7.0f, 13, -90.0f},   // 12 steps of 7, one of 6
                                           StepCase{200.0f, 1, -90.0f},  // more than pending
                                           StepCase{-1.0f, 90, -90.0f},  // taken by its size
                                           StepCase{0.0f, 1, 0.0f}));    // cannot turn: dropped

TEST_F(ChaseCamera, TheCameraStandsBehindTheTargetAndItsHeightLags) {
  truck.transform().setPosition({2, 0, 3});
  // Already 20 m behind a target with heading 0, so only the height has a gap to close.
  cameraObject.transform().setPosition({2, 0, -17});
  frame();
  glm::vec3 at = cameraObject.transform().position();
  EXPECT_NEAR(at.y, 5.0f * 0.04f, 1e-5f) << "4 % of the 5 m gap in a 0.02 s frame";
  EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(2, 3)), 20.0f, 1e-3f);
  EXPECT_NEAR(at.z, 3.0f - 20.0f, 1e-3f) << "behind along the heading";
  glm::vec3 towardTarget = glm::normalize(truck.transform().position() - at);
  EXPECT_NEAR(glm::dot(cameraObject.transform().forward(), towardTarget), 1.0f, 1e-5f);

  frame();
  EXPECT_NEAR(cameraObject.transform().position().y, 0.2f + (5.0f - 0.2f) * 0.04f, 1e-5f);
  frame(0.25f);
  // The height after two frames: 0.2 + 4.8 * 0.04. The blend factor is twice the frame time, so
  // 0.25 s covers half of the remaining gap.
  float before = 0.392f;
  EXPECT_NEAR(cameraObject.transform().position().y, before + (5.0f - before) * 0.5f, 1e-4f);
  // Unclamped, one second would give a factor of 2 and carry the camera past the wanted height.
  frame(1.0f);
  EXPECT_NEAR(cameraObject.transform().position().y, 5.0f, 1e-5f) << "t is clamped to 1";

  world.time().timeScale = 0.0f;
  // The wanted height rises to 9, but a time scale of 0 makes the blend factor 0.
  truck.transform().setPosition({2, 4, 3});
  frame();
  EXPECT_NEAR(cameraObject.transform().position().y, 5.0f, 1e-5f) << "no lag covered while paused";
}

TEST_F(ChaseCamera, TheCameraSwingsAfterTheTurnedTarget) {
  cameraObject.transform().setPosition({0, 5, -20});
  frame();
  swipe(5);
  frames(90);
  // The camera's heading trails the target's, so it needs another 2 s after the last turn step
  // before its position can be compared.
  frames(100);  // the heading smoothing settles
  glm::vec3 at = cameraObject.transform().position();
  // Heading -90: behind is +x.
  EXPECT_NEAR(at.x, 20.0f, 0.05f);
  EXPECT_NEAR(at.z, 0.0f, 0.05f);
}

TEST_F(ChaseCamera, DragsReachOnlyAnActiveEnabledComponent) {
  chase.setEnabled(false);
  // The area still accepts the drag, as the asserts in swipe() require; it is the disabled
  // component that queues nothing.
  swipe(-5);
  EXPECT_EQ(chase.pendingTurn(), 0.0f);
  chase.setEnabled(true);
  swipe(-5);
  EXPECT_EQ(chase.pendingTurn(), -90.0f);
}

TEST_F(ChaseCamera, WithoutItsReferencesItStaysQuiet) {
  chase.targetObject.reset();
  chase._camera.reset();
  // Taken before the swipe, so an equal count at the end means that none of the 100 frames logged
  // a message. The turn still counts down to 0 without a target.
  std::size_t logged = world.log().count();
  swipe(5);
  frames(100);
  EXPECT_EQ(chase.pendingTurn(), 0.0f);
  EXPECT_EQ(world.log().count(), logged);
}

}  // namespace
