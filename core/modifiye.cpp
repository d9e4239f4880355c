/*
 * Turns the tag of the volume the truck enters into one panel to open, then shows that panel and
 * hides the driving controls. The quality level is set once, at start.
 */
#include "core/modifiye.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void modifiye::onStart() {
  world().quality().setLevel(0, true);
}

void modifiye::onTriggerBegin(engine::Collider& other) {
  engine::Handle<engine::SceneObject> shown;
  if (other.object().hasTag(Tags::modifiye)) {
    shown = modifiyeekran;
  } else if (other.object().hasTag(Tags::parkyap)) {
    shown = levelatla;
  } else {
    // Leaving here keeps the driving controls on screen when the truck enters a volume with
    // another tag.
    return;
  }
  if (shown) shown->setActive(true);
  if (kontrolpaneli) kontrolpaneli->setActive(false);
}

void modifiye::describe(engine::TypeBuilder<modifiye>& t) {
  t.name("modifiye");
  t.about(
      "The truck's triggers in a parking level: one volume opens the modification screen, the parking goal "
      "opens the level-skip panel, each in place of the driving controls; the level runs at the lowest "
      "graphics quality.");
  t.field("modifiyeekran", &modifiye::modifiyeekran);
  t.field("kontrolpaneli", &modifiye::kontrolpaneli);
  t.field("araba", &modifiye::araba);
  t.field("levelatla", &modifiye::levelatla);
  t.action("yukle", &modifiye::yukle);
}
