/*
 * Polls the restart key each frame and, on the press itself, loads the active scene again by its
 * own index.
 */
#include "driving/Reset.h"

#include "platform/engine/World.h"
#include "platform/input/Input.h"

void Reset::onFrame() {
  if (world().of<input::Input>().pressedThisFrame("r"))
    world().scenes().loadScene(world().scenes().activeSceneIndex());
}

void Reset::describe(engine::TypeBuilder<Reset>& t) {
  t.name("Reset");
  t.about("The restart key: R loads the running level again from its start.");
}
