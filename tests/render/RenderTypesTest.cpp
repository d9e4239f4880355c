// Scene files name materials and layer masks through the kinds the render library registers.

#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTypes.h"

namespace {

using nlohmann::json;

// Reads values outside any scene: no references, no other resources.
class PlainContext final : public engine::LoadContext {
 public:
  using engine::LoadContext::LoadContext;
  bool checking() const override { return false; }
  // Reports success with a null target, so a reference met here reads as pointing at nothing
  // instead of failing the load.
  bool resolve(const json&, const engine::ReferenceQuery&, engine::Referable*& target) override {
    target = nullptr;
    return true;
  }
  bool resource(std::string_view, const json&, std::shared_ptr<void>&) override { return false; }
};

// Both helpers go through the registry, by section name or by value type, so the tests cover the
// registration as well as the decoding. Each call builds its own context, so a failure in one case
// can't leak into the next.
class RenderTypes : public ::testing::Test {
 protected:
  RenderTypes() {
    render::registerRenderTypes(registry);
    render::registerRenderTypes(registry);  // a second call changes nothing
  }

  // Sections hand back shared_ptr<void>, and the cast to Material is unchecked: it holds only
  // because the "materials" section makes that type. `error` receives just "failed" or "", taken
  // from the context and not from the return value.
  bool material(const json& entry, std::shared_ptr<render::Material>& out, std::string* error = nullptr) {
    PlainContext context(registry);
    std::shared_ptr<void> made;
    bool ok = registry.section("materials")->make("Mirror", entry, made, context);
    out = std::static_pointer_cast<render::Material>(made);
    if (error) *error = context.failed() ? "failed" : "";
    return ok;
  }

  bool mask(const json& value, render::LayerMask& out) {
    PlainContext context(registry);
    return registry.findKind<render::LayerMask>()->decode(value, out, context);
  }

  engine::ComponentRegistry registry;
};

// The alpha byte 0x80 is 128, hence 128/255, about 0.502. A colour of three numbers gets alpha 1,
// and an entry that names no surface is plain.
TEST_F(RenderTypes, MaterialsDeclareTheirPropertiesAndMainColour) {
  std::shared_ptr<render::Material> made;
  ASSERT_TRUE(material(json::parse(R"({"color": "#ff000080", "textures": ["_ReflectionTex"],
                                       "colors": {"_GlossColor": [0, 1, 0]}, "floats": {"_Shininess": 0.25}})"),
                       made));
  EXPECT_EQ(made->name(), "Mirror");
  EXPECT_NEAR(made->color().a, 128.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(made->hasProperty("_ReflectionTex"));
  EXPECT_EQ(made->color("_GlossColor"), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(made->floatValue("_Shininess"), 0.25f);
  EXPECT_EQ(made->surface(), render::Surface::plain);
}

TEST_F(RenderTypes, MaterialsNameWhatTheirSurfaceIsMadeOf) {
  const std::pair<const char*, render::Surface> cases[] = {
      {"plain", render::Surface::plain},       {"asphalt", render::Surface::asphalt},
      {"road", render::Surface::road},         {"grass", render::Surface::grass},
      {"concrete", render::Surface::concrete}, {"glow", render::Surface::glow},
  };
  for (auto [name, surface] : cases) {
    std::shared_ptr<render::Material> made;
    ASSERT_TRUE(material(json{{"surface", name}}, made)) << name;
    EXPECT_EQ(made->surface(), surface) << name;
  }
}

// In order: an entry that isn't an object, an unknown key, a string in place of a list, a list
// item that isn't a string, text for a float, an unknown surface name and a surface given as a
// number. Each must return false, leave no material and mark the context as failed.
TEST_F(RenderTypes, BadMaterialsFailWithoutMakingOne) {
  for (const char* text :
       {R"([1])", R"({"colour": "#fff"})", R"({"textures": "_PictureTex"})", R"({"textures": [3]})",
        R"({"floats": {"_Glow": "bright"}})", R"({"surface": "lava"})", R"({"surface": 2})"}) {
    std::shared_ptr<render::Material> made;
    std::string error;
    EXPECT_FALSE(material(json::parse(text), made, &error)) << text;
    EXPECT_EQ(made, nullptr) << text;
    EXPECT_EQ(error, "failed") << text;
  }
}

// A number is taken as the mask's bits and must fit 32 of them, so 4294967295 passes and
// 4294967296 does not. A list holds layer indices from 0 to 31: [0, 4, 31] gives 0x1 + 0x10 +
// 0x80000000 = 0x80000011.
TEST_F(RenderTypes, LayerMasksAreBitsOrLayerLists) {
  struct Case {
    const char* text;
    bool ok;
    std::uint32_t bits;
  } cases[] = {{"4294967295", true, 0xFFFFFFFFu},
               {"[0, 4, 31]", true, 0x80000011u},
               {"[]", true, 0u},
               {"-1", false, 0u},
               {"4294967296", false, 0u},
               {"[32]", false, 0u},
               {"\"all\"", false, 0u},
               {"[1.5]", false, 0u}};
  for (const Case& c : cases) {
    // Starts from a value that no accepted case expects, so a decoder that returned true without
    // writing would be caught, notably for "[]", which must store 0.
    render::LayerMask decoded{7};
    EXPECT_EQ(mask(json::parse(c.text), decoded), c.ok) << c.text;
    // After a refusal only the return value is checked; what the mask then holds is left open.
    if (c.ok) {
      EXPECT_EQ(decoded.bits, c.bits) << c.text;
    }
  }
}

TEST_F(RenderTypes, CamerasAreDescribedByName) {
  const engine::ComponentInfo* camera = registry.find("Camera");
  // Stops the test here on null, since the field lookups below go through this pointer.
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->field("drawnLayers"), nullptr);
  EXPECT_NE(camera->field("clearMode"), nullptr);
  for (const char* name : {"Renderer", "Sky", "FlareLayer", "ObjectPersistence"}) {
    EXPECT_NE(registry.find(name), nullptr) << name;
  }
}

}  // namespace
