/*
 * Reacts to one tag on entry: it opens the panel, if one is set, and writes a log line; other
 * objects are ignored.
 */
#include "core/parket.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void parket::onTriggerBegin(engine::Collider& other) {
  if (!other.object().hasTag(Tags::kargo2)) return;
  if (TimerCountMen) TimerCountMen->setActive(true);
  world().log().write("degidiii");
}

void parket::describe(engine::TypeBuilder<parket>& t) {
  t.name("parket");
  t.about("Shows the timer panel when a \"kargo2\" cargo piece enters its trigger volume.");
  t.field("TimerCountMen", &parket::TimerCountMen);
}
