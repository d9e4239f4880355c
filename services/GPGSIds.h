#pragma once
// The identifiers the game service issued for this game. Scenes set the same value in the
// leaderboardID fields of GPGSign and GPGSendScore.

struct GPGSIds {
  // The drivers leaderboard.
  static constexpr const char* leaderboard_drivers = "LBDRIVERS000000001";
};
