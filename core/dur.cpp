/*
 * Switches a car between two states through the same three fields: hand brake, engine and player
 * control. onStart and the trigger volumes choose the state, and hold and release write it; the
 * engine is set running in both.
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
    if (gameover) gameover->setActive(true);
    release();
  }
}

// The car is optional: with none set, neither hold nor release has anything to write.
void dur::hold() {
  if (!muhtardur) return;
  muhtardur->handbrakeInput = 1.0f;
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
  t.about(
      "Holds a car-physics car still (hand brake on, player's controls off) from the start and at \"engel2\" "
      "volumes, and lets it go, showing the game-over object, once its truck enters a \"parket\" volume.");
  t.field("muhtardur", &dur::muhtardur);
  t.field("gameover", &dur::gameover);
  t.field("oyuncular", &dur::oyuncular);
  t.action("gorev1", &dur::gorev1);
}
