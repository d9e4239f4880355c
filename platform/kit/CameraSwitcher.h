#pragma once
// The camera manager: a list of camera objects of which one is shown at a time. The player's
// camera button steps to the next one (wrapping to the first) while switching is allowed; level
// triggers may show a camera of their own choice and lock switching meanwhile.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class CameraSwitcher : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> cameras;  // the camera objects, in switching order
  int currentCamera = 0;                                     // the camera the player's switching is at
  bool canSwitch = true;                                     // while false, nextCamera does nothing

  // Shows the camera at `index` and hides every other one in the list. Ignores the lock and leaves
  // currentCamera as it is; an index outside the list changes nothing.
  void activateCamera(int index);
  // The player's switch: the next camera in the list (after the last, the first), if allowed.
  void nextCamera();

  // Shows the current camera when the level starts.
  void onStart() override;

  static void describe(engine::TypeBuilder<CameraSwitcher>& t);
};

}  // namespace kit
