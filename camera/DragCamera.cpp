/*
 * Starts a one-shot check that waits for the end of the frame before testing cm, so a handle set
 * earlier in that frame still counts.
 */
#include "camera/DragCamera.h"

void DragCamera::onStart() {
  startRoutine(CheckCamera());
}

engine::Routine DragCamera::CheckCamera() {
  co_await engine::FrameEnd{};
  if (!cm) setEnabled(false);
}

void DragCamera::EnableDrag(bool /*state*/) {}

void DragCamera::describe(engine::TypeBuilder<DragCamera>& t) {
  t.name("DragCamera");
  t.about(
      "Companion of the orbit camera for the garage's view-drag toggle; switches itself off when it has no "
      "orbit camera.");
  t.field("cm", &DragCamera::cm);
  t.action("EnableDrag", &DragCamera::EnableDrag);
}
