/*
 * Builds an https address and opens it through the application, provided the host passes
 * isPlainHost; the path is inserted as given, so it must bring its own leading slash.
 */
#include "core/StorePage.h"

#include <fmt/format.h>

#include "platform/engine/World.h"

namespace {

// Percent-encoding of a query value: everything but the unreserved characters.
std::string percentEncoded(std::string_view text) {
  std::string out;
  // Works on bytes, not characters. Unsigned keeps values above 127 positive, so each gives two
  // hex digits: a space becomes %20.
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

}  // namespace

std::string storePageAddress(std::string_view host, std::string_view path, std::string_view id) {
  return fmt::format("https://{}{}?id={}", host, path, percentEncoded(id));
}

bool isPlainHost(std::string_view host) {
  if (host.empty()) return false;
  for (unsigned char c : host) {
    bool plain =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!plain) return false;
  }
  return true;
}

void openStorePage(engine::World& world, std::string_view host, std::string_view path, std::string_view id) {
  // Tested before the address is built, since storePageAddress puts the host in unchecked.
  if (!isPlainHost(host)) {
    world.log().error(fmt::format("store host '{}' is not a plain host name: no page opened", host));
    return;
  }
  world.application().openUrl(storePageAddress(host, path, id));
}
