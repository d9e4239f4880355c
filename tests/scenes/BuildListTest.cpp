// The build list file: indices, names and aliases of the scene files, and the game's own list.

#include <fstream>

#include "platform/engine/BuildList.h"
#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

class BuildList : public SceneTest {};

TEST_F(BuildList, GivesEachSceneItsIndexAndNames) {
  std::string error;
  ASSERT_TRUE(engine::loadBuildList(world, registry, fixtures() / "buildlist" / "build.json", error))
      << error;
  auto& scenes = world.scenes();
  ASSERT_EQ(scenes.sceneCount(), 2);
  EXPECT_EQ(scenes.indexOf("Menu"), 0);
  EXPECT_EQ(scenes.indexOf("Garage"), 1);
  EXPECT_EQ(scenes.indexOf("garage"), 1) << "an alias leads to the same scene";

  ASSERT_TRUE(world.loadSceneNow("garage"));
  EXPECT_EQ(scenes.activeSceneName(), "Garage");
  EXPECT_EQ(component<Target>("GarageRoot").owner.get(), world.find("GarageRoot"));
  scenes.loadScene(0);
  world.step(0.02f);
  EXPECT_EQ(scenes.activeSceneName(), "Menu");
  EXPECT_NE(world.find("MenuRoot"), nullptr);
  EXPECT_EQ(world.find("GarageRoot"), nullptr);
}

struct BadList {
  const char* label;
  const char* text;
  const char* message;
};

void PrintTo(const BadList& bad, std::ostream* out) {
  *out << bad.label;
}

class BadBuildLists : public SceneTest, public ::testing::WithParamInterface<BadList> {};

TEST_P(BadBuildLists, FailWithOneMessageAndKeepTheListAsItWas) {
  auto folder = std::filesystem::path(::testing::TempDir()) /
                ("bad_build_list_" + std::to_string(::getpid())) / "scenes";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "menu.json") << "{}";
  std::ofstream(folder / "build.json") << GetParam().text;
  world.scenes().setBuildList({{"Kept", {}, nullptr}});

  std::string error;
  EXPECT_FALSE(engine::loadBuildList(world, registry, folder / "build.json", error));
  EXPECT_EQ(error, GetParam().message);
  ASSERT_EQ(world.scenes().sceneCount(), 1);
  EXPECT_EQ(world.scenes().buildList()[0].name, "Kept");
  std::filesystem::remove_all(folder.parent_path());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadBuildLists,
    ::testing::Values(
        BadList{"syntax", R"({"scenes": [)",
                "scenes/build.json: line 1, column 13: syntax error while parsing value - unexpected end of "
                "input; expected '[', '{', or a literal"},
        BadList{"no scenes", R"({})", "scenes/build.json: top level: a build list has a list \"scenes\""},
        BadList{"unknown key", R"({"scenes": [], "levels": []})",
                "scenes/build.json: /levels: unknown key 'levels' (a build list holds scenes)"},
        BadList{"index out of range", R"({"scenes": [{"index": 1, "name": "Menu", "file": "menu.json"}]})",
                "scenes/build.json: /scenes/0/index: expected an index from 0 to 0"},
        BadList{
            "index twice",
            R"({"scenes": [{"index": 0, "name": "Menu", "file": "menu.json"}, {"index": 0, "name": "Other", "file": "menu.json"}]})",
            "scenes/build.json: /scenes/1/index: index 0 is given twice"},
        BadList{
            "name twice",
            R"({"scenes": [{"index": 0, "name": "Menu", "file": "menu.json"}, {"index": 1, "name": "Other", "file": "menu.json", "aliases": ["Menu"]}]})",
            "scenes/build.json: /scenes/1/aliases/0: the name 'Menu' is given twice"},
        BadList{"missing name", R"({"scenes": [{"index": 0, "file": "menu.json"}]})",
                "scenes/build.json: /scenes/0: a scene needs \"name\""},
        BadList{"missing file", R"({"scenes": [{"index": 0, "name": "Menu", "file": "garage.json"}]})",
                "scenes/build.json: /scenes/0/file: no file 'garage.json' in the scenes folder"},
        BadList{"file outside the folder",
                R"({"scenes": [{"index": 0, "name": "Menu", "file": "../menu.json"}]})",
                "scenes/build.json: /scenes/0/file: '../menu.json' is not a file of the scenes folder"},
        BadList{"unknown scene key",
                R"({"scenes": [{"index": 0, "name": "Menu", "file": "menu.json", "alias": "m"}]})",
                "scenes/build.json: /scenes/0/alias: unknown key 'alias' (a scene has index, name, file, "
                "aliases)"}));

}  // namespace
}  // namespace scene_test
