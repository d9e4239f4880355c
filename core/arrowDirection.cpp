#include "core/arrowDirection.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

engine::Handle<arrowDirection> arrowDirection::Instance;

void arrowDirection::onCreate() {
  Instance = this;
}

void arrowDirection::onFrame() {
  // Looked up even when the last target is gone: each delivered piece is destroyed, and the arrow
  // has to find the next one.
  if (engine::SceneObject* found = world().findTagged(isFinish ? Tags::finish : Tags::cargo)) {
    target = found->transform();
  }
  if (target) transform().lookAt(target->position());
}

void arrowDirection::describe(engine::TypeBuilder<arrowDirection>& t) {
  t.name("arrowDirection");
  t.about(
      "The guide arrow of a cargo level: points at the target zone while cargo is carried, otherwise at the "
      "waiting cargo piece.");
  t.field("isFinish", &arrowDirection::isFinish);
  t.field("target", &arrowDirection::target);
}
