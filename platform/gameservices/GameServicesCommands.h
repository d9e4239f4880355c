#pragma once
// The console's "games" command: shows the game-services SDK's state and sets how it answers, so
// a headless run can play out a failed sign-in or an unknown leaderboard.
//
//   games [status]                   initialised, active, signed in, gravity, settings
//   games signin succeed|fail        how the next sign-in ends
//   games signin seconds <s>         real time until a sign-in completes
//   games leaderboards [<id> ...]    the ids the service knows (none: every non-empty id)
//   games scores <id>                the kept scores of a leaderboard, highest first

namespace console {
class Console;
}  // namespace console

namespace gameservices {

class GameServices;

void addGameServicesCommands(console::Console& console, GameServices& services);

}  // namespace gameservices
