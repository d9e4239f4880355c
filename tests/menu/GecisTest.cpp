// Gecis asks the advertising manager for an interstitial whenever it starts: a screen or panel that
// carries it shows one as it opens, and without a manager it does nothing.

#include <gtest/gtest.h>

#include "menu/Gecis.h"
#include "services/AdTestSupport.h"

namespace ads_test {
namespace {

class GecisTest : public AdFixture {};

TEST_F(GecisTest, APanelWithGecisShowsTheInterstitialAsItOpens) {
  sdk.configure("inter", loadsAfter(1.0));
  makeManager();
  engine::SceneObject& panel = world.createObject("Panel");
  panel.setActive(false);
  panel.add<Gecis>();
  runUntil(2.0);  // loaded, not shown
  EXPECT_FALSE(showing(ads::AdKind::interstitial));
  panel.setActive(true);
  frames(1);
  EXPECT_TRUE(showing(ads::AdKind::interstitial));
}

TEST_F(GecisTest, WithoutAManagerNothingHappens) {
  world.createObject("Screen").add<Gecis>();
  const std::size_t mark = world.log().count();
  frames(2);
  EXPECT_FALSE(showing(ads::AdKind::interstitial));
  EXPECT_TRUE(logSince(mark).empty());
}

}  // namespace
}  // namespace ads_test
