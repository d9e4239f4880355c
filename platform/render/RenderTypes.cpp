/*
 * Teaches the component registry to read rendering data from scene files and to describe it in the
 * schema. registerRenderTypes is the entry: it adds the layer mask kind, the materials section,
 * two enumerations and then the components. Layer masks are handled by LayerMaskKind, materials by
 * makeMaterial, with materialSchema describing the same keys. Both readers build their result in a
 * local and hand it out only once everything has been read, so a failed entry leaves the caller's
 * value as it was. Errors go through the load context, where PlaceGuard marks the key or index
 * being read.
 */
#include "platform/render/RenderTypes.h"

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SchemaWriter.h"
#include "platform/render/Camera.h"
#include "platform/render/FlareLayer.h"
#include "platform/render/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/Persistence.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"

namespace render {

namespace {

using nlohmann::json;

// Reads a mask from an integer or a list of layer numbers, and writes it back as an integer in
// either case.
class LayerMaskKind final : public engine::ValueKind<LayerMask> {
 public:
  std::string name() const override { return "layer mask"; }
  bool decode(const json& value, LayerMask& out, engine::LoadContext& context) const override {
    if (value.is_number_integer()) {
      // The JSON library stores signed and unsigned integers apart, so each is tested in its own
      // type. Read as signed, a huge unsigned number could turn negative; read as unsigned, -1
      // would become a huge number. 4294967295 passes as every layer, 4294967296 fails.
      if (value.is_number_unsigned() ? value.get<unsigned long long>() > 0xFFFFFFFFull
                                     : value.get<long long>() < 0 || value.get<long long>() > 0xFFFFFFFFll) {
        return context.fail("a layer mask is an integer from 0 to 4294967295");
      }
      out = LayerMask{static_cast<std::uint32_t>(value.get<unsigned long long>())};
      return true;
    }
    if (!value.is_array()) {
      return context.fail("expected a layer mask (an integer or a list of layer numbers), got " +
                          engine::describeJson(value));
    }
    // Starts empty and gains one bit per entry: [0, 1, 5] gives 1 + 2 + 32 = 35. An empty list is
    // valid and means no layers; a repeated number changes nothing.
    LayerMask mask = LayerMask::nothing();
    for (std::size_t i = 0; i < value.size(); ++i) {
      engine::PlaceGuard place(context, i);
      const json& layer = value[i];
      // The range test is needed because with() ignores a layer outside 0 to 31, so a mistyped
      // number would otherwise vanish without an error.
      if (!layer.is_number_integer() || layer.get<long long>() < 0 || layer.get<long long>() >= layerCount) {
        return context.fail("a layer number is an integer from 0 to 31");
      }
      mask = mask.with(static_cast<int>(layer.get<long long>()));
    }
    out = mask;
    return true;
  }
  void encode(const LayerMask& value, json& out) const override { out = value.bits; }
  void schema(json& out, engine::SchemaWriter&) const override {
    json bits = {{"type", "integer"}, {"minimum", 0}, {"maximum", 0xFFFFFFFFu}};
    json layers = {{"type", "array"},
                   {"items", {{"type", "integer"}, {"minimum", 0}, {"maximum", layerCount - 1}}}};
    // Either form is accepted, matching the two branches of decode.
    out = {{"anyOf", json::array({std::move(bits), std::move(layers)})}};
  }
};

std::string joinedSurfaceNames() {
  std::string joined;
  for (const std::string& name : Material::surfaceNames()) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

bool makeMaterial(engine::ComponentRegistry& registry, std::string_view name, const json& entry,
                  std::shared_ptr<Material>& out, engine::LoadContext& context) {
  if (!entry.is_object()) return context.fail("expected a material {\"color\": ..., \"textures\": [...]}");
  const engine::ValueKind<glm::vec4>& colour = registry.kindFor<glm::vec4>();
  const engine::ValueKind<float>& number = registry.kindFor<float>();
  auto material = std::make_shared<Material>(std::string(name));
  // The JSON object gives its keys in alphabetical order, not file order, so "colors" comes before
  // "floats" and "textures". Since declaring again replaces, a name listed under both "colors" and
  // "textures" ends up as a texture.
  for (const auto& [key, value] : entry.items()) {
    engine::PlaceGuard place(context, key);
    if (key == "color") {
      glm::vec4 main{1.0f};
      if (!colour.decode(value, main, context)) return false;
      material->setColor(main);
    } else if (key == "surface") {
      const auto& names = Material::surfaceNames();
      // A value that is not a string is treated as a name not found, so both mistakes give the
      // same message with the list of valid names.
      auto found =
          value.is_string() ? std::find(names.begin(), names.end(), value.get<std::string>()) : names.end();
      if (found == names.end()) return context.fail("a surface is one of " + joinedSurfaceNames());
      // The position in the list is the enumeration's value, which holds only while surfaceNames
      // and Surface keep the same order.
      material->setSurface(static_cast<Surface>(found - names.begin()));
    } else if (key == "signal") {
      if (!value.is_boolean()) return context.fail("\"signal\" is true or false");
      material->setSignal(value.get<bool>());
    } else if (key == "textures") {
      if (!value.is_array()) return context.fail("expected a list of texture property names");
      for (std::size_t i = 0; i < value.size(); ++i) {
        engine::PlaceGuard element(context, i);
        if (!value[i].is_string()) return context.fail("a texture property name is a string");
        // Only the name is declared; the texture stays null until setTexture supplies one.
        material->declareTexture(value[i].get<std::string>());
      }
    } else if (key == "colors" || key == "floats") {
      // Both keys hold an object from property name to value and share one loop; the key decides
      // which kind decodes the members.
      const bool colours = key == "colors";
      bool ok = engine::forEachMember(value, context, [&](const std::string& property, const json& member) {
        engine::PlaceGuard inner(context, property);
        if (colours) {
          glm::vec4 c{0.0f};
          if (!colour.decode(member, c, context)) return false;
          material->declareColor(property, c);
        } else {
          float f = 0.0f;
          if (!number.decode(member, f, context)) return false;
          material->declareFloat(property, f);
        }
        return true;
      });
      if (!ok) return false;
    } else {
      // Unknown keys are errors, so a misspelt "color" is reported and does not quietly leave the
      // material white.
      return context.fail("unknown key '" + key +
                          "' (a material has color, surface, signal, textures, colors, floats)");
    }
  }
  out = std::move(material);
  return true;
}

// What makeMaterial reads.
void materialSchema(engine::ComponentRegistry& registry, json& out, engine::SchemaWriter& writer) {
  const engine::FieldKind& colour = registry.kindFor<glm::vec4>();
  json& properties = engine::structSchema(out);
  // The keys here mirror those makeMaterial accepts; a key added there needs an entry here too, or
  // the schema will not describe it.
  writer.value(properties["color"], colour);
  properties["surface"] = {{"enum", Material::surfaceNames()}};
  properties["signal"] = {{"type", "boolean"}};
  properties["textures"] = {{"type", "array"}, {"items", {{"type", "string"}}}};
  properties["colors"] = {{"type", "object"}};
  // Property names are free, so the schema constrains only the values: each member must be a
  // colour here, and a number under "floats".
  writer.value(properties["colors"]["additionalProperties"], colour);
  properties["floats"] = {{"type", "object"}};
  writer.value(properties["floats"]["additionalProperties"], registry.kindFor<float>());
}

}  // namespace

void registerRenderTypes(engine::ComponentRegistry& registry) {
  // A registered Camera stands for the whole set, so a second call ends here. The kinds, the
  // section and the enumerations have their own checks because they may already be present without
  // the components.
  if (registry.find(typeid(Camera))) return;
  if (!registry.findKind<LayerMask>()) registry.addKind<LayerMask>(std::make_unique<LayerMaskKind>());
  if (!registry.section("materials")) {
    // The reading and schema callbacks hold the registry by reference and look up the colour and
    // float kinds when they run, so those kinds need not be registered yet at this point, but the
    // registry must still exist then.
    registry.addResources<Material>(
        "materials", "material",
        [&registry](std::string_view name, const json& entry, std::shared_ptr<Material>& out,
                    engine::LoadContext& context) {
          return makeMaterial(registry, name, entry, out, context);
        },
        [&registry](json& out, engine::SchemaWriter& writer) { materialSchema(registry, out, writer); },
        [](const Material& material) { return material.name(); });
  }
  if (!registry.findKind<ClearMode>()) {
    registry.addEnum<ClearMode>("ClearMode", {{"sky", ClearMode::sky},
                                              {"solidColor", ClearMode::solidColor},
                                              {"depth", ClearMode::depth},
                                              {"nothing", ClearMode::nothing}});
  }
  if (!registry.findKind<MeshShape>()) {
    registry.addEnum<MeshShape>("MeshShape", {{"box", MeshShape::box},
                                              {"cylinder", MeshShape::cylinder},
                                              {"sphere", MeshShape::sphere},
                                              {"plane", MeshShape::plane},
                                              {"mesh", MeshShape::mesh}});
  }
  registry.add<Renderer>();
  registry.add<Sky>();
  registry.add<Camera>();
  registry.add<FlareLayer>();
  registry.add<ObjectPersistence>();
}

}  // namespace render
