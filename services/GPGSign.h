#pragma once
// Sets the game-services SDK up and signs the player in when created; its buttons open the
// leaderboard and the achievements screens.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class GPGSign final : public engine::Component {
 public:
  std::string leaderboardID;  // the leaderboard that ShowLeaderboard opens

  static void describe(engine::TypeBuilder<GPGSign>& t) {
    t.name("GPGSign");
    t.about(
        "Sets up the game-services SDK and signs the player in; its buttons open the leaderboard and the "
        "achievements.");
    t.field("leaderboardID", &GPGSign::leaderboardID);
    t.action("ShowLeaderboard", &GPGSign::ShowLeaderboard);
    t.action("ShowAchievement", &GPGSign::ShowAchievement);
  }

  void ShowLeaderboard();
  void ShowAchievement();

  void onCreate() override;
};
