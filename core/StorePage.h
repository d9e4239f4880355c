#pragma once
// Addresses of the app store's pages for this game: the details page and the developer's page.

#include <string>
#include <string_view>

namespace engine {
class World;
}  // namespace engine

// "https://<host><path>?id=<id>", the id percent-encoded so that no value can change the address.
std::string storePageAddress(std::string_view host, std::string_view path, std::string_view id);

// A plain host name: letters, digits, dots and hyphens, not empty. Anything else ('@', '/', '?',
// ':' ...) could send the address somewhere other than the store's host.
bool isPlainHost(std::string_view host);

// Opens the store page; a host that is not a plain host name logs one line and opens nothing.
void openStorePage(engine::World& world, std::string_view host, std::string_view path, std::string_view id);

struct StorePages {
  static constexpr std::string_view detailsPath = "/store/apps/details";
  static constexpr std::string_view developerPath = "/store/apps/dev";
};
