// The build list file: indices, names and aliases of the scene files, and the game's own list.

#include <fstream>

#include "platform/engine/BuildList.h"
#include "scenes/BadInputTables.h"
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
  // The reference in the file has to lead to the object of this load, which is why addresses are
  // compared and not names.
  EXPECT_EQ(component<Target>("GarageRoot").owner.get(), world.find("GarageRoot"));
  scenes.loadScene(0);
  // loadScene only asks for the change, and the step carries it out; loadSceneNow above needs no
  // step.
  world.step(0.02f);
  EXPECT_EQ(scenes.activeSceneName(), "Menu");
  EXPECT_NE(world.find("MenuRoot"), nullptr);
  EXPECT_EQ(world.find("GarageRoot"), nullptr);
}

class BadBuildLists : public SceneTest, public ::testing::WithParamInterface<BadList> {};

TEST_P(BadBuildLists, FailWithOneMessageAndKeepTheListAsItWas) {
  // The folder is called scenes because the expected messages start with scenes/build.json, and
  // the process id keeps parallel runs apart.
  auto folder = std::filesystem::path(::testing::TempDir()) /
                ("bad_build_list_" + std::to_string(::getpid())) / "scenes";
  std::filesystem::create_directories(folder);
  // Rows refused for an index, a name or a key refer to this file, so it has to exist for them to
  // fail for their own reason.
  std::ofstream(folder / "menu.json") << "{}";
  std::ofstream(folder / "build.json") << GetParam().text;
  // A list of one entry to compare with afterwards. Its scene file may be null because the entry
  // is never loaded here.
  world.scenes().setBuildList({{"Kept", {}, nullptr}});

  std::string error;
  EXPECT_FALSE(engine::loadBuildList(world, registry, folder / "build.json", error));
  EXPECT_EQ(error, GetParam().message);
  ASSERT_EQ(world.scenes().sceneCount(), 1);
  EXPECT_EQ(world.scenes().buildList()[0].name, "Kept");
  std::filesystem::remove_all(folder.parent_path());
}

INSTANTIATE_TEST_SUITE_P(Table, BadBuildLists, ::testing::ValuesIn(badBuildLists));

}  // namespace
}  // namespace scene_test
