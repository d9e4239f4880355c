// The game-services SDK: activation, sign-in by its settings, score reports into the store.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/gameservices/GameServices.h"

namespace {

// Exercises the service directly: initialise, activate, authenticate, then report scores or open
// screens. Callbacks are collected into vectors, so a missing, repeated or misordered answer fails
// as clearly as a wrong one. Time moves through world steps alone, which makes the sign-in delay
// exact, and scores are checked both through the service and as the text kept in the preferences.
class GameServicesTest : public ::testing::Test {
 protected:
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(0.125f);
  }
  void activate() {
    services.initializeInstance(gameservices::GamesClientConfig{});
    services.activate();
  }
  void signIn() {
    activate();
    services.authenticate({});
    // Eight steps of 0.125 s make 1 s, which outlasts the default delay of 0.5 s.
    frames(8);
  }
  engine::World world;
  gameservices::GameServices& services = world.install(std::make_unique<gameservices::GameServices>(world));
};

TEST_F(GameServicesTest, NothingWorksBeforeActivation) {
  std::vector<bool> results;
  services.activate();  // not initialised: stays inactive
  services.authenticate([&](bool ok) { results.push_back(ok); });
  services.reportScore(500, "board", [&](bool ok) { results.push_back(ok); });
  frames(8);
  // Each call is answered once, with false; neither is dropped silently nor left waiting.
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_FALSE(services.signedIn());
}

TEST_F(GameServicesTest, SignInCompletesAfterItsDelay) {
  activate();
  services.settings().signInSeconds = 1.0;
  std::vector<bool> results;
  services.authenticate([&](bool ok) { results.push_back(ok); });
  // Seven steps reach 0.875 s, short of the 1 s delay, and the eighth reaches it. 0.125 is exact
  // in binary, so no rounding error can move the boundary by a frame.
  frames(7);
  EXPECT_TRUE(results.empty());
  frames(1);
  EXPECT_EQ(results, std::vector<bool>{true});
  services.authenticate([&](bool ok) { results.push_back(ok); });  // signed in: at once, next frame
  frames(1);
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(GameServicesTest, ReportsKeepTheBestTenAndSurviveInTheStore) {
  signIn();
  // Reports 100 to 1200 in rising order. The best ten are 1200 down to 300, so 100 and 200 fall
  // off the end. No frame is stepped before the scores are read, so they are kept at once.
  for (int i = 1; i <= 12; ++i) services.reportScore(i * 100, "board", {});
  services.reportScore(50, "other", {});
  std::vector<std::int64_t> best = services.scores("board");
  ASSERT_EQ(best.size(), 10u);
  EXPECT_EQ(best.front(), 1200);
  EXPECT_EQ(best.back(), 300);
  // The first ten characters cover two entries with their commas, which shows the stored form:
  // comma-separated, highest first.
  EXPECT_EQ(world.prefs().getString("GameServices.leaderboard.board").substr(0, 10), "1200,1100,");
  EXPECT_EQ(services.scores("other"), std::vector<std::int64_t>{50});
}

TEST_F(GameServicesTest, ReportsToUnknownOrEmptyLeaderboardsFail) {
  signIn();
  services.settings().leaderboards = {"known"};
  std::vector<bool> results;
  services.reportScore(1, "", [&](bool ok) { results.push_back(ok); });
  services.reportScore(2, "unknown", [&](bool ok) { results.push_back(ok); });
  services.reportScore(3, "known", [&](bool ok) { results.push_back(ok); });
  frames(1);
  EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
}

TEST_F(GameServicesTest, DamagedStoredScoresAreReportedAndDropped) {
  // Three entries are unusable: "abc", the empty one between two commas, and "12x", which is
  // dropped whole and not read as 12.
  world.prefs().setString("GameServices.leaderboard.board", "900,abc,,12x,700");
  EXPECT_EQ(services.scores("board"), (std::vector<std::int64_t>{900, 700}));
  signIn();
  // Marked after the read and the sign-in above, so the one error line counted below belongs to
  // the report.
  std::size_t mark = world.log().count();
  services.reportScore(800, "board", {});
  std::vector<std::string> lines = world.log().since(mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("error: ", 0), 0u);
  // The report rewrites the whole list, so the damaged entries are gone and 800 takes its place
  // between the two survivors.
  EXPECT_EQ(world.prefs().getString("GameServices.leaderboard.board"), "900,800,700");
}

TEST_F(GameServicesTest, FailedSignInFailsTheReportsThatWaited) {
  activate();
  services.settings().signInSucceeds = false;
  services.authenticate({});
  std::vector<bool> results;
  // Made while the sign-in is still pending, so its answer depends on how the sign-in ends.
  services.reportScore(100, "board", [&](bool ok) { results.push_back(ok); });
  frames(8);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(services.scores("board").empty());
  services.showLeaderboard("board");
  EXPECT_EQ(world.log().tail().back(), "Leaderboard \"board\": not signed in");
}

// Each screen opens over the game with what it had to show, replacing the one open, until closed.
TEST_F(GameServicesTest, TheScreensStayOpenUntilThePlayerClosesThem) {
  using Kind = gameservices::ServicesScreen::Kind;
  EXPECT_FALSE(services.screen());
  EXPECT_FALSE(services.closeScreen());
  services.showAchievements();
  ASSERT_TRUE(services.screen());
  EXPECT_EQ(services.screen()->kind, Kind::achievements);
  EXPECT_FALSE(services.screen()->signedIn);
  activate();
  services.authenticate({});
  frames(8);
  // The achievements screen is still open here; the leaderboard takes its place without a close in
  // between.
  services.showLeaderboard("board");
  ASSERT_TRUE(services.screen());
  EXPECT_EQ(services.screen()->kind, Kind::leaderboard);
  EXPECT_EQ(services.screen()->leaderboardId, "board");
  EXPECT_TRUE(services.screen()->signedIn);
  EXPECT_TRUE(services.screen()->known);
  // The list changes while the screen is open, and the board is shown again so that "known" is
  // worked out from the new list.
  services.settings().leaderboards = {"other"};
  services.showLeaderboard("board");
  EXPECT_FALSE(services.screen()->known);
  frames(8);
  EXPECT_TRUE(services.screen()) << "it waits for the player";
  EXPECT_TRUE(services.closeScreen());
  EXPECT_FALSE(services.screen());
}

}  // namespace
