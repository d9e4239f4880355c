/*
 * Counts cargo entries and shows the zone's state by colour. An entry raises the stored count and
 * paints the parts green; cargo leaving, or a call to ChangeColor, paints them blue again. All
 * painting goes through paint, which gives a part its own material before setting the first
 * colour.
 */
#include "core/targetChangeColor.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/ClampedMath.h"
#include "core/Vocabulary.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"

engine::Handle<targetChangeColor> targetChangeColor::Instance;

void targetChangeColor::onCreate() {
  Instance = this;
}

void targetChangeColor::onStart() {
  world().prefs().deleteKey(Keys::sayi);
  sayi = world().prefs().getInt(Keys::sayi);
}

void targetChangeColor::onFrame() {
  sayi = world().prefs().getInt(Keys::sayi);
}

void targetChangeColor::onTriggerBegin(engine::Collider& other) {
  if (!other.object().hasTag(Tags::cargo)) return;
  world().log().write("girdi" + std::to_string(sayi));
  sayi = addClamped(sayi, 1);
  world().prefs().setInt(Keys::sayi, sayi);
  world().prefs().save();
  for (const engine::Handle<render::Renderer>& part : _rend) {
    if (auto* box = object().component<physics::BoxCollider>()) {
      // Off at once, so no further trigger event comes from it in this frame either.
      box->setEnabled(false);
      world().destroy(*box);
    }
    if (part) paint(*part, finishColor);
  }
  // The count is shared, so entries counted elsewhere help to reach the limit: with kargosayisi 2
  // and 1 already stored, this entry shows finish.
  if (sayi >= kargosayisi && finish) finish->setActive(true);
}

void targetChangeColor::onTriggerEnd(engine::Collider& other) {
  if (!other.object().hasTag(Tags::cargo)) return;
  paintAll(baseColor);
}

void targetChangeColor::ChangeColor() {
  paintAll(baseColor);
}

glm::vec4 targetChangeColor::color() const {
  // Parts that are gone or have no material are passed over, so the colour comes from the first
  // part that can give one.
  for (const engine::Handle<render::Renderer>& part : _rend) {
    if (part && part->material()) return part->material()->color();
  }
  return glm::vec4(1.0f);
}

void targetChangeColor::paintAll(glm::vec4 color) {
  for (const engine::Handle<render::Renderer>& part : _rend) {
    if (part) paint(*part, color);
  }
}

void targetChangeColor::paint(render::Renderer& part, const glm::vec4& color) {
  // Drops the handles of renderers that no longer exist, so the search below runs over live parts.
  std::erase_if(ownMaterials_, [](const engine::Handle<render::Renderer>& r) { return !r; });
  // The first paint of a part replaces its material; later ones find the part listed and recolour
  // the same copy.
  if (std::find(ownMaterials_.begin(), ownMaterials_.end(), &part) == ownMaterials_.end()) {
    const render::Material* shared = part.material();
    // A part without a material gets a new one, so the setColor call below has something to work
    // on.
    part.setMaterial(shared ? std::make_shared<render::Material>(*shared)
                            : std::make_shared<render::Material>());
    ownMaterials_.emplace_back(part);
  }
  part.material()->setColor(color);
}

void targetChangeColor::describe(engine::TypeBuilder<targetChangeColor>& t) {
  t.name("targetChangeColor");
  t.about(
      "A cargo level's target zone: turns green while cargo is inside, counts the cargo that reaches it and "
      "shows the level's finish once enough has come.");
  t.field("_rend", &targetChangeColor::_rend);
  t.field("kargosayisi", &targetChangeColor::kargosayisi);
  t.field("finish", &targetChangeColor::finish);
  t.property("color", &targetChangeColor::color, &targetChangeColor::paintAll);
  t.action("ChangeColor", &targetChangeColor::ChangeColor);
}
