// A pad reaches every control of every screen: from the screen's first control, d-pad steps lead to
// each control the focus can take, in each scene of the build list as it starts and with each of its
// hidden panels opened, on a 16:9 screen and on a phone's wider one.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/types/GameTypes.h"
#include "game/GameSceneTest.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/ui/ControlFocus.h"

namespace {

const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);
const glm::vec2 screens[] = {{1920, 1080}, {2340, 1080}};
constexpr ui::FocusStep directions[] = {ui::FocusStep::up, ui::FocusStep::down, ui::FocusStep::left,
                                        ui::FocusStep::right};

class PadReach : public GameSceneTest {
 protected:
  // The controls of the screen no d-pad walk from its first control reaches.
  std::vector<std::string> unreached(const glm::vec2& screen) {
    ui::ControlFocus& focus = world.of<ui::ControlFocus>();
    const std::vector<ui::FocusTarget> targets = ui::ControlFocus::reachable(world, screen);
    if (targets.empty()) return {};
    std::set<engine::Component*> seen{targets.front().control};
    std::deque<engine::Component*> next{targets.front().control};
    while (!next.empty()) {
      engine::Component* from = next.front();
      next.pop_front();
      for (ui::FocusStep step : directions) {
        focus.setFocused(from);
        focus.take(world, screen, step);
        engine::Component* to = focus.focused(world, screen)->control;
        if (seen.insert(to).second) next.push_back(to);
      }
    }
    focus.clear();
    std::vector<std::string> missed;
    for (const ui::FocusTarget& t : targets)
      if (!seen.count(t.control)) missed.push_back(console::format::pathOf(t.control->object()));
    return missed;
  }

  void check(const std::string& where) {
    for (const glm::vec2& screen : screens)
      for (const std::string& path : unreached(screen))
        report.push_back(where + " at " + std::to_string(static_cast<int>(screen.x)) + ": " + path);
  }

  std::vector<std::string> report;
};

TEST_F(PadReach, EveryControlOfEveryScreenIsReachedWithTheDPad) {
  for (const auto& entry : world.scenes().buildList()) {
    ASSERT_TRUE(world.loadSceneNow(entry.name)) << entry.name;
    for (int frame = 0; frame < 3; ++frame) world.step(0.02f);
    check("'" + entry.name + "'");
    // Each hidden object whose opening brings controls of its own: a panel, a dialog.
    for (const auto& object : world.objects()) {
      if (!object->isAlive() || object->ownActive()) continue;
      const std::size_t before = ui::ControlFocus::reachable(world, screens[0]).size();
      object->setActive(true);
      if (ui::ControlFocus::reachable(world, screens[0]).size() != before)
        check("'" + entry.name + "' with '" + console::format::pathOf(*object) + "' open");
      object->setActive(false);
    }
  }
  std::string lines;
  for (const std::string& line : report) lines += line + "\n";
  EXPECT_TRUE(report.empty()) << report.size() << " controls the pad cannot reach:\n" << lines;
}

}  // namespace
