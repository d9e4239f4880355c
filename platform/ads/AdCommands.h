#pragma once
// The console's "ads" command: works the advertising SDK headless (close the advert on screen,
// earn its reward) and sets its configuration.
//
//   ads [status]                          the advert on screen, every live advert, queued actions
//   ads close                             the player closes the full-screen advert
//   ads earn                              the player watches the rewarded advert to its end
//   ads thread worker|main                where events are raised
//   ads config <unit>|defaults            prints that ad unit's configuration
//   ads config <unit>|defaults <key> <value>   sets one key (see AdUnitConfig.h)
//   ads settings <file>                   takes a settings file (all or nothing)

namespace console {
class Console;
}  // namespace console

namespace ads {

class AdSdk;

void addAdCommands(console::Console& console, AdSdk& sdk);

}  // namespace ads
