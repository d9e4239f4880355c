// A bad scene file fails with one message naming the file, the place and what is wrong, and the
// running scene stays as it was.

#include <fstream>

#include "scenes/BadInputTables.h"
#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

class BadFiles : public SceneTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  void SetUp() override {
    // The last folder has to be called scenes, because the expected messages start with it, as in
    // scenes/bad.json. The process id keeps test processes that run at once out of each other's
    // files.
    folder = std::filesystem::path(::testing::TempDir()) / ("bad_scene_files_" + std::to_string(::getpid())) /
             "scenes";
    std::filesystem::create_directories(folder / "templates");
    write("good.json", R"({"objects": [{"name": "Keeper", "components": [{"type": "Receiver"}]}]})");
    write("templates/shared.json", R"({"templates": [{"name": "Truck"}]})");
    write("templates/broken.json", "{\"templates\": [\n  {\"name\": \"Truck\"},\n]}");
    write("templates/objects.json", R"({"objects": []})");
  }
  void TearDown() override { std::filesystem::remove_all(folder.parent_path()); }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next line runs.
  void write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }

  std::filesystem::path folder;
};

TEST_P(BadFiles, FailWithOneMessageAndKeepTheRunningScene) {
  write("bad.json", GetParam().text);
  world.scenes().setBuildList(
      {{"Good", {}, std::make_shared<engine::SceneFile>(registry, folder, "good.json")},
       {"Bad", {}, std::make_shared<engine::SceneFile>(registry, folder, "bad.json")}});
  ASSERT_TRUE(world.loadSceneNow("Good"));
  world.step(0.02f);
  // A handle can still be tested after the failed load, where a plain reference to a destroyed
  // component would dangle.
  engine::Handle<Receiver> keeper(component<Receiver>("Keeper"));
  // Taken after the good load and its step, so the comparison below sees only what the bad load
  // logs.
  std::size_t mark = world.log().count();

  EXPECT_FALSE(world.loadSceneNow("Bad"));
  EXPECT_EQ(
      world.log().since(mark),
      std::vector<std::string>{std::string("error: scene 'Bad' cannot be loaded: ") + GetParam().message});
  ASSERT_TRUE(keeper) << "the running scene's objects are untouched";
  EXPECT_TRUE(keeper->isLive());
  EXPECT_EQ(world.scenes().activeSceneName(), "Good");
  EXPECT_EQ(world.objects().size(), 1u) << "nothing of the bad file was built";
}

INSTANTIATE_TEST_SUITE_P(Table, BadFiles, ::testing::ValuesIn(badFiles));

}  // namespace
}  // namespace scene_test
