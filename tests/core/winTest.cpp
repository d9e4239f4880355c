// The goal trigger and the result-panel actions.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/Vocabulary.h"
#include "core/win.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"

namespace {

using engine::SceneObject;
using engine::World;

class WinTest : public ::testing::Test {
 protected:
  // The render system is installed for the weather test, which reads the sky back from its
  // settings.
  WinTest() {
    world.install(std::make_unique<render::RenderSystem>());
    SceneObject& panel = world.createObject("Success");
    panel.setActive(false);
    SceneObject& loading = world.createObject("Loading");
    loading.setActive(false);
    result.levelbasarili = panel;
    result.loadingBar = loading;
    // The names and the fields after them are matched by position, so the two lists must keep the
    // same order. Each sky gets its own name, by which the weather test tells them apart.
    const char* names[] = {"sunset", "partly cloudy", "sunny", "overcast"};
    std::shared_ptr<render::Material>* skies[] = {&result.gunbatimi, &result.parcali, &result.gunessicak,
                                                  &result.kapalısoguk};
    for (int i = 0; i < 4; ++i) {
      *skies[i] = std::make_shared<render::Material>(names[i]);
    }
  }

  World world;
  // Built from world, so it must be declared after it: members are initialized in order of
  // declaration. Both exist before the constructor body fills in the fields.
  win& result = world.createObject("Truck").add<win>();
};

TEST_F(WinTest, OnlyTheGoalVolumeShowsTheSuccessPanel) {
  SceneObject& wall = world.createObject("Wall");
  auto& wallCollider = wall.add<engine::Collider>();
  // An untagged collider comes first, while the panel is still hidden, so a handler that ignored
  // the tag would be caught here.
  result.onTriggerBegin(wallCollider);
  EXPECT_FALSE(result.levelbasarili->ownActive());
  SceneObject& goal = world.createObject("Goal");
  goal.setTag(std::string(Tags::win));
  auto& goalCollider = goal.add<engine::Collider>();
  result.onTriggerBegin(goalCollider);
  result.onTriggerBegin(goalCollider);
  EXPECT_TRUE(result.levelbasarili->ownActive());
  EXPECT_EQ(world.time().timeScale, 1.0f) << "only the panel shows";
}

TEST_F(WinTest, WeatherChoosesOneOfFourSkies) {
  // Index 3 and numbers outside the range, such as 4 and -1, give the overcast sky. The last row
  // goes back to index 1, showing that the choice is not stuck there.
  const struct {
    int index;
    const char* sky;
  } cases[] = {{0, "sunset"}, {3, "overcast"}, {4, "overcast"}, {-1, "overcast"}, {1, "partly cloudy"}};
  for (const auto& c : cases) {
    result.havadurumu(c.index);
    EXPECT_EQ(world.of<render::RenderSystem>().settings().skyMaterial()->name(), c.sky) << c.index;
  }
}

TEST_F(WinTest, QualityButtonsUseThreeTwoAndZero) {
  result.orta();
  EXPECT_EQ(world.quality().level(), 2);
  result.yuksek();
  EXPECT_EQ(world.quality().level(), 3);
  result.dusuk();
  EXPECT_EQ(world.quality().level(), 0);
  // Refers to the last change, the one made by dusuk, so it must be read before kalite changes the
  // level again.
  EXPECT_TRUE(world.quality().lastChangeAppliedExpensive());
  result.kalite(4);
  EXPECT_EQ(world.quality().level(), 4);
  // The buttons change the level for the running game only and leave no stored choice.
  EXPECT_FALSE(world.prefs().hasKey(Keys::quality));
}

TEST_F(WinTest, SceneButtonsShowTheLoadingIndicatorFirst) {
  std::vector<engine::SceneEntry> scenes;
  for (const char* name : {"menu", "giris", "serbest", "serbest1", "Garage", "Level Selects"}) {
    std::vector<std::string> aliases;
    // The garage scene can be asked for under either spelling. The check below compares the listed
    // name, so both count as the same scene.
    if (std::string(name) == "Garage") aliases.push_back("garage");
    scenes.push_back({name, aliases, std::make_shared<engine::CodeScene>([](World&) {})});
  }
  world.scenes().setBuildList(scenes);
  struct Case {
    std::function<void(win&)> action;
    const char* scene;
    bool indicator;
  };
  // Two actions lead to "serbest", and home is the only one of the six that leaves the loading
  // indicator hidden.
  const Case cases[] = {
      {[](win& w) { w.home(); }, "giris", false},      {[](win& w) { w.freeeee(); }, "serbest", true},
      {[](win& w) { w.serbest(); }, "serbest1", true}, {[](win& w) { w.map2(); }, "serbest", true},
      {[](win& w) { w.mapbir(); }, "Garage", true},    {[](win& w) { w.levelsec(); }, "Level Selects", true}};
  for (const auto& c : cases) {
    // Hidden again for each row, as the previous action may have left it showing.
    result.loadingBar->setActive(false);
    c.action(result);
    EXPECT_EQ(result.loadingBar->ownActive(), c.indicator) << c.scene;
    // The world is not stepped, so the load is only pending and its index is looked up in the
    // build list. The truck and its script therefore last through all the rows.
    EXPECT_EQ(world.scenes().buildList()[static_cast<std::size_t>(world.scenes().pendingIndex())].name,
              c.scene);
  }
}

TEST_F(WinTest, StorePagesAreBuiltFromSettingsWithTheIdEncoded) {
  result.storeHost = "store.example";
  result.packageName = "com.example.truck";
  result.rateus();
  EXPECT_EQ(world.application().lastOpenedUrl(),
            "https://store.example/store/apps/details?id=com.example.truck");
  // The space becomes %20, & becomes %26 and = becomes %3D. Left as they are, & and = would end
  // the id and begin another query parameter.
  result.developerId = "Truck Works&x=1";
  result.moreoyun();
  EXPECT_EQ(world.application().lastOpenedUrl(),
            "https://store.example/store/apps/dev?id=Truck%20Works%26x%3D1");
}

TEST_F(WinTest, AHostThatIsNotAPlainHostNameOpensNothing) {
  result.packageName = "com.example.truck";
  // These hosts hold a character that would change how the address is read, such as @, a slash, a
  // port's colon or a space. They are refused as a whole, not trimmed to a usable part.
  for (const char* host :
       {"a.example@b.example", "b.example/x?", "store.example:8080", "", "st ore.example"}) {
    SCOPED_TRACE(host);
    result.storeHost = host;
    std::size_t lines = world.log().tail().size();
    result.rateus();
    result.moreoyun();
    EXPECT_EQ(world.application().lastOpenedUrl(), "");
    // One error line for each of the two calls. This is an ASSERT so that a wrong number of lines
    // ends the test before the last one is compared.
    ASSERT_EQ(world.log().tail().size(), lines + 2);
    EXPECT_EQ(world.log().tail().back(),
              fmt::format("error: store host '{}' is not a plain host name: no page opened", host));
  }
}

TEST_F(WinTest, ClearDataDeletesEveryKey) {
  world.prefs().setInt(Keys::coins, 500);
  // A key from outside the game's own vocabulary, to show that the whole store is emptied and not
  // just a list of known keys.
  world.prefs().setString("kit's own key", "x");
  result.verilerisil();
  EXPECT_EQ(world.prefs().size(), 0u);
  EXPECT_EQ(world.prefs().getInt(Keys::coins), 0);
}

}  // namespace
