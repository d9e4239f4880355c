#pragma once
// The kit's chase camera: stays behind and above the player's truck (found by its "Player" tag,
// and looked for again while there is none), turning after the truck's heading with some lag and
// looking at it, or at a point ahead of it. A negative distance puts it ahead of the truck's middle:
// high over the cab and looking ahead and down, it shows the forks and what they carry.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class FollowCamera : public engine::Component {
 public:
  float distance = 12.0f;     // behind the truck, metres
  float height = 5.0f;        // above it
  float lookAtHeight = 1.5f;  // the point looked at, above the truck's origin
  float lookAhead = 0.0f;     // and this far ahead of it along the heading, metres
  float turnSpeed = 3.0f;     // how fast the camera swings after the truck's heading, per second

  engine::Transform* target() const { return target_.get(); }

  void onLateFrame() override;

  static void describe(engine::TypeBuilder<FollowCamera>& t);

 private:
  engine::Handle<engine::Transform> target_;
  float heading_ = 0.0f;
  bool placed_ = false;
};

}  // namespace kit
