#pragma once
// The swipe-snap chase camera: keeps a camera behind a target at a set distance and height,
// following the target's heading with smoothing, and turns the target about its vertical axis in
// steps of 90 degrees, by a horizontal swipe on this object's DragArea or by the Q and E keys. A
// turn is worked off rotationAmount degrees per frame; the camera swings after it on its own.

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/PointerEvent.h"

class Rotate90Degrees : public engine::Component {
 public:
  Rotate90Degrees() = default;
  // A copy listens to its own object's drags, not to the original's.
  Rotate90Degrees(const Rotate90Degrees& other);

  float distance = 20.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float lookAtHeight = 0.0f;
  float rotationSnapTime = 0.3f;
  float distanceSnapTime = 0.0f;
  float rotationAmount = 1.0f;
  engine::Handle<engine::Transform> targetObject;
  engine::Handle<engine::SceneObject> _camera;

  void onCreate() override;
  void onFrame() override;
  void onLateFrame() override;
  void onRemove() override;

  // Drags on this object's DragArea arrive here (they can also be called directly).
  void OnBeginDrag(const ui::PointerEvent& eventData);
  void OnDrag(const ui::PointerEvent& eventData);

  // Degrees of turn still pending, and whether a turn is being worked off.
  float pendingTurn() const { return targetAngle; }
  bool turning() const { return _swipe; }

  static void describe(engine::TypeBuilder<Rotate90Degrees>& t);

 protected:
  void Rotate();

 private:
  glm::vec3 lookAtVector{0.0f};
  float usedDistance = 0.0f;
  float wantedRotationAngle = 0.0f;
  float wantedHeight = 0.0f;
  float currentRotationAngle = 0.0f;
  float currentHeight = 0.0f;
  glm::vec3 wantedPosition{0.0f};
  float yVelocity = 0.0f;
  float zVelocity = 0.0f;
  float targetAngle = 0.0f;
  bool _swipe = false;

  engine::Handle<ui::DragArea> dragArea_;
  int beginDragListener_ = 0;
  int dragListener_ = 0;
};
