#pragma once
// A platform that shuttles between two end points at constant speed and rests a while at each end.
// It moves the platform's rigid body kinematically in the physics step, so what stands on it rides
// along. The debug overlay shows the platform's outline green at the start and red at the end point.

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

class MovingPlatform : public engine::Component, public engine::DrawsGizmos {
 public:
  void onCreate() override;
  void onPhysicsStep() override;
  void drawGizmos(engine::DebugDraw& draw) const override;

  bool travelling() const { return isMoved; }
  float restLeft() const { return timerDown; }
  engine::Transform* currentDestination() const { return destination.get(); }

  static void describe(engine::TypeBuilder<MovingPlatform>& t);

  // Set with the scene.
  engine::WireMesh platformMesh;  // the platform's outline, for the debug overlay
  engine::Handle<engine::Transform> platform;
  engine::Handle<engine::Transform> startPos;
  engine::Handle<engine::Transform> endPos;
  float platformSpeed = 0.0f;  // metres per second
  float timerDown = 0.0f;      // rest time left at the current end point; set: the rest time

 private:
  void setDestination(const engine::Handle<engine::Transform>& d);

  bool isMoved = false;
  float timerDownConst = 0.0f;
  glm::vec3 direction{0.0f};
  engine::Handle<engine::Transform> destination;
};
