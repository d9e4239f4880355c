#pragma once
// Submits a score to a leaderboard when it starts (the game keeps no score of its own for it:
// the value is drawn at random).

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class GPGSendScore final : public engine::Component {
 public:
  std::string leaderboardID;  // the leaderboard that receives the score

  static void describe(engine::TypeBuilder<GPGSendScore>& t) {
    t.name("GPGSendScore");
    t.about(
        "Sends a score (drawn at random: the game keeps none for it) to a leaderboard when it starts and "
        "when its button is pressed.");
    t.field("leaderboardID", &GPGSendScore::leaderboardID);
    t.action("SendScore", &GPGSendScore::SendScore);
  }

  // Reports a random score from 100 to 99999.
  void SendScore();

  void onStart() override { SendScore(); }
};
