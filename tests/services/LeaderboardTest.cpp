// Sign-in and score submission: the sign-in outcome, the popup gravity, the "fail" line and the
// random scores that reach the local leaderboard.

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/World.h"
#include "platform/gameservices/GameServices.h"
#include "services/GPGSIds.h"
#include "services/GPGSendScore.h"
#include "services/GPGSign.h"

namespace {

// Puts the sign-in and score components in one world with a local game service, and reads the
// outcome from the service's state and the log. Tests must run frames after creating a component,
// since sign-in and the score sent at start complete there.
class Leaderboard : public ::testing::Test {
 protected:
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(0.125f);
  }
  int linesSaying(std::string_view text) {
    int n = 0;
    for (const std::string& line : world.log().since(0)) n += line == text ? 1 : 0;
    return n;
  }
  GPGSign& sign() {
    GPGSign& sign = world.createObject("Services").add<GPGSign>();
    sign.leaderboardID = GPGSIds::leaderboard_drivers;
    return sign;
  }
  GPGSendScore& sender() {
    GPGSendScore& sender = world.createObject("Score").add<GPGSendScore>();
    sender.leaderboardID = GPGSIds::leaderboard_drivers;
    return sender;
  }

  engine::World world;
  // Must stay below world: members are built in declaration order and this initialiser uses it.
  gameservices::GameServices& services = world.install(std::make_unique<gameservices::GameServices>(world));
};

TEST_F(Leaderboard, IdIsEighteenCharacters) {
  EXPECT_EQ(std::string_view(GPGSIds::leaderboard_drivers).size(), 18u);
}

TEST_F(Leaderboard, SuccessfulSignInSetsBottomGravityOnce) {
  sign();
  // Checked before a single frame has run, so adding the component must be enough to activate the
  // service.
  EXPECT_TRUE(services.active());
  frames(10);
  EXPECT_TRUE(services.signedIn());
  EXPECT_EQ(services.gravity(), gameservices::PopupGravity::bottom);
  EXPECT_EQ(static_cast<int>(*services.gravity()), 80);
  EXPECT_EQ(services.gravityChanges(), 1);
  EXPECT_EQ(linesSaying("fail"), 0);
}

TEST_F(Leaderboard, FailedSignInLogsFailOnceAndStaysSignedOut) {
  services.settings().signInSucceeds = false;
  sign();
  frames(10);
  EXPECT_FALSE(services.signedIn());
  EXPECT_EQ(linesSaying("fail"), 1);
  EXPECT_EQ(services.gravityChanges(), 0);
}

// Both components are created before the first frame, so the score is sent while sign-in is still
// pending and has to be held until it succeeds.
TEST_F(Leaderboard, ScoreSentAtStartWaitsForTheSignInUnderWay) {
  sign();
  sender();
  frames(10);
  std::vector<std::int64_t> scores = services.scores(GPGSIds::leaderboard_drivers);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_GE(scores[0], 100);
  EXPECT_LE(scores[0], 99999);
}

TEST_F(Leaderboard, ScoreWithoutSignInIsDropped) {
  sender();
  frames(3);
  EXPECT_TRUE(services.scores(GPGSIds::leaderboard_drivers).empty());
}

// The draw covers 100 ... 99999 and nothing outside it; separate starts draw independently.
TEST_F(Leaderboard, ScoreDrawStaysInRange) {
  sign();
  frames(10);
  GPGSendScore& score = sender();
  int lowest = 100000, highest = 0;
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    // Drawing from a copy predicts the score without advancing the world's generator. This holds
    // only while SendScore makes the same range call as its next draw; the upper bound is
    // exclusive, so 99999 is the highest score.
    engine::Random copy = world.random();
    int expected = copy.range(100, 100000);
    score.SendScore();
    lowest = std::min(lowest, expected);
    highest = std::max(highest, expected);
    seen.insert(expected);
  }
  EXPECT_GE(lowest, 100);
  EXPECT_LE(highest, 99999);
  // With 20000 draws over 99900 values, about 20 should fall below 200 and about 40 above 99800,
  // and roughly 18100 should be distinct, so these limits leave a wide margin.
  EXPECT_LT(lowest, 200);
  EXPECT_GT(highest, 99800);
  EXPECT_GT(seen.size(), 15000u);
  frames(2);
  std::vector<std::int64_t> kept = services.scores(GPGSIds::leaderboard_drivers);
  // The service keeps a capped list with the best score first, so the highest prediction must
  // survive the cap.
  ASSERT_EQ(kept.size(), gameservices::GameServices::keptScores);
  EXPECT_EQ(kept.front(), highest);
}

TEST_F(Leaderboard, ButtonsOpenTheScreensInTheLog) {
  GPGSign& button = sign();
  frames(10);
  sender();
  frames(2);
  // Taken after the score has arrived, so the three lines are the leaderboard heading, its one row
  // and the achievements line.
  std::size_t mark = world.log().count();
  button.ShowLeaderboard();
  button.ShowAchievement();
  std::vector<std::string> lines = world.log().since(mark);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string("Leaderboard \"") + GPGSIds::leaderboard_drivers + "\": 1 score(s)");
  EXPECT_EQ(lines[1].rfind("1. Player ", 0), 0u);
  EXPECT_EQ(lines[2], "Achievements: none unlocked");
}

}  // namespace
