// The plate in the game's garage: a saved text shows on the garage truck's plates from the next
// frame, the field shows the stored text on every later visit, and the driven truck carries it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/types/GameTypes.h"
#include "game/GameSceneTest.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text3D.h"

namespace {

class GaragePlate : public GameSceneTest {
 protected:
  void load(const std::string& scene) {
    ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
    step(2);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.step(0.02f);
  }
  engine::SceneObject& object(const std::string& path) {
    engine::SceneObject* found = world.find(path);
    if (!found) throw std::runtime_error("no active object " + path);
    return *found;
  }
  std::string plate(const std::string& path) { return object(path).component<ui::Text3D>()->text; }
  ui::InputField& field() { return *object("Canvas/Plate Input").component<ui::InputField>(); }
};

TEST_F(GaragePlate, ASavedTextShowsOnTheTruckAtOnceAndInTheFieldOnTheNextVisit) {
  load("Garage");
  EXPECT_EQ(field().text(), "");
  EXPECT_EQ(plate("Truck/Plate"), "");
  // Saved by the button, then by leaving the field.
  ASSERT_TRUE(field().type("34 TR 01"));
  object("Canvas/Save Plate").component<ui::Button>()->onClick.invoke();
  step(1);
  EXPECT_EQ(plate("Truck/Plate"), "34 TR 01");
  EXPECT_EQ(plate("Truck/Front Plate"), "34 TR 01");
  ASSERT_TRUE(field().type("\b\b02"));
  ASSERT_TRUE(field().submit());
  step(1);
  EXPECT_EQ(world.prefs().getString("username"), "34 TR 02");
  EXPECT_EQ(plate("Truck/Plate"), "34 TR 02");
  EXPECT_EQ(plate("Truck/Front Plate"), "34 TR 02");
  // Made anew, not added: one plate of each kind on the truck.
  int plates = 0;
  for (engine::Transform* child : object("Truck").transform().children())
    if (child->object().isAlive() && child->object().name() == "Plate") ++plates;
  EXPECT_EQ(plates, 1);

  load("Main Menu");
  load("Garage");
  EXPECT_EQ(field().text(), "34 TR 02");
  EXPECT_FALSE(world.prefs().hasKey("KitGraphicsLevel"));
  load("Map One");
  EXPECT_EQ(plate("Truck/Plate"), "34 TR 02");
}

}  // namespace
