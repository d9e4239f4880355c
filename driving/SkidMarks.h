#pragma once
// Skid marks for one wheel: while the wheel slides sideways a mark object follows it and draws its
// trail; on road surfaces a road effect starts there too. Two thresholds keep a slide from flickering
// on and off: it starts above onSlip and ends at or below offSlip. Marks stay in the level.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/physics/Wheel.h"

class SkidMarks : public engine::Component {
 public:
  engine::Handle<physics::Wheel> CorrespondingCollider;
  engine::Handle<engine::SceneObject> skidMarkPrefab;  // template of the mark
  float onSlip = 0.07f;
  float offSlip = 0.01f;
  bool debug = false;                          // log the sideways slip every frame
  engine::Handle<engine::SceneObject> roadFX;  // template of the road effect; may be unset

  bool sliding() const { return skiding; }
  engine::SceneObject* currentMark() const { return skid.get(); }
  engine::SceneObject* currentRoadEffect() const { return road.get(); }

  void onFrame() override;

  static void describe(engine::TypeBuilder<SkidMarks>& t);

 protected:
  // The wheel's ground contact after the last physics step; false in the air.
  virtual bool groundContact(physics::GroundContact& hit) const {
    return CorrespondingCollider->groundHit(hit);
  }

 private:
  void step();

  bool skiding = false;
  engine::Handle<engine::SceneObject> skid;
  engine::Handle<engine::SceneObject> road;
};
