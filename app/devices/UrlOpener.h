#pragma once
// Where the game's addresses (the store's pages) go. In the window they open in the system's web
// browser through SDL; every run also writes them to the log, so a headless run shows what a player
// would have seen open. Only web addresses leave the game: anything else (a file, a custom scheme)
// is logged as refused, never handed to the system.

#include <string_view>

namespace engine {
class World;
}  // namespace engine

namespace app {

class UrlOpener {
 public:
  // True for an http or https address with a host and no spaces or control characters.
  static bool isWebAddress(std::string_view url);
  // Sends the world's addresses to the log, and with `browser` to the system's browser as well.
  static void connect(engine::World& world, bool browser);
};

}  // namespace app
