// The game's own models: every file in the models folder reads without an error, every model a scene
// or template names is there (so no renderer of the game falls back to its shape by mistake), and the
// trucks' paint, which the player picks, lands on their body parts and nowhere else.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/models/ModelFile.h"
#include "app/models/ModelLibrary.h"

namespace models_test {
namespace {

const std::filesystem::path scenes = TRUCK_SCENES_DIR;

// The model names of every renderer in `value` (a scene file's objects and templates, at any depth).
void namedModels(const nlohmann::json& value, std::set<std::string>& out) {
  if (value.is_object()) {
    if (value.value("type", "") == "Renderer" && value.contains("fields") &&
        value["fields"].contains("model"))
      out.insert(value["fields"]["model"].get<std::string>());
    for (const auto& [key, child] : value.items()) namedModels(child, out);
  } else if (value.is_array()) {
    for (const auto& child : value) namedModels(child, out);
  }
}

TEST(GameModelsTest, EveryModelFileReads) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(scenes / "models")) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".json" || path.filename().string().find(".schema.") != std::string::npos)
      continue;
    SCOPED_TRACE(path.filename().string());
    ++files;
    EXPECT_TRUE(app::ModelLibrary::validName(path.stem().string()));
    std::string error;
    std::optional<app::Model> model = app::ModelFile::read(path, error);
    ASSERT_TRUE(model) << error;
    for (const app::ModelPart& part : model->parts) EXPECT_FALSE(part.vertices.empty()) << part.name;
  }
  EXPECT_GT(files, 0);
}

TEST(GameModelsTest, EveryModelTheScenesNameIsThere) {
  std::set<std::string> named;
  for (const auto& folder : {scenes, scenes / "templates"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".json" || name.find("schema") != std::string::npos) continue;
      std::ifstream in(entry.path());
      namedModels(nlohmann::json::parse(in), named);
    }
  }
  EXPECT_FALSE(named.empty());
  for (const std::string& name : named) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(app::ModelLibrary::validName(name));
    EXPECT_TRUE(std::filesystem::is_regular_file(scenes / "models" / (name + ".json")));
  }
}

// Each truck renderer's model parts with the material each takes ("" for the part's own colour).
TEST(GameModelsTest, TheTrucksPaintGoesOnTheirBodiesOnly) {
  std::ifstream in(scenes / "templates" / "trucks.json");
  const nlohmann::json trucks = nlohmann::json::parse(in);
  for (const nlohmann::json& truck : trucks["templates"]) {
    const std::string name = truck["name"];
    SCOPED_TRACE(name);
    std::set<std::string> painted;  // "object/part"
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
      for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
        if (component["type"] != "Renderer" || !component["fields"].contains("model")) continue;
        const nlohmann::json& fields = component["fields"];
        std::string error;
        std::optional<app::Model> model =
            app::ModelFile::read(scenes / "models" / (fields["model"].get<std::string>() + ".json"), error);
        ASSERT_TRUE(model) << error;
        for (const app::ModelPart& part : model->parts) {
          const auto slot = static_cast<std::size_t>(part.material);
          const std::string taken = part.material >= 0 && slot < fields["materials"].size()
                                        ? fields["materials"][slot].get<std::string>()
                                        : "";
          const std::string where = object["name"].get<std::string>() + "/" + part.name;
          if (taken.rfind("TruckPaint", 0) == 0) painted.insert(where);
          for (const char* own : {"Glass", "Window", "Lamps", "Tail Lamps", "Indicators"})
            EXPECT_TRUE(part.name != own || taken.empty()) << where << " takes " << taken;
          if (part.name == "Tyre") {
            EXPECT_EQ(taken, "TruckTyre") << where;
          }
        }
      }
      for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) walk(child);
    };
    walk(truck);
    EXPECT_TRUE(painted.count("Chassis/Deck"));
    EXPECT_TRUE(painted.count("Cab/Body"));
    const std::set<std::string> bodies = {"Chassis/Deck", "Cab/Body", "Bonnet/Bonnet", "Sleeper/Roof"};
    for (const std::string& part : painted) EXPECT_TRUE(bodies.count(part)) << part << " takes the paint";
  }
}

}  // namespace
}  // namespace models_test
