// What the game reads from the devices, frame by frame: key edges, touch phases, values set between
// frames.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/input/Input.h"

using input::FingerStage;
using input::Input;

namespace {

// One frame's view of a key: held, went down, went up.
struct KeyFrame {
  bool held;
  bool down;
  bool up;
  friend bool operator==(const KeyFrame&, const KeyFrame&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints the three
// flags by name instead of the raw bytes of the struct.
void PrintTo(const KeyFrame& f, std::ostream* os) {
  *os << "{held " << f.held << ", down " << f.down << ", up " << f.up << "}";
}

// Tests report device changes to the input between frames and then step the world, because a
// report only becomes readable in a frame that starts after it. The order of reports and steps is
// therefore what each test is about.
class InputTest : public testing::Test {
 protected:
  // Runs a frame and reads `key` in it.
  KeyFrame frame(const char* key = "r") {
    // The step comes before the reads, so every call uses up one frame. Calling it twice shows two
    // successive frames, not the same one again.
    world.step(0.02f);
    return {input.held(key), input.pressedThisFrame(key), input.releasedThisFrame(key)};
  }

  engine::World world;
  // The world is handed the object and its step moves the reports on; this reference is only for
  // access. It must stay declared after the world, which its initializer uses.
  Input& input = world.install(std::make_unique<Input>());
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  input.setKey("r", true);
  EXPECT_FALSE(input.held("r")) << "seen from the next frame on";
  EXPECT_EQ(frame(), (KeyFrame{true, true, false}));
  EXPECT_EQ(frame(), (KeyFrame{true, false, false}));
  input.setKey("r", true);  // repeats change nothing
  EXPECT_EQ(frame(), (KeyFrame{true, false, false}));
  input.setKey("r", false);
  EXPECT_EQ(frame(), (KeyFrame{false, false, true}));
  EXPECT_EQ(frame(), (KeyFrame{false, false, false}));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsDownOneFrameAndUpTheNext) {
  input.setKey("q", true);
  input.setKey("q", false);
  // Both reports came before this frame, yet the key reads as held. The release waits one frame,
  // otherwise a quick tap would cancel itself out and never be seen.
  EXPECT_EQ(frame("q"), (KeyFrame{true, true, false}));
  EXPECT_EQ(frame("q"), (KeyFrame{false, false, true}));
  EXPECT_EQ(frame("q"), (KeyFrame{false, false, false}));
}

TEST_F(InputTest, ARapidReleaseAndPressOfAHeldKeyShowsBoth) {
  input.setKey("e", true);
  frame("e");
  input.setKey("e", false);
  input.setKey("e", true);
  // The key is down again by now, but this frame shows only the release. The new press follows a
  // frame later, so that one frame never carries both edges.
  EXPECT_EQ(frame("e"), (KeyFrame{false, false, true}));
  EXPECT_EQ(frame("e"), (KeyFrame{true, true, false}));
}

TEST_F(InputTest, MashingBetweenFramesCountsAsOnePress) {
  for (int i = 0; i < 5; ++i) {
    input.setKey("space", true);
    input.setKey("space", false);
  }
  int downs = 0;
  int ups = 0;
  // Six frames are enough to tell merging from queueing. Five taps replayed one after another
  // would alternate down and up, giving three downs and three ups here instead of one of each.
  for (int i = 0; i < 6; ++i) {
    const KeyFrame f = frame("space");
    downs += f.down;
    ups += f.up;
  }
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(input.held("space"));
}

TEST_F(InputTest, KeyNamesAreCaseBlind) {
  input.setKey("R", true);
  world.step(0.02f);
  EXPECT_TRUE(input.pressedThisFrame("r"));
  EXPECT_TRUE(input.held("R"));
  EXPECT_FALSE(input.held("t")) << "a key never reported is up";
}

TEST_F(InputTest, MouseButtonsHaveEdgesToo) {
  input.setMouseButton(1, true);
  world.step(0.02f);
  EXPECT_TRUE(input.buttonPressedThisFrame(1));
  // The other button must stay quiet, which shows that edges are kept per button.
  EXPECT_FALSE(input.buttonPressedThisFrame(0));
  input.setMouseButton(1, false);
  world.step(0.02f);
  EXPECT_TRUE(input.buttonReleasedThisFrame(1));
  EXPECT_FALSE(input.button(1));
}

TEST_F(InputTest, ValuesSetBetweenFramesShowFromTheNextFrameAndStay) {
  input.setAxis("scroll", 0.1f);
  input.setAcceleration({0.2f, -1.0f, 0.0f});
  input.setMousePosition({640, 360});
  const input::DeviceAxes wheel{"Wheel", {0.5f, -1.0f}};
  input.setDeviceAxes(wheel);
  // No frame has started since the values were set, so the old ones still read: zero for the axis
  // and a default-constructed set for the device.
  EXPECT_EQ(input.axis("scroll"), 0.0f);
  EXPECT_EQ(input.deviceAxes(), input::DeviceAxes{});
  world.step(0.02f);
  EXPECT_FLOAT_EQ(input.axis("scroll"), 0.1f);
  EXPECT_EQ(input.acceleration(), glm::vec3(0.2f, -1.0f, 0.0f));
  EXPECT_EQ(input.mousePosition(), glm::vec2(640, 360));
  EXPECT_EQ(input.deviceAxes(), wheel);
  EXPECT_EQ(input.axis("pointer x"), 0.0f) << "never set";
  // A frame with no new reports. Unlike a key's edges, which last one frame, axis values hold
  // until they are replaced.
  world.step(0.02f);
  EXPECT_FLOAT_EQ(input.axis("scroll"), 0.1f) << "kept until set again";
  EXPECT_EQ(input.deviceAxes(), wheel);
  input.setAxis("scroll", 0.0f);
  world.step(0.02f);
  EXPECT_EQ(input.axis("scroll"), 0.0f);
}

// --- Touches ---------------------------------------------------------------------------------------

struct Seen {
  int finger;
  FingerStage stage;
  glm::vec2 position;
  glm::vec2 delta;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// Gives GoogleTest readable output for a touch; the stage prints as its enum number.
void PrintTo(const Seen& s, std::ostream* os) {
  *os << "{finger " << s.finger << ", stage " << static_cast<int>(s.stage) << ", at (" << s.position.x << ","
      << s.position.y << "), moved (" << s.delta.x << "," << s.delta.y << ")}";
}

class TouchTest : public InputTest {
 protected:
  // Steps one frame and copies what that frame shows, in list order. Tests that ignore the result
  // call it just to let a frame pass.
  std::vector<Seen> touches() {
    world.step(0.02f);
    std::vector<Seen> seen;
    for (int i = 0; i < static_cast<int>(input.touches().size()); ++i) {
      const input::Touch& t = input.touch(i);
      seen.push_back({t.finger, t.stage, t.position, t.movement});
    }
    return seen;
  }
};

TEST_F(TouchTest, AFingerGoesThroughItsPhases) {
  input.touchBegan(0, {100, 100});
  EXPECT_EQ(touches(), (std::vector<Seen>{{0, FingerStage::began, {100, 100}, {0, 0}}}));
  EXPECT_EQ(touches(), (std::vector<Seen>{{0, FingerStage::stationary, {100, 100}, {0, 0}}}));
  input.touchMoved(0, {110, 95});
  input.touchMoved(0, {130, 90});
  // The position is the last one reported, while the movement covers the whole frame: from
  // (100,100) to (130,90) is (30,-10), not just the last step of (20,-5).
  EXPECT_EQ(touches(), (std::vector<Seen>{{0, FingerStage::moved, {130, 90}, {30, -10}}}))
      << "several moves in one frame add up";
  input.touchMoved(0, {140, 90});
  input.touchEnded(0);
  // A move reported just before the lift is not lost. The ended touch carries the final position
  // and the 10 units moved since the previous frame.
  EXPECT_EQ(touches(), (std::vector<Seen>{{0, FingerStage::ended, {140, 90}, {10, 0}}}));
  EXPECT_TRUE(touches().empty()) << "gone the frame after it ended";
}

TEST_F(TouchTest, ATouchShorterThanAFrameIsStillSeen) {
  input.touchBegan(3, {10, 20});
  input.touchMoved(3, {15, 20});
  input.touchEnded(3);
  // The move is folded into the starting position, so the touch begins at (15,20) with no
  // movement. The lift is held back to the next frame so that the beginning is seen.
  EXPECT_EQ(touches(), (std::vector<Seen>{{3, FingerStage::began, {15, 20}, {0, 0}}}));
  EXPECT_EQ(touches(), (std::vector<Seen>{{3, FingerStage::ended, {15, 20}, {0, 0}}}));
  EXPECT_TRUE(touches().empty());
}

TEST_F(TouchTest, TwoFingersKeepTheOrderTheyWentDownIn) {
  input.touchBegan(7, {0, 0});
  input.touchBegan(2, {50, 50});
  touches();
  input.touchMoved(2, {60, 50});
  input.touchCanceled(7);
  // Finger 7 comes first because it went down first; sorting by finger number would put 2 ahead. A
  // cancelled finger keeps its place for one last frame.
  EXPECT_EQ(touches(), (std::vector<Seen>{{7, FingerStage::canceled, {0, 0}, {0, 0}},
                                          {2, FingerStage::moved, {60, 50}, {10, 0}}}));
  EXPECT_EQ(touches(), (std::vector<Seen>{{2, FingerStage::stationary, {60, 50}, {0, 0}}}));
}

TEST_F(TouchTest, AFingerLiftedAndPutDownAgainBetweenFramesShowsBoth) {
  input.touchBegan(0, {10, 10});
  touches();
  input.touchEnded(0);
  input.touchBegan(0, {300, 200});
  // The same finger number is reused before the old touch has been shown as ended. The new touch
  // waits a frame, so the jump to (300,200) is not mistaken for a drag.
  EXPECT_EQ(touches(), (std::vector<Seen>{{0, FingerStage::ended, {10, 10}, {0, 0}}}));
  EXPECT_EQ(touches(), (std::vector<Seen>{{0, FingerStage::began, {300, 200}, {0, 0}}}));
  EXPECT_EQ(touches(), (std::vector<Seen>{{0, FingerStage::stationary, {300, 200}, {0, 0}}}));
}

TEST_F(TouchTest, ReportsThatDoNotFitTheFingerAreRefused) {
  EXPECT_FALSE(input.touchMoved(1, {5, 5})) << "not down";
  EXPECT_FALSE(input.touchEnded(1));
  EXPECT_TRUE(input.touchBegan(1, {5, 5}));
  EXPECT_FALSE(input.touchBegan(1, {6, 6})) << "already down";
  // The lift is accepted although no frame has shown the finger yet, so these checks follow the
  // reports and not what the last frame displayed.
  EXPECT_TRUE(input.touchEnded(1));
  EXPECT_FALSE(input.touchCanceled(1)) << "already lifted";
  EXPECT_EQ(touches().size(), 1u);
  // The argument is a place in the list, not a finger number. Finger 1 is the only touch, at index
  // 0, so index 1 is already past the end.
  EXPECT_THROW(input.touch(1), std::out_of_range);
  EXPECT_THROW(input.touch(-1), std::out_of_range);
}

}  // namespace
