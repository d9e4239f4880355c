/*
 * Registers the console's "games" command, which inspects and steers the simulated game services.
 * The handler picks its branch by the first word: status and scores only read, signin and
 * leaderboards write straight into the settings object that GameServices hands out by reference,
 * and close shuts the open screen. An unknown word, an unusable sign-in time or a close with
 * nothing open ends in a ConsoleError.
 */
#include "platform/gameservices/GameServicesCommands.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/console/Console.h"
#include "platform/gameservices/GameServices.h"

namespace gameservices {

namespace {

const char* yesNo(bool value) {
  return value ? "yes" : "no";
}

void printStatus(console::Console& console, GameServices& services) {
  std::optional<PopupGravity> gravity = services.gravity();
  console.print(fmt::format("initialised: {}, active: {}, signed in: {}, sign-in pending: {}",
                            yesNo(services.initialized()), yesNo(services.active()),
                            yesNo(services.signedIn()), yesNo(services.signInPending())));
  // A set gravity prints as its enumeration number, so bottom shows as 80. Both branches must be
  // std::string, hence the wrapped literal.
  console.print(fmt::format("popup gravity: {}",
                            gravity ? fmt::format("{}", static_cast<int>(*gravity)) : std::string("unset")));
  const GameServicesSettings& settings = services.settings();
  console.print(fmt::format("sign-in: {} after {} s; leaderboards: {}",
                            settings.signInSucceeds ? "succeeds" : "fails", settings.signInSeconds,
                            settings.leaderboards.empty()
                                ? std::string("any")
                                : fmt::format("{}", fmt::join(settings.leaderboards, " "))));
}

// The arguments still begin with "signin" itself, so word 1 is the choice and word 2 the seconds.
// The word limit differs between the forms and is checked in each branch.
void signIn(GameServices& services, const console::ConsoleArgs& args) {
  const std::string& how = args.text(1, "succeed, fail or seconds");
  if (how == "succeed" || how == "fail") {
    args.atMost(2);
    services.settings().signInSucceeds = how == "succeed";
  } else if (how == "seconds") {
    args.atMost(3);
    float seconds = args.number(2, "the sign-in time in seconds");
    // The finiteness test catches NaN, which compares false with 0 and would pass the sign test
    // alone. Throwing before the assignment leaves the old time in force.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
      throw console::ConsoleError("the sign-in time is a number of seconds, 0 or more");
    }
    services.settings().signInSeconds = seconds;
  } else {
    throw console::ConsoleError("a sign-in can succeed or fail, or take some seconds; not '" + how + "'");
  }
}

}  // namespace

// The handler keeps a reference to the services, so they must outlive the command's registration
// in the console.
void addGameServicesCommands(console::Console& console, GameServices& services) {
  console.addCommand(
      "games",
      "games [status] | signin succeed|fail | signin seconds <s> | leaderboards [<id> ...] | scores <id> | "
      "close",
      "works the game-services SDK: sign-in outcome, known leaderboards, the kept scores",
      [&services](console::Console& console, const console::ConsoleArgs& args) {
        std::string sub = args.has(0) ? args.text(0, "what to do") : "status";
        if (sub == "status") {
          args.atMost(1);
          printStatus(console, services);
        } else if (sub == "signin") {
          signIn(services, args);
        } else if (sub == "leaderboards") {
          std::vector<std::string> ids;
          // The ids replace the whole list: "games leaderboards a b" has a count of 3, so i takes
          // 1 and 2. Without ids the loop does nothing and an empty list is stored, which stands
          // for every non-empty id.
          for (int i = 1; i < args.count(); ++i) ids.push_back(args.text(i, "a leaderboard id"));
          services.settings().leaderboards = std::move(ids);
        } else if (sub == "scores") {
          args.atMost(2);
          const std::string& id = args.text(1, "the leaderboard id");
          std::vector<std::int64_t> kept = services.scores(id);
          // The extra space appears only with scores: 90 and 40 give "2 score(s) 90 40", and an
          // empty board ends at "0 score(s)".
          console.print(fmt::format("leaderboard \"{}\": {} score(s){}{}", id, kept.size(),
                                    kept.empty() ? "" : " ", fmt::join(kept, " ")));
        } else if (sub == "close") {
          args.atMost(1);
          if (!services.closeScreen()) throw console::ConsoleError("no screen of the game service is open");
        } else {
          throw console::ConsoleError("unknown '" + sub + "' (status, signin, leaderboards, scores, close)");
        }
      });
}

}  // namespace gameservices
