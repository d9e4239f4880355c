#pragma once
// The game-services SDK, simulated: configuration, activation as the game's social platform,
// sign-in of the local player (succeeding or failing by its settings), score reports into a local
// leaderboard kept in the preferences store, the leaderboard and achievements screens (on the screen
// until the player closes them, which the window draws; printed to the log as well) and the gravity
// of its popups. Components reach it with world().of<GameServices>().
//
// Completions are asynchronous: each callback runs on the main thread in a later frame (before the
// per-frame steps), a sign-in after `signInSeconds` of real time. Until the SDK is initialised and
// activated, sign-in and score reports fail. A report made while a sign-in is under way waits for
// it; one made while signed out fails. Scores live under the store keys
// "GameServices.leaderboard.<id>": the best ten, highest first, as decimal text joined by commas.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Backend.h"

namespace engine {
class World;
}  // namespace engine

namespace gameservices {

// The client configuration; the game builds it with every option at its default.
struct GamesClientConfig {
  bool enableSavedGames = false;
  bool requestEmail = false;
  bool requestServerAuthCode = false;
};

// Where the SDK's popups appear (the platform's gravity values: bottom is 80).
enum class PopupGravity { center = 17, top = 48, bottom = 80 };

// The SDK's screen over the game: what it shows, as the SDK knew it when it opened.
struct ServicesScreen {
  enum class Kind { leaderboard, achievements };
  Kind kind = Kind::leaderboard;
  std::string leaderboardId;
  bool signedIn = false;
  bool known = false;  // the leaderboard is one the service knows
};

struct GameServicesSettings {
  bool signInSucceeds = true;
  double signInSeconds = 0.5;  // real time until a sign-in completes
  std::string playerName = "Player";
  // Leaderboard ids the game service knows; empty: every non-empty id is known.
  std::vector<std::string> leaderboards;
};

class GameServices final : public engine::Backend {
 public:
  using Done = std::function<void(bool success)>;

  explicit GameServices(engine::World& world) : world_(world) {}

  GameServicesSettings& settings() { return settings_; }

  // Sets the SDK up (again: the player's state is kept).
  void initializeInstance(const GamesClientConfig& config);
  // Makes the SDK the game's social platform: sign-in and scores go to it from now on.
  void activate();
  bool initialized() const { return initialized_; }
  bool active() const { return active_; }

  // Signs the local player in; `done` gets the outcome.
  void authenticate(Done done);
  bool signedIn() const { return signedIn_; }
  bool signInPending() const { return !signInCallbacks_.empty() || signingIn_; }

  // Reports a score to a leaderboard; `done` gets whether it was recorded.
  void reportScore(std::int64_t score, std::string leaderboardId, Done done);
  // The leaderboard's kept scores, highest first (damaged entries are left out).
  std::vector<std::int64_t> scores(std::string_view leaderboardId) const;

  // The screens: each opens over the game (replacing one that is open) and prints to the log.
  void showLeaderboard(std::string_view leaderboardId);
  void showAchievements();
  // The screen open now, if any; the player closes it.
  const std::optional<ServicesScreen>& screen() const { return screen_; }
  bool closeScreen();

  void setGravity(PopupGravity gravity);
  std::optional<PopupGravity> gravity() const { return gravity_; }
  int gravityChanges() const { return gravityChanges_; }

  void beforeFrame(engine::World& world) override;

  static constexpr std::size_t keptScores = 10;

 private:
  struct Due {
    double at;
    std::function<void()> run;
  };
  struct HeldReport {
    std::int64_t score;
    std::string leaderboardId;
    Done done;
  };

  // The scores in a stored text, highest first; `damaged` counts entries that are not numbers.
  static std::vector<std::int64_t> parseScores(std::string_view text, int& damaged);
  double now() const;
  void later(double seconds, std::function<void()> run);
  void finish(Done done, bool success);
  bool knows(std::string_view leaderboardId) const;
  void record(std::int64_t score, const std::string& leaderboardId);
  void completeSignIn();

  engine::World& world_;
  GameServicesSettings settings_;
  bool initialized_ = false;
  bool active_ = false;
  bool signedIn_ = false;
  bool signingIn_ = false;
  std::vector<Done> signInCallbacks_;
  std::vector<HeldReport> heldReports_;
  std::vector<Due> due_;
  std::optional<PopupGravity> gravity_;
  std::optional<ServicesScreen> screen_;
  int gravityChanges_ = 0;
};

}  // namespace gameservices
