// Drags on a screen area: one pointer at a time, in order, and only while the area is shown.

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/DragArea.h"

using ui::PointerEvent;

namespace {

// Checks that a drag area follows one pointer from begin to end and turns other pointers away. The
// fixture writes accepted events to heard as a word, the pointer's id and its delta, while the
// return values tell whether a call was taken. In the events written out below, the delta is the
// second pair and the pointer id comes last.
class DragAreaTest : public testing::Test {
 protected:
  DragAreaTest() {
    // Makes one listener per event; the inner lambda copies the word because it is called long
    // after note has returned.
    auto note = [this](const char* what) {
      return [this, what](PointerEvent e) {
        heard.push_back(fmt::format("{} {} ({},{})", what, e.pointerId, e.delta.x, e.delta.y));
      };
    };
    area.onBeginDrag.add(note("begin"));
    area.onDrag.add(note("drag"));
    area.onEndDrag.add(note("end"));
  }

  engine::World world;
  engine::SceneObject& swipe = world.createObject("swipe");
  ui::DragArea& area = swipe.add<ui::DragArea>();
  std::vector<std::string> heard;
};

TEST_F(DragAreaTest, OneDragAtATimeByOnePointer) {
  EXPECT_FALSE(area.drag({{10, 10}, {1, 0}, 0})) << "no drag started";
  EXPECT_TRUE(area.beginDrag({{10, 10}, {-12, 3}, 0}));
  EXPECT_FALSE(area.beginDrag({{50, 50}, {4, 4}, 1})) << "a second finger does not start another";
  EXPECT_FALSE(area.drag({{50, 50}, {4, 4}, 1})) << "nor move this one";
  EXPECT_TRUE(area.drag({{0, 12}, {-10, 2}, 0}));
  EXPECT_FALSE(area.endDrag({{50, 50}, {0, 0}, 1}));
  EXPECT_TRUE(area.endDrag({{0, 12}, {0, 0}, 0}));
  EXPECT_FALSE(area.drag({{0, 12}, {1, 1}, 0})) << "ended";
  EXPECT_EQ(heard, (std::vector<std::string>{"begin 0 (-12,3)", "drag 0 (-10,2)", "end 0 (0,0)"}));
}

TEST_F(DragAreaTest, HidingTheAreaDropsTheDrag) {
  area.beginDrag({{10, 10}, {5, 0}, 0});
  swipe.setActive(false);
  EXPECT_FALSE(area.beginDrag({{10, 10}, {5, 0}, 0})) << "hidden";
  // Showing the area again does not revive the drag: pointer 0 is refused, pointer 2 can begin at
  // once, and no end event is heard for the dropped drag.
  swipe.setActive(true);
  EXPECT_FALSE(area.drag({{10, 10}, {5, 0}, 0})) << "the old drag is gone";
  EXPECT_TRUE(area.beginDrag({{10, 10}, {7, 0}, 2}));
  EXPECT_EQ(heard, (std::vector<std::string>{"begin 0 (5,0)", "begin 2 (7,0)"}));
}

}  // namespace
