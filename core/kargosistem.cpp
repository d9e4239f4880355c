/*
 * Counts drops through a number in the preferences store. onFrame copies the stored number into
 * sayi, and a drop raises sayi and writes it back, so counters using the same key build on one
 * total.
 */
#include "core/kargosistem.h"

#include <string>

#include "core/ClampedMath.h"
#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void kargosistem::onStart() {
  world().prefs().deleteKey(Keys::sayi);
  sayi = world().prefs().getInt(Keys::sayi);
}

void kargosistem::onFrame() {
  sayi = world().prefs().getInt(Keys::sayi);
}

void kargosistem::sil() {
  world().prefs().deleteKey(Keys::sayi);
}

void kargosistem::onTriggerBegin(engine::Collider& other) {
  engine::SceneObject& piece = other.object();
  if (!piece.hasTag(Tags::kargo) && !piece.hasTag(Tags::kargo2)) return;
  sayi = addClamped(sayi, 1);
  // Stored at once, because the next onFrame overwrites sayi with the stored number.
  world().prefs().setInt(Keys::sayi, sayi);
  world().prefs().save();
  world().log().write("Kargo Bırakıldı" + std::to_string(sayi));
  // Gone at once, so a piece with several colliders is counted once.
  piece.setActive(false);
  world().destroy(piece);
  // With kargosayisi 3, the drop that takes sayi from 2 to 3 shows finish; later drops are still
  // counted and pass this test again.
  if (sayi >= kargosayisi) {
    world().log().write("Level Tamamlandı");
    if (finish) finish->setActive(true);
  }
}

void kargosistem::describe(engine::TypeBuilder<kargosistem>& t) {
  t.name("kargosistem");
  t.about(
      "A drop-off level's drop zone: counts and removes every cargo piece that enters it, and shows the "
      "level's finish once enough have been dropped.");
  t.field("kargosayisi", &kargosistem::kargosayisi);
  t.field("finish", &kargosistem::finish);
  t.action("sil", &kargosistem::sil);
}
