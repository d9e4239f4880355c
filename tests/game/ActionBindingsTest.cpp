// The scenes of the build list are connected: every public action of every component type is bound
// to a control in some scene (or is on the short list of actions the game raises from code), and
// every scene that a component or a button loads by name is in the build list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/types/GameTypes.h"
#include "platform/engine/ComponentRegistry.h"

namespace {

using nlohmann::json;
const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);

// Actions that no control calls: the game raises them from its own code.
const std::map<std::string, std::string> raisedByCode = {
    {"GameManager.AddCargo", "cargoFinish counts each delivery"},
    {"GameManager.GameOver", "TimerScript ends the level when the countdown reaches 0"},
    {"TimerScript.Timer", "the countdown's own step, every frame while it runs"},
    {"SpawnCargoRandom.spawnCargo", "cargoFinish places the next piece after a delivery"},
    {"SpawnCargoRandom.spawnFinish", "StartTimerDown places the zone at a pick-up"},
    {"cargoFinish.CargoHere", "cargoFinish delivers the piece once it has settled"},
    {"targetChangeColor.ChangeColor", "cargoFinish resets the zone colour after a delivery"},
    {"RewardManager.paraTamam", "the advertising manager grants the coins of a watched advert"},
    {"AdManager.InsterstitialGoster", "Gecis shows the interstitial when its screen starts"},
    {"AdManager.ShowRewardedAd", "RewardManager.ParaVer shows it (the shop's video button)"},
    {"AdManager.ShowAppOpenAd", "the manager shows it when the game comes back to the front"},
    {"AdManager.InterstitialHazirMi", "a question with an answer, not a command"},
    {"MenuManager.GetQualityName", "MenuManager names the quality level on its own label"},
    {"PlayCounters.levelPassed", "the kit counts a pass when its level-complete panel opens"},
    {"PlayCounters.levelFailed", "the kit counts a failure when a level's time runs out"},
    {"PlayCounters.collision", "the kit's count of collisions"},
    {"ControlsPanel.takeKey", "the window hands it the key pressed while a row of the panel waits"},
};

struct SceneCall {
  std::string scene;
  std::string action;  // "Type.action"
  json argument;
};

json readJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return json::parse(in);
}

// Every call of a control binding in a scene file and the files it includes.
void collectCalls(const std::string& scene, const std::filesystem::path& file, std::vector<SceneCall>& calls,
                  std::vector<json>& fieldValues) {
  const json document = readJson(scenesFolder / file);
  auto walk = [&](auto& self, const json& value) -> void {
    if (value.is_object()) {
      if (value.contains("action") && value.contains("component")) {
        calls.push_back({scene,
                         value["component"].get<std::string>() + "." + value["action"].get<std::string>(),
                         value.value("argument", json())});
      }
      if (value.contains("fields")) fieldValues.push_back(value["fields"]);
      for (const auto& [key, inner] : value.items()) self(self, inner);
    } else if (value.is_array()) {
      for (const json& inner : value) self(self, inner);
    }
  };
  walk(walk, document);
  for (const json& included : document.value("include", json::array()))
    collectCalls(scene, included.get<std::string>(), calls, fieldValues);
}

class ConnectedScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes(registry);
    const json list = readJson(scenesFolder / "build.json");
    for (const json& entry : list["scenes"]) {
      const std::string name = entry["name"].get<std::string>();
      sceneNames.insert(name);
      for (const json& alias : entry.value("aliases", json::array()))
        sceneNames.insert(alias.get<std::string>());
      collectCalls(name, entry["file"].get<std::string>(), calls, fieldValues);
    }
  }

  engine::ComponentRegistry registry;
  std::set<std::string> sceneNames;
  std::vector<SceneCall> calls;
  std::vector<json> fieldValues;
};

TEST_F(ConnectedScenes, EveryPublicActionIsBoundToAControlOrRaisedByCode) {
  std::set<std::string> bound;
  for (const SceneCall& call : calls) bound.insert(call.action);
  std::set<std::string> registered;
  for (const auto& type : registry.types()) {
    for (const auto& action : type->actions()) {
      const std::string name = type->name() + "." + action->name();
      registered.insert(name);
      if (raisedByCode.count(name)) {
        EXPECT_FALSE(bound.count(name))
            << name << " is bound in a scene; take it off the list of code-raised actions";
      } else {
        EXPECT_TRUE(bound.count(name)) << name << " is bound to no control in the scenes of the build list";
      }
    }
  }
  for (const auto& [name, why] : raisedByCode) EXPECT_TRUE(registered.count(name)) << name << " is no action";
}

TEST_F(ConnectedScenes, EverySceneLoadedByNameIsInTheBuildList) {
  // The scenes the game's own components load by name, and the ones the kit's panels load.
  for (const char* name :
       {"giris", "serbest", "serbest1", "Garage", "garage", "drift", "Level Selects", "Shop"})
    EXPECT_TRUE(sceneNames.count(name)) << name;
  // The names bound to buttons and set on the kit's screens.
  for (const SceneCall& call : calls) {
    if (call.action == "MainMenu.LoadLevel") {
      EXPECT_TRUE(sceneNames.count(call.argument.get<std::string>())) << call.scene << ": " << call.argument;
    }
  }
  for (const json& fields : fieldValues) {
    for (const char* field : {"nextScene", "mapScene"}) {
      if (fields.contains(field) && fields[field].is_string()) {
        EXPECT_TRUE(sceneNames.count(fields[field].get<std::string>())) << field << " " << fields[field];
      }
    }
  }
}

}  // namespace
