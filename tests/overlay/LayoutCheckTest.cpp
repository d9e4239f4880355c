// The layout check's rules on small screens built in code: each case lays out a few controls on a
// 1920 x 1080 screen and names the fault the check must find (or none).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <imgui.h>

#include "app/overlay/GameFonts.h"
#include "app/overlay/LayoutCheck.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using ui::ScreenAnchor;
using ui::ScreenRect;

// The origin is the screen's bottom left corner, so a control covers x to x + w and y to y + h,
// with y growing upwards.
ScreenRect at(float x, float y, float w, float h) {
  return {ScreenAnchor::bottomLeft, {x, y}, {w, h}};
}

struct Screen {
  engine::World world;

  // The label becomes a child with the button's own rect. Rects are given in screen coordinates
  // even for a child, so it is not offset by its parent. An empty label creates no text object,
  // which lets a case leave the button bare or add a text of its own.
  engine::SceneObject& button(const std::string& name, const ScreenRect& rect, const std::string& label,
                              engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = world.createObject(name, parent ? &parent->transform() : nullptr);
    object.add<ui::Button>().rect = rect;
    if (!label.empty()) text(label, rect, &object);
    return object;
  }
  // Each text object is named "Label", so a report tells it apart by its parent, as in 'A/Label'.
  engine::SceneObject& text(const std::string& words, const ScreenRect& rect,
                            engine::SceneObject* parent = nullptr, int fontSize = 24) {
    engine::SceneObject& object = world.createObject("Label", parent ? &parent->transform() : nullptr);
    auto& t = object.add<ui::Text>();
    t.text = words;
    t.rect = rect;
    t.fontSize = fontSize;
    return object;
  }
  // An empty picture name stands for a plain surface such as a backdrop; the cases that use one
  // expect no complaint about a picture the window cannot draw.
  engine::SceneObject& picture(const std::string& name, const ScreenRect& rect,
                               const std::string& picture = "") {
    engine::SceneObject& object = world.createObject(name);
    auto& image = object.add<ui::Image>();
    image.rect = rect;
    image.picture = picture;
    return object;
  }
};

struct Case {
  const char* what;
  std::function<void(Screen&)> build;
  // Compared with the first problem only; any further ones are checked by their number alone.
  const char* fault;      // a part of the first problem expected; nullptr: none
  std::size_t count = 1;  // problems expected
};

const Case cases[] = {
    {"two buttons side by side",
     [](Screen& s) {
       s.button("A", at(100, 100, 200, 80), "Play");
       // A ends at 100 + 200 = 300, just where B starts: a shared edge is no overlap.
       s.button("B", at(300, 100, 200, 80), "Quit");
     },
     nullptr},
    {"two buttons one over the other",
     [](Screen& s) {
       s.button("A", at(100, 100, 200, 80), "Play");
       // B starts at 250, 50 pixels before A ends at 300. The report names the later button first.
       s.button("B", at(250, 120, 200, 80), "Quit");
     },
     "'B' [250,120 200x80] overlaps 'A' [100,100 200x80]"},
    {"a button past the right edge", [](Screen& s) { s.button("A", at(1800, 100, 200, 80), "Play"); },
     "'A' leaves the screen"},
    {"a button with no label", [](Screen& s) { s.button("A", at(100, 100, 200, 80), ""); },
     "'A': a button with no label"},
    {"a button whose picture the window draws",
     [](Screen& s) { s.button("A", at(100, 100, 80, 80), "").add<ui::Image>().picture = "lock"; }, nullptr},
    {"a picture the window does not draw",
     [](Screen& s) { s.picture("A", at(100, 100, 80, 80), "truck-photo"); },
     "the window draws no picture \"truck-photo\""},
    {"a word wider than its box", [](Screen& s) { s.button("A", at(100, 100, 120, 80), "Accessories"); },
     "the word \"Accessories\""},
    {"a text in more lines than its box holds",
     [](Screen& s) { s.text("one two three four five six", at(100, 100, 130, 30)); }, "px of height"},
    {"a label off its button",
     [](Screen& s) {
       engine::SceneObject& b = s.button("A", at(100, 100, 200, 80), "");
       // The button reaches up to 100 + 80 = 180 and its label starts at 190, wholly above it.
       s.text("Play", at(100, 190, 200, 40), &b);
     },
     "'A/Label' sticks out of its button 'A'"},
    {"a dialog over the driving controls",
     [](Screen& s) {
       s.button("Gas", at(100, 100, 200, 80), "Gas");
       s.picture("Backdrop", at(0, 0, 1000, 600));
       // Resume overlaps Gas, but both lie inside the backdrop created between them, so the
       // overlap is no fault.
       s.button("Resume", at(120, 120, 200, 80), "Resume");
     },
     nullptr},
    {"a button sticking out of the dialog over the driving controls",
     [](Screen& s) {
       s.button("Gas", at(100, 100, 200, 80), "Gas");
       // The backdrop now starts at x = 200, which leaves Resume's strip from 120 to 200 directly
       // over Gas.
       s.picture("Backdrop", at(200, 0, 1000, 600));
       s.button("Resume", at(120, 120, 200, 80), "Resume");
     },
     "'Resume' [120,120 200x80] overlaps 'Gas'", 2},
    {"a dimming background larger than the screen",
     [](Screen& s) {
       // Centred, it passes the screen by 1040 pixels on the left and right and by 60 above and
       // below, yet must not count as leaving it.
       s.picture("Backdrop", {ScreenAnchor::center, {0, 0}, {4000, 1200}});
     },
     nullptr},
};

TEST(LayoutCheck, FindsEachFault) {
  ImFontAtlas atlas;
  app::GameFonts fonts = app::GameFonts::addTo(atlas);
  ASSERT_TRUE(atlas.Build());
  app::LayoutCheck check(*fonts.texts);
  for (const Case& c : cases) {
    // A fresh world for each case keeps the controls of one out of the next.
    Screen screen;
    c.build(screen);
    std::vector<std::string> found = check.problems(screen.world, {1920, 1080});
    std::string all;
    for (const std::string& line : found) all += line + "\n";
    if (!c.fault) {
      EXPECT_TRUE(found.empty()) << c.what << ":\n" << all;
    } else {
      // This must stop the test on a wrong count, since found[0] below would not exist in an empty
      // list; the cases after it are then not run.
      ASSERT_EQ(found.size(), c.count) << c.what << ":\n" << all;
      EXPECT_NE(found[0].find(c.fault), std::string::npos) << c.what << ":\n" << all;
    }
  }
}

}  // namespace
