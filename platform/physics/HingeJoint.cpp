#include "platform/physics/HingeJoint.h"

namespace engine {

void HingeJoint::setAxis(const glm::vec3& axis) {
  axis_ = axis;
  settingsChanged();
}

}  // namespace engine
