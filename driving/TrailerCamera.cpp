/*
 * Hides the route group at start and looks up the scene's camera switcher, then reacts to the
 * player's colliders crossing the volume. Entering picks the camera and locks switching; leaving
 * undoes only that, so the route stays revealed.
 */
#include "driving/TrailerCamera.h"

#include "core/Vocabulary.h"
#include "platform/engine/Collider.h"
#include "platform/engine/World.h"

void TrailerCamera::onStart() {
  if (checkPoints) checkPoints->setActive(false);
  manager = world().findFirst<kit::CameraSwitcher>();
}

void TrailerCamera::onTriggerBegin(engine::Collider& other) {
  // Colliders on objects without the player tag change nothing, here and on leaving.
  if (!other.object().hasTag(Tags::player)) return;
  // Each step stands on its own: a level without a camera manager still reveals its route.
  if (manager) {
    manager->activateCamera(cameraIndex);
    manager->canSwitch = false;
  }
  if (checkPoints) checkPoints->setActive(true);
  if (helpArrow) world().destroy(*helpArrow);
}

void TrailerCamera::onTriggerEnd(engine::Collider& other) {
  if (!other.object().hasTag(Tags::player)) return;
  if (!manager) return;
  // Goes back to camera 0, not to whichever camera was in use before the truck came in.
  manager->activateCamera(0);
  manager->canSwitch = true;
}

void TrailerCamera::describe(engine::TypeBuilder<TrailerCamera>& t) {
  t.name("TrailerCamera");
  t.about(
      "A volume that, while the truck is inside, shows the trailer through a chosen camera and locks camera "
      "switching; the first entry reveals the checkpoint route.");
  t.field("cameraIndex", &TrailerCamera::cameraIndex);
  t.field("helpArrow", &TrailerCamera::helpArrow);
  t.field("checkPoints", &TrailerCamera::checkPoints);
}
