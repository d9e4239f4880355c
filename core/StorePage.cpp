#include "core/StorePage.h"

#include <fmt/format.h>

namespace {

// Percent-encoding of a query value: everything but the unreserved characters.
std::string percentEncoded(std::string_view text) {
  std::string out;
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
