/*
 * Copies the stored plate text onto the 3D text at start; this code does not follow a plate saved
 * later.
 */
#include "garage/plakacek.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void plakacek::onStart() {
  if (ui::Text3D* plate = plaka.get()) plate->text = world().prefs().getString(Keys::username);
}

void plakacek::describe(engine::TypeBuilder<plakacek>& t) {
  t.name("plakacek");
  t.about("A truck's licence plate: shows the stored plate text.");
  t.field("plaka", &plakacek::plaka);
}
