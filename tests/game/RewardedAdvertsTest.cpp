// Every rewarded advert the player can start pays: each button of the build list's scenes that shows
// one, pressed in its scene with the advertising manager the main menu leaves running, and watched to
// the end, adds the 300 coins to the balance.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/types/GameTypes.h"
#include "platform/ads/AdSdk.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"

namespace {

using nlohmann::json;
const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);

// The actions that put a rewarded advert on the screen.
const std::set<std::string> startsARewardedAdvert = {
    "AdManager.ShowRewardedAd", "AdManager.ShowRewardedInterstitialAd", "RewardManager.ParaVer"};

struct RewardButton {
  std::string scene;
  std::string path;
};

// The buttons of one scene file whose clicks start a rewarded advert, by object path.
void collectRewardButtons(const std::string& scene, const json& objects, const std::string& parent,
                          std::vector<RewardButton>& found) {
  for (const json& object : objects) {
    const std::string path =
        parent.empty() ? object["name"].get<std::string>() : parent + "/" + object["name"].get<std::string>();
    for (const json& component : object.value("components", json::array())) {
      if (component["type"] != "Button") continue;
      for (const json& call : component.value("events", json::object()).value("onClick", json::array())) {
        const std::string action =
            call["component"].get<std::string>() + "." + call["action"].get<std::string>();
        if (startsARewardedAdvert.count(action)) found.push_back({scene, path});
      }
    }
    collectRewardButtons(scene, object.value("children", json::array()), path, found);
  }
}

TEST(RewardedAdverts, EveryOneThePlayerCanStartPays) {
  std::vector<RewardButton> buttons;
  std::ifstream listFile(scenesFolder / "build.json");
  const json list = json::parse(listFile);
  for (const json& entry : list["scenes"]) {
    std::ifstream sceneFile(scenesFolder / entry["file"].get<std::string>());
    const json scene = json::parse(sceneFile);
    collectRewardButtons(entry["name"].get<std::string>(), scene["objects"], "", buttons);
  }
  ASSERT_GE(buttons.size(), 2u) << "the entry screen's bonus video and the shop's video at least";

  for (const RewardButton& button : buttons) {
    SCOPED_TRACE(button.scene + ": " + button.path);
    engine::ComponentRegistry registry;
    registerGameTypes(registry);
    engine::World world;
    installGameBackends(world, registry);
    std::string error;
    ASSERT_TRUE(engine::loadBuildList(world, registry, scenesFolder / "build.json", error)) << error;
    const auto frames = [&world](int count) {
      for (int i = 0; i < count; ++i) world.step(0.05f);
    };
    ASSERT_TRUE(world.loadSceneNow("Main Menu"));  // the advertising manager starts here and lives on
    frames(2);
    world.prefs().setInt("Coins", 1000);  // after the first-run values the menu wrote
    ASSERT_TRUE(world.loadSceneNow(button.scene));
    frames(100);  // the adverts load
    const std::size_t mark = world.log().count();
    engine::SceneObject* control = world.find(button.path);
    ASSERT_NE(control, nullptr);
    control->component<ui::Button>()->onClick.invoke();
    frames(2);
    auto& sdk = world.of<ads::AdSdk>();
    ASSERT_TRUE(sdk.screen().has_value()) << "no advert showed";
    EXPECT_TRUE(sdk.earnReward());
    frames(2);
    EXPECT_TRUE(sdk.closeScreen());
    frames(2);
    EXPECT_EQ(world.prefs().getInt("Coins"), 1300);
    for (const std::string& line : world.log().since(mark))
      EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
  }
}

}  // namespace
