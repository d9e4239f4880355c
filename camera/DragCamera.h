#pragma once
// Companion of the orbit camera: switches itself off at the end of its first frame when it has no
// CameraMove to accompany.

#include "camera/CameraMove.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

class DragCamera : public engine::Component {
 public:
  engine::Handle<CameraMove> cm;

  void onStart() override;
  // Bound to controls; does nothing.
  void EnableDrag(bool state);

  static void describe(engine::TypeBuilder<DragCamera>& t);

 private:
  engine::Routine CheckCamera();
};
