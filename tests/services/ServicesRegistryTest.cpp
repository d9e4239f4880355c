// The services' components as scene files see them: names, fields, actions and the SDK's values.

#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"
#include "services/AdManager.h"
#include "services/GPGSIds.h"
#include "services/GPGSendScore.h"
#include "services/ServicesTypes.h"

namespace {

// Names come out in the order fields() lists them, so a comparison with the result checks order as
// well as spelling.
std::vector<std::string> fieldNames(const engine::ComponentInfo& info) {
  std::vector<std::string> names;
  for (const auto& field : info.fields()) names.push_back(field->name());
  return names;
}

TEST(ServicesRegistry, AdManagerDeclaresItsSceneFieldsAndActions) {
  engine::ComponentRegistry registry;
  registerServicesTypes(registry);
  const engine::ComponentInfo* info = registry.find("AdManager");
  ASSERT_TRUE(info);
  // The whole list is compared at once, so a field added to, dropped from, renamed in or moved
  // within AdManager's registration fails here until this list is changed too.
  EXPECT_EQ(fieldNames(*info), (std::vector<std::string>{"bannerID", "interstitialID", "rewardedVideoID",
                                                         "rewardedInterstitialID", "appOpenID",
                                                         "bannerPozisyonu", "orientation"}));
  for (const char* action :
       {"BannerGoster", "BannerGizle", "InterstitialHazirMi", "InterstitialReklamAl", "InsterstitialGoster",
        "ShowRewardedAd", "ShowRewardedInterstitialAd", "ShowAppOpenAd"}) {
    // A missing action fails without ending the loop, and the streamed name tells which one it
    // was.
    EXPECT_TRUE(info->action(action)) << action;
  }
  for (const char* type : {"Review", "GPGSign", "GPGSendScore"}) EXPECT_TRUE(registry.find(type)) << type;
}

TEST(ServicesRegistry, SceneFileSetsPositionOrientationAndLeaderboard) {
  engine::ComponentRegistry registry;
  registerServicesTypes(registry);
  // The JSON is joined around the leaderboard constant instead of repeating its value, so the
  // scene text and the last check follow the constant if it changes.
  std::string text = R"({"objects": [
      {"name": "Ads", "components": [{"type": "AdManager", "fields": {
          "bannerID": "ban", "bannerPozisyonu": "bottomRight", "orientation": "landscapeLeft"}}]},
      {"name": "Score", "components": [{"type": "GPGSendScore", "fields": {"leaderboardID": ")" +
                     std::string(GPGSIds::leaderboard_drivers) + R"("}}]}]})";
  std::string error;
  engine::SceneBuilder builder =
      engine::prepareScene(registry, text, "scenes/ads.json", engine::folderReader("."), error);
  // An unsuccessful prepareScene shows as an empty builder with the reason in error, so the test
  // stops here before the builder is wrapped in a scene and run.
  ASSERT_TRUE(builder) << error;
  engine::World world;
  // The list has a single entry, which is why index 0 loads the scene just prepared.
  world.scenes().setBuildList({{"Ads", {}, std::make_shared<engine::CodeScene>(builder)}});
  ASSERT_TRUE(world.loadSceneNow(0));
  AdManager* manager = world.findFirst<AdManager>();
  ASSERT_TRUE(manager);
  // The scene gave "bottomRight" and "landscapeLeft" as text, so these checks cover the conversion
  // from names to enum values.
  EXPECT_EQ(manager->bannerPozisyonu, ads::AdPosition::bottomRight);
  EXPECT_EQ(manager->orientation, ads::ScreenOrientation::landscapeLeft);
  EXPECT_EQ(world.findFirst<GPGSendScore>()->leaderboardID, GPGSIds::leaderboard_drivers);
}

TEST(ServicesRegistry, NewManagerStartsInPortraitWithTheBannerOnTop) {
  // Made without a registry, scene or world, so the values checked are the ones the class itself
  // starts with.
  AdManager manager;
  EXPECT_EQ(manager.orientation, ads::ScreenOrientation::portrait);
  // The number is pinned apart from the name: reordering the enum would still pass the line above
  // but fail here.
  EXPECT_EQ(static_cast<int>(manager.orientation), 1);
  EXPECT_EQ(manager.bannerPozisyonu, ads::AdPosition::top);
}

}  // namespace
