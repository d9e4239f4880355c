/*
 * Adds three print subjects to the console, for a camera, a renderer's material and the sky, and
 * sets the filter that keeps hidden objects out of listings. Each subject checks its arguments,
 * finds the object or system it needs and prints one line. The line comes from the helpers above
 * the registration: cameraLine and materialLine build the text and both hand textures to
 * textureLine, so a texture reads the same wherever it appears. The helpers only read what they
 * are given.
 */
#include "platform/render/RenderCommands.h"

#include <string>

#include <fmt/format.h>

#include "platform/console/Console.h"
#include "platform/console/ConsoleArgs.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Persistence.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace render {

namespace {

using console::format::colour;
using console::format::number;
using console::format::pathOf;

const char* clearModeName(ClearMode mode) {
  switch (mode) {
    case ClearMode::sky:
      return "sky";
    case ClearMode::solidColor:
      return "solidColor";
    case ClearMode::depth:
      return "depth";
    case ClearMode::nothing:
      return "nothing";
  }
  // Reached only by a value outside the enumeration; the switch has no default, so a compiler can
  // warn when a new mode is missing here.
  return "?";
}

// Writes the matrix row by row, as it is read on paper. glm indexes columns first, so m[3][0] is
// the last number of the first row, which is the x translation in a view matrix.
std::string matrix(const glm::mat4& m) {
  std::string rows;
  for (int row = 0; row < 4; ++row) {
    if (row > 0) rows += "; ";
    rows += fmt::format("{} {} {} {}", number(m[0][row]), number(m[1][row]), number(m[2][row]),
                        number(m[3][row]));
  }
  return "(" + rows + ")";
}

// "\"<name>\" <width>x<height>", with a render texture's depth, shape and persistence.
std::string textureLine(const Texture* texture) {
  // A texture property may be declared without a texture, so null is an ordinary case here.
  if (!texture) return "none";
  std::string line = fmt::format("\"{}\" {}x{}", texture->name(), texture->width(), texture->height());
  // Depth, shape and persistence exist only on render textures, so a plain texture's line ends
  // after its size.
  if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
    Persistence persistence = target->persistence();
    line += fmt::format(" depth {} powerOfTwo {} hidden {} notSaved {}{}", target->depthBits(),
                        target->isPowerOfTwo(), persistence.hidden, persistence.notSaved,
                        target->isDestroyed() ? " destroyed" : "");
  }
  return line;
}

// The camera's settings, what it renders into and its matrices.
std::string cameraLine(const Camera& camera) {
  return fmt::format(
      "id {} enabled {} depth {} clear {} cull 0x{:08x} fov {} near {} far {} aspect {} orthographic {} size "
      "{} "
      "target {} view {} projection {}",
      camera.id(), camera.enabled(), number(camera.depth), clearModeName(camera.clearMode),
      camera.drawnLayers.bits, number(camera.fieldOfView), number(camera.nearDistance),
      number(camera.farDistance), number(camera.aspect), camera.orthographic, number(camera.orthoHalfHeight),
      camera.renderTarget ? textureLine(camera.renderTarget.get()) : std::string("screen"),
      matrix(camera.viewMatrix()), matrix(camera.projectionMatrix()));
}

// "\"<name>\" color (...) <property>=<value> ..." for a material, "none" without one.
std::string materialLine(const Material* material) {
  if (!material) return "none";
  std::string line = fmt::format("\"{}\" color {}", material->name(), colour(material->color()));
  // The names come from the material itself and each getter is chosen by the property's kind, so
  // the values printed are the stored ones and not the defaults for undeclared names.
  for (const std::string& name : material->propertyNames()) {
    switch (material->propertyKind(name)) {
      case Material::PropertyKind::texture:
        line += fmt::format(" {}={}", name, textureLine(material->texture(name).get()));
        break;
      case Material::PropertyKind::color:
        line += fmt::format(" {}={}", name, colour(material->color(name)));
        break;
      case Material::PropertyKind::number:
        line += fmt::format(" {}={}", name, number(material->floatValue(name)));
        break;
      case Material::PropertyKind::none:
        break;
    }
  }
  return line;
}

}  // namespace

void addRenderCommands(console::Console& console) {
  console.addPrintSubject(
      "camera <path>", "a camera",
      [](console::Console& c, const console::ConsoleArgs& args) {
        // The count includes the subject word itself: "camera" is argument 0 and the path is
        // argument 1.
        args.atMost(2);
        Camera& camera = c.control<Camera>(args, 1, "camera");
        c.print(fmt::format("camera {}: {}", pathOf(camera.object()), cameraLine(camera)));
      },
      "url");
  console.addPrintSubject(
      "material <path> [index]", "a renderer's material",
      [](console::Console& c, const console::ConsoleArgs& args) {
        args.atMost(3);
        Renderer& renderer = c.control<Renderer>(args, 1, "renderer");
        // Without an index the first material is shown. The limit of 1000 only bounds the number
        // typed; the renderer's own count is checked next.
        int index = args.has(2) ? args.integerIn(2, "the material's index", 0, 1000) : 0;
        // A renderer with no materials fails here even for index 0, so the element access below
        // stays within the vector.
        if (index >= static_cast<int>(renderer.materials.size())) {
          throw console::ConsoleError(
              fmt::format("'{}' has {} materials", pathOf(renderer.object()), renderer.materials.size()));
        }
        c.print(fmt::format("material {} [{}]: {}", pathOf(renderer.object()), index,
                            materialLine(renderer.materials[static_cast<std::size_t>(index)].get())));
      },
      "url");
  console.addPrintSubject(
      "sky", "the scene's sky",
      [](console::Console& c, const console::ConsoleArgs& args) {
        args.atMost(1);
        // The world may have no RenderSystem, so it is looked up with the form that can give null,
        // and the command ends in an error message.
        const RenderSystem* rendering = c.world().tryOf<RenderSystem>();
        if (!rendering) throw console::ConsoleError("this run draws nothing, so it has no sky");
        // With no sky material set, materialLine gets null and the output is "sky: none".
        c.print(fmt::format("sky: {}", materialLine(rendering->settings().skyMaterial().get())));
      },
      "url");
  // What the game makes for itself at run time (a mirror's cameras) stays out of plain listings.
  console.setListingFilter([](const engine::SceneObject& object) { return persistenceOf(object).hidden; });
}

}  // namespace render
