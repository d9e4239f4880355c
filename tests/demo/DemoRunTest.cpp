// The headless demo: the autopilot plays the timed cargo level with the game's real scene and
// physics, delivers pieces before the countdown ends, and the same seed gives the same run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/demo/DemoRun.h"

namespace {

struct DemoPlay {
  demo::DemoResult result;
  std::vector<std::string> lines;
};

DemoPlay play(std::uint64_t seed) {
  demo::DemoOptions options;
  options.seed = seed;
  options.scenesDir = TRUCK_SCENES_DIR;
  DemoPlay run;
  run.result = demo::runDemo(options, [&](std::string_view line) { run.lines.emplace_back(line); });
  return run;
}

TEST(DemoRun, DeliversAtLeastThreePiecesAndTheSameSeedPlaysTheSameRun) {
  DemoPlay first = play(1);
  ASSERT_TRUE(first.result.ran);
  EXPECT_TRUE(first.result.gameOver) << "the countdown should run out once the autopilot parks";
  EXPECT_GE(first.result.delivered, 3);
  EXPECT_EQ(first.result.money, std::to_string(first.result.delivered * 10));
  ASSERT_FALSE(first.lines.empty());
  const std::string& summary = first.lines.back();
  EXPECT_EQ(summary.rfind("demo: " + std::to_string(first.result.delivered) + " pieces delivered, money ", 0),
            0u)
      << summary;
  for (const std::string& line : first.lines) EXPECT_EQ(line.find("error:"), std::string::npos) << line;

  // Everything but the wall time on the last line comes from the game clock and the seed.
  DemoPlay second = play(1);
  ASSERT_EQ(first.lines.size(), second.lines.size());
  for (std::size_t i = 0; i + 1 < first.lines.size(); ++i) EXPECT_EQ(first.lines[i], second.lines[i]) << i;
  EXPECT_EQ(first.result.gameSeconds, second.result.gameSeconds);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitizedBuild = true;
#else
constexpr bool sanitizedBuild = false;
#endif

TEST(DemoRun, OtherSeedsAlsoDeliverThree) {
  // Three more whole runs: about 30 s under the sanitizers, which the first test already covers.
  if (sanitizedBuild) GTEST_SKIP() << "the extra seeds run in the normal build only";
  for (std::uint64_t seed : {2u, 5u, 8u}) {
    DemoPlay run = play(seed);
    EXPECT_GE(run.result.delivered, 3) << "seed " << seed;
    EXPECT_TRUE(run.result.gameOver) << "seed " << seed;
  }
}

TEST(DemoRun, MissingBuildListIsReportedNotPlayed) {
  demo::DemoOptions options;
  options.scenesDir = std::filesystem::path(TRUCK_SCENES_DIR) / "no-such-folder";
  std::vector<std::string> lines;
  demo::DemoResult result = demo::runDemo(options, [&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_FALSE(result.ran);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("error: ", 0), 0u) << lines[0];
}

}  // namespace
