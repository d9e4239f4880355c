/*
 * Switches the car between two states by writing its hand brake, engine and control fields
 * together.
 */
#include "core/dur.h"

#include "core/Vocabulary.h"

void dur::onStart() {
  hold();
}

void dur::onTriggerBegin(engine::Collider& other) {
  if (other.object().hasTag(Tags::engel2)) {
    hold();
  } else if (other.object().hasTag(Tags::parket)) {
    // Shown even when no car is set, since only release() depends on muhtardur.
    if (gameover) gameover->setActive(true);
    release();
  }
}

void dur::hold() {
  if (!muhtardur) return;
  muhtardur->handbrakeInput = 1.0f;
  // The engine runs in both states; only the brake and the control flag differ.
  muhtardur->engineRunning = true;
  muhtardur->playerControl = false;
}

void dur::release() {
  if (!muhtardur) return;
  muhtardur->handbrakeInput = 0.0f;
  muhtardur->engineRunning = true;
  muhtardur->playerControl = true;
}

void dur::describe(engine::TypeBuilder<dur>& t) {
  t.name("dur");
  t.field("muhtardur", &dur::muhtardur);
  t.field("gameover", &dur::gameover);
  t.field("oyuncular", &dur::oyuncular);
  t.action("gorev1", &dur::gorev1);
}
