/*
 * Answers sign-in, score and leaderboard calls from inside the process: outcomes come from
 * settings_, and scores live in the world's preference store. Callbacks are not run inside the
 * call that asked for them; they wait in due_, stamped with real time, until beforeFrame runs
 * those that have come due. initializeInstance and then activate must come first, or authenticate
 * and reportScore answer false. Scores reported while a sign-in is under way are held and sent
 * once it settles.
 */
#include "platform/gameservices/GameServices.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/engine/World.h"

namespace gameservices {

namespace {

std::string keyOf(std::string_view leaderboardId) {
  return fmt::format("GameServices.leaderboard.{}", leaderboardId);
}

}  // namespace

double GameServices::now() const {
  return world_.time().realTime;
}

// Due times use the real-time clock, so the game's time scale does not stretch them. A negative
// delay counts as zero.
void GameServices::later(double seconds, std::function<void()> run) {
  due_.push_back(Due{now() + std::max(seconds, 0.0), std::move(run)});
}

void GameServices::finish(Done done, bool success) {
  if (done) later(0.0, [done = std::move(done), success] { done(success); });
}

void GameServices::initializeInstance(const GamesClientConfig&) {
  initialized_ = true;
}

void GameServices::activate() {
  if (initialized_) active_ = true;
}

void GameServices::authenticate(Done done) {
  if (!active_) return finish(std::move(done), false);
  if (signedIn_) return finish(std::move(done), true);
  // Calls made during a sign-in join the same attempt and share its result; an empty callback is
  // queued too and skipped on completion.
  signInCallbacks_.push_back(std::move(done));
  if (signingIn_) return;
  signingIn_ = true;
  later(settings_.signInSeconds, [this] { completeSignIn(); });
}

void GameServices::completeSignIn() {
  // Cleared before the held reports go back through reportScore, which would otherwise hold them
  // again.
  signingIn_ = false;
  signedIn_ = settings_.signInSucceeds;
  // The list is emptied before it is walked, so a callback may call authenticate without changing
  // the vector under the loop.
  for (Done& done : std::exchange(signInCallbacks_, {})) {
    if (done) done(signedIn_);
  }
  for (HeldReport& held : std::exchange(heldReports_, {})) {
    reportScore(held.score, std::move(held.leaderboardId), std::move(held.done));
  }
}

// With no leaderboards listed in the settings, any non-empty id is accepted.
bool GameServices::knows(std::string_view leaderboardId) const {
  if (leaderboardId.empty()) return false;
  return settings_.leaderboards.empty() ||
         std::find(settings_.leaderboards.begin(), settings_.leaderboards.end(), leaderboardId) !=
             settings_.leaderboards.end();
}

void GameServices::reportScore(std::int64_t score, std::string leaderboardId, Done done) {
  if (!active_ || !knows(leaderboardId)) return finish(std::move(done), false);
  if (signingIn_) {
    heldReports_.push_back(HeldReport{score, std::move(leaderboardId), std::move(done)});
    return;
  }
  if (!signedIn_) return finish(std::move(done), false);
  record(score, leaderboardId);
  finish(std::move(done), true);
}

std::vector<std::int64_t> GameServices::scores(std::string_view leaderboardId) const {
  int damaged = 0;
  return parseScores(world_.prefs().getString(keyOf(leaderboardId)), damaged);
}

// Reads comma-separated scores, highest first, cut to keptScores. An entry must be a number from
// end to end: "50,x,70" gives 70, 50 and adds one to damaged, as would an empty entry between two
// commas.
std::vector<std::int64_t> GameServices::parseScores(std::string_view text, int& damaged) {
  std::vector<std::int64_t> kept;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    std::string_view entry = rest.substr(0, comma);
    std::int64_t score = 0;
    auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), score);
    if (error == std::errc() && end == entry.data() + entry.size() && !entry.empty()) {
      kept.push_back(score);
    } else {
      ++damaged;
    }
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  std::sort(kept.begin(), kept.end(), std::greater<>());
  if (kept.size() > keptScores) kept.resize(keptScores);
  return kept;
}

void GameServices::record(std::int64_t score, const std::string& leaderboardId) {
  int damaged = 0;
  std::vector<std::int64_t> kept = parseScores(world_.prefs().getString(keyOf(leaderboardId)), damaged);
  if (damaged > 0) {
    world_.log().error(
        fmt::format("leaderboard \"{}\": {} unreadable stored score(s) dropped", leaderboardId, damaged));
  }
  // Added before the cut, so a score too low for a full list drops out again, though reportScore
  // still answers true. Equal scores are each kept.
  kept.push_back(score);
  std::sort(kept.begin(), kept.end(), std::greater<>());
  if (kept.size() > keptScores) kept.resize(keptScores);
  world_.prefs().setString(keyOf(leaderboardId), fmt::format("{}", fmt::join(kept, ",")));
}

void GameServices::showLeaderboard(std::string_view leaderboardId) {
  engine::Log& log = world_.log();
  // Set before the checks, so a refused leaderboard still counts as an open screen for
  // closeScreen.
  screen_ = ServicesScreen{ServicesScreen::Kind::leaderboard, std::string(leaderboardId), signedIn_,
                           knows(leaderboardId)};
  if (!signedIn_) {
    log.write(fmt::format("Leaderboard \"{}\": not signed in", leaderboardId));
    return;
  }
  if (!knows(leaderboardId)) {
    log.write(fmt::format("Leaderboard \"{}\": no such leaderboard", leaderboardId));
    return;
  }
  std::vector<std::int64_t> kept = scores(leaderboardId);
  log.write(fmt::format("Leaderboard \"{}\": {} score(s)", leaderboardId, kept.size()));
  for (std::size_t i = 0; i < kept.size(); ++i) {
    log.write(fmt::format("{}. {} {}", i + 1, settings_.playerName, kept[i]));
  }
}

void GameServices::showAchievements() {
  screen_ = ServicesScreen{ServicesScreen::Kind::achievements, {}, signedIn_, true};
  world_.log().write(signedIn_ ? "Achievements: none unlocked" : "Achievements: not signed in");
}

bool GameServices::closeScreen() {
  if (!screen_) return false;
  screen_.reset();
  return true;
}

void GameServices::setGravity(PopupGravity gravity) {
  gravity_ = gravity;
  ++gravityChanges_;
}

void GameServices::beforeFrame(engine::World&) {
  double at = now();
  std::vector<Due> ready;
  // Entries not yet due stay in front in their order: at time 10, entries for 9, 12 and 10 leave
  // 12 in due_ and move 9 and 10 to ready. Taking them out first lets a callback call later
  // safely; what it adds waits for the next call, even with no delay.
  auto split = std::stable_partition(due_.begin(), due_.end(), [at](const Due& d) { return d.at > at; });
  std::move(split, due_.end(), std::back_inserter(ready));
  due_.erase(split, due_.end());
  // Stable, so callbacks due at the same time run in the order they were asked for.
  std::stable_sort(ready.begin(), ready.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  for (Due& due : ready) {
    try {
      // Caught one by one, so a callback that throws does not stop the rest.
      due.run();
    } catch (const std::exception& e) {
      world_.log().error(fmt::format("a game-services callback failed: {}", e.what()));
    }
  }
}

}  // namespace gameservices
