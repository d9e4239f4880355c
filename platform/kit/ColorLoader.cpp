/*
 * Reads the stored index once at start and recolours the material, which is shared with whatever
 * else holds it.
 */
#include "platform/kit/ColorLoader.h"

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"

namespace kit {

void ColorLoader::onStart() {
  const int index = world().prefs().getInt(kitKey(KitKeys::truckColor, truckNumber));
  // Negatives are rejected before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= colorCount || static_cast<std::size_t>(index) >= colors.size() || !material)
    return;
  material->setColor(colors[static_cast<std::size_t>(index)]);
}

void ColorLoader::describe(engine::TypeBuilder<ColorLoader>& t) {
  t.name("ColorLoader");
  t.about("Paints a truck in its stored colour when a scene starts.");
  t.field("truckNumber", &ColorLoader::truckNumber);
  t.field("material", &ColorLoader::material);
  t.field("colors", &ColorLoader::colors);
}

}  // namespace kit
