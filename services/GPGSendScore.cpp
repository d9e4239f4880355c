/*
 * Draws a random whole number as the score and reports it to the leaderboard named by
 * leaderboardID, ignoring whether it arrived.
 */
#include "services/GPGSendScore.h"

#include <cstdint>

#include "platform/engine/World.h"
#include "platform/gameservices/GameServices.h"

void GPGSendScore::SendScore() {
  int score = world().random().range(100, 100000);
  world().of<gameservices::GameServices>().reportScore(static_cast<std::int64_t>(score), leaderboardID,
                                                       [](bool) {});
}
