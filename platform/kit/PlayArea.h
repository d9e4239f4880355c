#pragma once
// The level's playable area: a box around this object, turned with it. The level's physical ground
// goes on for ever, its drawn world does not: a player's truck (found by its "Player" tag) that
// leaves the box, or sinks below its floor, is put back where it last stood safely (upright, on all
// its wheels, `margin` inside the box's sides), or where it started when it never did, at rest, and facing
// the middle where it stood facing out by a side. Whatever is jointed to it (a coupled trailer) comes along,
// and the label shows `line` for a few seconds of real time.

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/physics/Wheel.h"
#include "platform/ui/Text.h"

namespace kit {

class PlayArea : public engine::Component {
 public:
  glm::vec3 size{200.0f, 100.0f, 200.0f};  // the box, centred on the object, metres
  float margin = 5.0f;                     // a safe place lies this far inside the box's sides
  engine::Handle<ui::Text> label;          // shows `line` after a put-back (hidden otherwise)
  std::string line = "The truck left the playable area: it is back where it last stood";
  float seconds = 4.0f;  // how long the line shows, real time

  // Whether a world point lies in the box, shrunk by `inset` on its four sides.
  bool contains(const glm::vec3& point, float inset = 0.0f) const;
  // How many times the truck was put back since the level started.
  int putBacks() const { return putBacks_; }

  void onFrame() override;

  static void describe(engine::TypeBuilder<PlayArea>& t);

 private:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  bool findTruck();
  bool standsSafely() const;
  // The heading a put-back truck gets at `pose`: its own, unless the way ahead leaves the area within
  // twice the margin (it would drive out again at once), then turned to face the area's middle.
  glm::quat facingIn(const Pose& pose) const;
  void putBack();

  engine::Handle<engine::SceneObject> truck_;
  std::vector<engine::Handle<physics::Wheel>> wheels_;
  Pose safe_;
  double hideAt_ = -1.0;  // real time at which the line goes; below 0: not showing
  int putBacks_ = 0;
};

}  // namespace kit
