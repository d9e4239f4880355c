#pragma once
// Draws its object with a list of materials: the window draws the named model at `size` (metres,
// centred on the object), or, where none is named or it cannot be read, the shape at that size. A
// disabled renderer draws nothing.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/Material.h"

namespace render {

enum class MeshShape { box, cylinder, sphere, plane, mesh };

class Renderer : public engine::Component {
 public:
  // Shared materials: a copy of the renderer (of a template) uses the same ones.
  std::vector<std::shared_ptr<Material>> materials;
  MeshShape shape = MeshShape::box;
  glm::vec3 size{1.0f};
  std::string model;  // a file of the models folder, without ".json"; empty: the shape
  int layer = 0;      // 0 to 31: cameras whose culling mask leaves it out do not draw it

  // The first material, or nullptr when there is none.
  Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
  // Makes `material` the first material (adding a slot when there is none).
  void setMaterial(std::shared_ptr<Material> material);

  static void describe(engine::TypeBuilder<Renderer>& t) {
    t.name("Renderer");
    t.about(
        "Draws its object as a named model or a plain shape, with its materials, on one of the 32 layers.");
    t.field("materials", &Renderer::materials);
    t.field("shape", &Renderer::shape);
    t.field("size", &Renderer::size);
    t.field("model", &Renderer::model);
    t.field("layer", &Renderer::layer);
  }
};

}  // namespace render
