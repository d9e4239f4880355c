// The garage palette and what survives a change of scene: the colour is stored per truck model, the
// shared materials change at once, and the kit's colour loader repaints only the first eight colours.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Vocabulary.h"
#include "garage/ColorPicker.h"
#include "platform/engine/World.h"
#include "platform/kit/ColorLoader.h"

namespace garage_test {
namespace {

glm::vec4 paletteColor(int id) {
  return {0.1f * static_cast<float>(id), 0.5f, 1.0f - 0.1f * static_cast<float>(id), 1.0f};
}

const glm::vec4 untouched{0.25f, 0.25f, 0.25f, 1.0f};

class PaintTest : public ::testing::Test {
 protected:
  engine::World world;
  std::shared_ptr<render::Material> paint = std::make_shared<render::Material>("Paint");
  std::shared_ptr<render::Material> mirrorCaps = std::make_shared<render::Material>("Mini");
  ColorPicker& picker = world.createObject("Palette").add<ColorPicker>();

  void SetUp() override {
    paint->setColor(untouched);
    mirrorCaps->setColor(untouched);
    picker.renk = paint;
    picker.mini = mirrorCaps;
    for (int id = 0; id < 10; ++id) picker.Colors.push_back(paletteColor(id));  // more than eight
  }
};

TEST_F(PaintTest, StoresTheColourForTheSelectedTruckAndPaintsBothMaterials) {
  struct Case {
    int truck;  // -1: no "TruckID" stored
    int id;
    const char* key;
    bool painted;
  };
  const Case cases[] = {
      {3, 5, "TruckColor3", true},    //
      {-1, 2, "TruckColor0", true},   // no truck stored: truck 0
      {12, 9, "TruckColor12", true},  // the palette's last colour
      {1, 10, "TruckColor1", false},  // just past the palette: stored, paints nothing
      {1, -1, "TruckColor1", false},  //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + std::string(" id ") + std::to_string(c.id));
    world.prefs().deleteAll();
    paint->setColor(untouched);
    mirrorCaps->setColor(untouched);
    if (c.truck >= 0) world.prefs().setInt(Keys::truckId, c.truck);
    picker.SetColor(c.id);
    EXPECT_EQ(world.prefs().getInt(c.key, -100), c.id);
    const glm::vec4 expected = c.painted ? paletteColor(c.id) : untouched;
    EXPECT_EQ(paint->color(), expected);
    EXPECT_EQ(mirrorCaps->color(), expected);
  }
}

TEST_F(PaintTest, AfterAChangeOfSceneOnlyTheFirstEightColoursShow) {
  for (int id : {0, 1, 7, 8, 9, 10, -1}) {
    SCOPED_TRACE(id);
    world.prefs().setInt(Keys::truckId, 2);
    picker.SetColor(id);

    // The next scene: a truck with its own material, repainted by the kit's loader. The loader's
    // list is the whole palette; it still only takes indices 0 to 7.
    auto driven = std::make_shared<render::Material>("Driven paint");
    driven->setColor(untouched);
    engine::SceneObject& truck = world.createObject("Truck");
    auto& loader = truck.add<kit::ColorLoader>();
    loader.truckNumber = 2;
    loader.material = driven;
    loader.colors = picker.Colors;
    world.step(1.0f / 60);
    EXPECT_EQ(driven->color(), id >= 0 && id < 8 ? paletteColor(id) : untouched);
    world.destroyNow(truck);
  }
}

TEST_F(PaintTest, TheLoaderReadsItsOwnTrucksColour) {
  world.prefs().setInt(Keys::truckId, 1);
  picker.SetColor(4);
  auto other = std::make_shared<render::Material>();
  other->setColor(untouched);
  auto& loader = world.createObject("Truck 0").add<kit::ColorLoader>();
  loader.truckNumber = 0;  // truck 0 was never painted
  loader.material = other;
  loader.colors = picker.Colors;
  world.step(1.0f / 60);
  EXPECT_EQ(other->color(), paletteColor(0)) << "the default index 0";
}

}  // namespace
}  // namespace garage_test
