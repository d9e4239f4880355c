#pragma once
// A model the window draws a renderer with instead of its stand-in shape: a few parts, each a list of
// triangles in one colour. A part either keeps its own colour or takes the colour of one of the
// renderer's materials (a truck's paint goes on its body parts, never on its tyres or windows).
// Models are made to fit the unit box round the origin, as the shapes are, so a renderer's size
// scales them to the same place its shape would take.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Renderer.h"

namespace app {

struct ModelVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

struct ModelPart {
  std::string name;
  glm::vec4 colour{1.0f};
  int material = -1;                  // the renderer's material slot whose colour it takes; -1: none
  std::vector<ModelVertex> vertices;  // three per triangle, counter-clockwise seen from outside
};

struct Model {
  std::vector<ModelPart> parts;

  // The part's colour on `renderer`: its material slot's colour where the renderer has that
  // material, the part's own otherwise.
  static glm::vec4 colourOn(const ModelPart& part, const render::Renderer& renderer) {
    const auto slot = static_cast<std::size_t>(part.material);
    if (part.material >= 0 && slot < renderer.materials.size() && renderer.materials[slot])
      return renderer.materials[slot]->color();
    return part.colour;
  }
};

}  // namespace app
