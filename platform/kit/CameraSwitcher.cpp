/*
 * Switching goes through activateCamera, which turns the list off and then one entry on. onStart
 * and nextCamera pass it currentCamera; a direct call leaves that index alone, so the player's
 * next step still counts from there.
 */
#include "platform/kit/CameraSwitcher.h"

namespace kit {

void CameraSwitcher::activateCamera(int index) {
  if (index < 0 || index >= static_cast<int>(cameras.size())) return;
  for (const engine::Handle<engine::SceneObject>& camera : cameras) {
    if (camera) camera->setActive(false);
  }
  // Must follow the loop, which has just switched this camera off too; an empty handle here leaves
  // the whole list hidden.
  if (engine::SceneObject* chosen = cameras[static_cast<std::size_t>(index)].get()) chosen->setActive(true);
}

void CameraSwitcher::nextCamera() {
  if (!canSwitch || cameras.empty()) return;
  const int count = static_cast<int>(cameras.size());
  // With three cameras, 2 wraps to 0, and so does an index outside the list such as -1.
  currentCamera = currentCamera >= 0 && currentCamera < count - 1 ? currentCamera + 1 : 0;
  activateCamera(currentCamera);
}

void CameraSwitcher::onStart() {
  activateCamera(currentCamera);
}

void CameraSwitcher::describe(engine::TypeBuilder<CameraSwitcher>& t) {
  t.name("CameraSwitcher");
  t.about(
      "The camera manager: shows one of its cameras at a time; the camera button steps to the next, and "
      "level triggers may pick one and lock switching.");
  t.field("cameras", &CameraSwitcher::cameras);
  t.field("currentCamera", &CameraSwitcher::currentCamera);
  t.field("canSwitch", &CameraSwitcher::canSwitch);
  t.action("nextCamera", &CameraSwitcher::nextCamera);
  t.action("activateCamera", &CameraSwitcher::activateCamera);
}

}  // namespace kit
