/*
 * Installs the function that receives the world's addresses, checks each one, logs it and may pass
 * it to the browser.
 */
#include "app/devices/UrlOpener.h"

#include <string>

#include <SDL.h>

#include "platform/engine/World.h"

namespace app {

bool UrlOpener::isWebAddress(std::string_view url) {
  std::string_view rest;
  for (std::string_view scheme : {"https://", "http://"})
    if (url.substr(0, scheme.size()) == scheme) rest = url.substr(scheme.size());
  if (rest.empty() || rest.front() == '/') return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7F) return false;
  return true;
}

void UrlOpener::connect(engine::World& world, bool browser) {
  // The sink keeps a reference to the world, so the world must outlive it.
  world.application().setUrlSink([&world, browser](std::string_view url) {
    const std::string address(url);
    if (!isWebAddress(address)) {
      world.log().error("not a web address, not opened: '" + address + "'");
      return;
    }
    world.log().write("address opened: " + address);
    if (browser && SDL_OpenURL(address.c_str()) != 0)
      world.log().error("the browser cannot open '" + address + "': " + SDL_GetError());
  });
}

}  // namespace app
