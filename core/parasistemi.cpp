/*
 * Loads a money total at start, changes it in memory and writes each change straight back to the
 * store. The label is refreshed every frame from the instance that playerScore points to, not
 * necessarily from this one.
 */
#include "core/parasistemi.h"

#include <string>

#include "core/ClampedMath.h"
#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void parasistemi::onStart() {
  para = world().prefs().getInt(Keys::playerScore);
}

void parasistemi::onFrame() {
  if (scoreText && playerScore) scoreText->text = std::to_string(playerScore->para);
}

void parasistemi::UpdateScore(int amount) {
  // For example, a total of 100 and an amount of -30 store 70.
  para = addClamped(para, amount);
  world().prefs().setInt(Keys::playerScore, para);
  world().prefs().save();
}

void parasistemi::describe(engine::TypeBuilder<parasistemi>& t) {
  t.name("parasistemi");
  t.about(
      "A money total kept in the store (\"Player Score\"), raised or lowered by the score buttons and shown "
      "on a label.");
  t.field("scoreText", &parasistemi::scoreText);
  t.field("playerScore", &parasistemi::playerScore);
  t.field("para", &parasistemi::para);
  t.action("UpdateScore", &parasistemi::UpdateScore);
}
