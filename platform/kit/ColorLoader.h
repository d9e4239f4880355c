#pragma once
// Paints a truck with its stored colour when a scene starts: "TruckColor" + the truck's number
// picks one of eight colours. Any other stored value, or one the list does not reach, leaves the
// material as it was. The garage palette must list the same colours first.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/TruckPart.h"
#include "platform/render/Material.h"

namespace kit {

class ColorLoader : public engine::Component, public TruckPart {
 public:
  static constexpr int colorCount = 8;  // colours a stored index may pick; later entries are never used

  int truckNumber = 0;
  void setTruckNumber(int number) override { truckNumber = number; }
  std::shared_ptr<render::Material> material;  // the truck's paint
  std::vector<glm::vec4> colors;               // by colour index

  void onStart() override;

  static void describe(engine::TypeBuilder<ColorLoader>& t);
};

}  // namespace kit
