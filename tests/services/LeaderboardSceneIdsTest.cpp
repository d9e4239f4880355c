// Every scene that signs in or sends a score names the drivers leaderboard by the id the game
// service issued: a typo there would send every score to a leaderboard nobody sees.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/GPGSIds.h"

namespace {

struct LeaderboardUse {
  std::string file;
  std::string type;
  std::string id;  // empty when the scene leaves the field unset
};

// Walks a scene file's whole tree: objects, children, templates and their components.
void collect(const nlohmann::json& node, const std::string& file, std::vector<LeaderboardUse>& uses) {
  if (node.is_object()) {
    auto type = node.find("type");
    if (type != node.end() && type->is_string() && (*type == "GPGSign" || *type == "GPGSendScore")) {
      std::string id;
      auto fields = node.find("fields");
      if (fields != node.end() && fields->is_object()) {
        auto found = fields->find("leaderboardID");
        if (found != fields->end() && found->is_string()) id = found->get<std::string>();
      }
      uses.push_back({file, type->get<std::string>(), id});
    }
  }
  if (node.is_structured()) {
    for (const nlohmann::json& child : node) collect(child, file, uses);
  }
}

TEST(LeaderboardSceneIds, EveryScenesLeaderboardIdIsTheDriversLeaderboard) {
  std::vector<LeaderboardUse> uses;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TRUCK_SCENES_DIR)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(scene.is_discarded()) << entry.path();
    collect(scene, entry.path().filename().string(), uses);
  }
  ASSERT_FALSE(uses.empty()) << "no scene holds GPGSign or GPGSendScore";
  for (const LeaderboardUse& use : uses) {
    EXPECT_EQ(use.id, GPGSIds::leaderboard_drivers) << use.file << ": " << use.type;
  }
}

}  // namespace
