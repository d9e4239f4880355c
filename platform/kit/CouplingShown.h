#pragma once
// Tells the driver whether the trailer is coupled: `label` reads `uncoupledLine` in `uncoupledColor`
// until the coupling holds the trailer, then `coupledLine` in `coupledColor`; `uncoupledSign` (the
// hitch's marker, a target of the guide arrow) shows only while it is not coupled.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/TrailerCoupling.h"
#include "platform/ui/Text.h"

namespace kit {

class CouplingShown : public engine::Component {
 public:
  engine::Handle<TrailerCoupling> coupling;
  engine::Handle<ui::Text> label;
  engine::Handle<engine::SceneObject> uncoupledSign;
  std::string coupledLine = "Trailer coupled";
  std::string uncoupledLine = "Trailer not coupled";
  glm::vec4 coupledColor{0.55f, 1.0f, 0.55f, 1.0f};
  glm::vec4 uncoupledColor{1.0f, 0.75f, 0.35f, 1.0f};

  void onStart() override { onFrame(); }
  void onFrame() override;

  static void describe(engine::TypeBuilder<CouplingShown>& t);
};

}  // namespace kit
