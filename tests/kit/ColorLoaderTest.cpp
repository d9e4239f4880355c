// The colour loader repaints its truck from the stored colour index: 0 to 7 only.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/World.h"
#include "platform/kit/ColorLoader.h"

namespace kit_test {
namespace {

TEST(ColorLoader, PaintsWithOneOfItsEightColours) {
  const glm::vec4 before{0.5f, 0.5f, 0.5f, 1.0f};
  struct Case {
    int stored;  // -100: nothing stored
    int listed;  // colours in the loader's list
    bool painted;
  };
  const Case cases[] = {{-100, 8, true}, {0, 8, true},  {7, 8, true}, {8, 12, false},
                        {-1, 8, false},  {5, 3, false}, {2, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + " of " + std::to_string(c.listed));
    engine::World world;
    if (c.stored != -100) world.prefs().setInt("TruckColor4", c.stored);
    world.prefs().setInt("TruckColor0", 1);  // another truck's colour
    auto paint = std::make_shared<render::Material>();
    paint->setColor(before);
    auto& loader = world.createObject("Truck").add<kit::ColorLoader>();
    loader.truckNumber = 4;
    loader.material = paint;
    for (int i = 0; i < c.listed; ++i) loader.colors.push_back({0.1f * static_cast<float>(i), 0, 0, 1});
    world.step(1.0f / 60);
    const int index = c.stored == -100 ? 0 : c.stored;
    EXPECT_EQ(paint->color(), c.painted ? glm::vec4(0.1f * static_cast<float>(index), 0, 0, 1) : before);
  }
  engine::World world;
  world.createObject("Truck").add<kit::ColorLoader>();  // no material set: nothing to paint
  world.step(1.0f / 60);
}

}  // namespace
}  // namespace kit_test
