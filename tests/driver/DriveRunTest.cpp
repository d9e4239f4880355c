// The driver plays a level headless from its start to its result: the example level of
// docs/scenes.md is finished, the same seed plays it the same way, and the same level with its goal
// walled in is not finished, its line naming the level.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/driver/DriveRun.h"
#include "app/replay/TemporaryFolder.h"

namespace {

const std::filesystem::path example =
    std::filesystem::path(TRUCK_SCENES_DIR).parent_path() / "docs" / "example";

driver::DriveResult driveExample(const std::filesystem::path& scenes) {
  driver::DriveOptions options;
  options.scenesDir = scenes;
  options.seed = 3;
  options.gameSecondsLimit = 120.0;
  std::string error;
  const std::vector<driver::DriveLevel> levels = driver::levelsOf(scenes, error);
  EXPECT_EQ(levels.size(), 1u) << error;
  return levels.empty() ? driver::DriveResult{} : driver::driveLevel(levels.front(), options);
}

TEST(DriveRun, FinishesTheExampleLevelTheSameWayEachTime) {
  const driver::DriveResult first = driveExample(example);
  ASSERT_TRUE(first.ran) << first.why;
  EXPECT_TRUE(first.finished) << driver::resultLine(first);
  EXPECT_EQ(first.crashes, 0);
  EXPECT_EQ(driver::resultLine(first).rfind("Example Yard: finished, game time ", 0), 0u)
      << driver::resultLine(first);
  const driver::DriveResult second = driveExample(example);
  EXPECT_EQ(first.gameSeconds, second.gameSeconds);
}

TEST(DriveRun, AGoalWalledInIsNotFinishedAndItsLevelIsNamed) {
  replay::TemporaryFolder folder("drive-test");
  ASSERT_FALSE(folder.path().empty());
  std::filesystem::copy(example, folder.path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path level = folder.path() / "example_yard.json";
  std::ifstream in(level);
  nlohmann::json scene = nlohmann::json::parse(in);
  in.close();
  // Four barriers round the goal (8 m by 4 m at z = 40).
  const std::vector<std::pair<std::array<double, 3>, std::array<double, 3>>> walls = {
      {{0, 1, 36}, {14, 2, 1}}, {{0, 1, 44}, {14, 2, 1}}, {{-7, 1, 40}, {1, 2, 9}}, {{7, 1, 40}, {1, 2, 9}}};
  int n = 0;
  for (const auto& [at, size] : walls) {
    scene["objects"].push_back({{"name", "Barrier " + std::to_string(++n)},
                                {"position", at},
                                {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", size}}}}}}});
  }
  std::ofstream(level) << scene.dump(2);
  const driver::DriveResult result = driveExample(folder.path());
  ASSERT_TRUE(result.ran) << result.why;
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(driver::resultLine(result).rfind("Example Yard: not finished (", 0), 0u)
      << driver::resultLine(result);
}

}  // namespace
