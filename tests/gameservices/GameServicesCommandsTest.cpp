// The console's "games" command: a failed sign-in and an unknown leaderboard played out headless,
// the kept scores printed, and bad commands refused with one clear line and no change.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/console/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/gameservices/GameServices.h"
#include "platform/gameservices/GameServicesCommands.h"

namespace {

// Drives the game services through console text and reads back both the printed lines and the
// service's own state. Commands set how the pretend sign-in and leaderboards behave, the service
// is then used directly, and world steps let its delayed answers arrive. The commands are
// registered in the constructor's body, once the world, service and console members exist.
class GamesConsole : public ::testing::Test {
 protected:
  GamesConsole() { gameservices::addGameServicesCommands(console, services); }
  std::vector<std::string> run(std::string_view line) {
    // Emptied first, so the result holds the lines of this command alone.
    output.clear();
    console.execute(line);
    return output;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(0.125f);
  }
  void signIn() {
    services.initializeInstance(gameservices::GamesClientConfig{});
    services.activate();
    services.authenticate([](bool) {});
    // Ten steps of 0.125 s make 1.25 s, longer than the default sign-in delay of 0.5 s.
    frames(10);
  }

  engine::World world;
  gameservices::GameServices& services = world.install(std::make_unique<gameservices::GameServices>(world));
  engine::ComponentRegistry registry;
  // Declared before the console, whose callback writes into it: members are built in declaration
  // order, and a console can print while it is being constructed.
  std::vector<std::string> output;
  console::Console console{world, registry, [this](std::string_view line) { output.emplace_back(line); }};
};

TEST_F(GamesConsole, SignInFailsWhenToldToAndStatusSaysSo) {
  run("games signin fail");
  run("games signin seconds 0");
  signIn();
  EXPECT_FALSE(services.signedIn());
  EXPECT_EQ(run("games"), (std::vector<std::string>{
                              "initialised: yes, active: yes, signed in: no, sign-in pending: no",
                              "popup gravity: unset", "sign-in: fails after 0 s; leaderboards: any"}));
  // The delay of 0 s set earlier stays in force; this changes the outcome alone.
  run("games signin succeed");
  signIn();
  EXPECT_TRUE(services.signedIn());
  EXPECT_EQ(console.failures(), 0);
}

TEST_F(GamesConsole, KnownLeaderboardsDecideWhereScoresAreKept) {
  run("games leaderboards drivers");
  signIn();
  // Starts as true so that the false expected below can come from the callback and from nowhere
  // else.
  bool toUnknown = true;
  services.reportScore(500, "other", [&toUnknown](bool ok) { toUnknown = ok; });
  services.reportScore(700, "drivers", [](bool) {});
  services.reportScore(900, "drivers", [](bool) {});
  frames(1);
  EXPECT_FALSE(toUnknown);
  // The scores were reported as 700 then 900, so this order shows that the list is sorted with the
  // highest first.
  EXPECT_EQ(run("games scores drivers"),
            std::vector<std::string>{"leaderboard \"drivers\": 2 score(s) 900 700"});
  EXPECT_EQ(run("games scores other"), std::vector<std::string>{"leaderboard \"other\": 0 score(s)"});
  run("games leaderboards");  // none listed: every non-empty id is known again
  EXPECT_TRUE(services.settings().leaderboards.empty());
}

TEST_F(GamesConsole, BadCommandsFailWithAClearLineAndChangeNothing) {
  for (const char* line :
       {"games fly", "games signin maybe", "games signin seconds -1", "games signin seconds x",
        "games signin fail now", "games scores", "games status now"}) {
    std::vector<std::string> lines = run(line);
    ASSERT_EQ(lines.size(), 1u) << line;
    EXPECT_EQ(lines[0].rfind("error: games: ", 0), 0u) << lines[0];
  }
  // Still the defaults. "games signin fail now" begins like a valid command, so the extra word
  // must be noticed before the failure setting is applied.
  EXPECT_TRUE(services.settings().signInSucceeds);
  EXPECT_EQ(services.settings().signInSeconds, 0.5);
}

}  // namespace
