// Only web addresses leave the game for the system's browser; every address is logged.

#include <gtest/gtest.h>

#include "app/devices/UrlOpener.h"
#include "platform/engine/World.h"

namespace {

TEST(UrlOpener, OnlyWebAddressesAreOpened) {
  const struct {
    const char* url;
    bool web;
  } cases[] = {
      {"https://store.example/details?id=truck.cargo", true},
      {"http://store.example/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://store.example/a b", false},
      {"https://store.example/\n--flag", false},
      {"", false},
  };
  // EXPECT rather than ASSERT, so one failing row does not hide the rest; the address printed
  // tells which row failed.
  for (const auto& c : cases) EXPECT_EQ(app::UrlOpener::isWebAddress(c.url), c.web) << c.url;
}

TEST(UrlOpener, HeadlessTheAddressGoesToTheLog) {
  engine::World world;
  app::UrlOpener::connect(world, false);
  world.application().openUrl("https://store.example/details?id=x");
  // Only the newest log line is compared, so each check must come straight after its own openUrl
  // call.
  EXPECT_EQ(world.log().tail().back(), "address opened: https://store.example/details?id=x");
  world.application().openUrl("file:///etc/passwd");
  EXPECT_EQ(world.log().tail().back(), "error: not a web address, not opened: 'file:///etc/passwd'");
}

}  // namespace
