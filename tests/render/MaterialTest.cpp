// Material properties exist only as declared, and materials are shared between their users.

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

using render::Material;
using render::Texture;

namespace {

// A setter returns true only when the name was declared with that setter's kind, and a refused set
// leaves the material as it was. The getters don't report a mismatch: a wrong or missing name
// reads as null or zero, so hasProperty is what tells "unset" from "undeclared".
TEST(Material, OnlyDeclaredPropertiesOfTheRightKindTakeValues) {
  Material mirror("mirror");
  mirror.declareTexture("_ReflectionTex");
  mirror.declareColor("_GlossColor", {0, 0, 0, 1});
  mirror.declareFloat("_Shininess", 0.5f);
  auto texture = std::make_shared<Texture>("__MirrorReflection-12", 256, 256);

  EXPECT_TRUE(mirror.hasProperty("_ReflectionTex"));
  EXPECT_FALSE(mirror.hasProperty("_PictureTex"));
  EXPECT_EQ(mirror.texture("_ReflectionTex"), nullptr) << "declared but unset";

  EXPECT_TRUE(mirror.setTexture("_ReflectionTex", texture));
  EXPECT_FALSE(mirror.setTexture("_PictureTex", texture)) << "not declared";
  EXPECT_FALSE(mirror.setTexture("_Shininess", texture)) << "a float, not a texture";
  EXPECT_FALSE(mirror.setFloat("_ReflectionTex", 1.0f)) << "a texture, not a float";
  EXPECT_TRUE(mirror.setFloat("_Shininess", 0.75f));
  EXPECT_TRUE(mirror.setColor("_GlossColor", {1, 0, 0, 1}));

  // Read back after the refused setFloat on the same name, so this also shows that the refusal
  // left the texture in place.
  EXPECT_EQ(mirror.texture("_ReflectionTex"), texture);
  EXPECT_EQ(mirror.texture("_PictureTex"), nullptr);
  EXPECT_FALSE(mirror.hasProperty("_PictureTex")) << "a refused set declares nothing";
  EXPECT_FLOAT_EQ(mirror.floatValue("_Shininess"), 0.75f);
  EXPECT_FLOAT_EQ(mirror.floatValue("_ReflectionTex"), 0.0f);
  EXPECT_EQ(mirror.color("_GlossColor"), glm::vec4(1, 0, 0, 1));
  // The fallback colour is zero in all four channels, alpha included, unlike the opaque black
  // declared for _GlossColor.
  EXPECT_EQ(mirror.color("_Missing"), glm::vec4(0.0f));
}

// Copying a template copies its list of shared pointers, not the materials behind them, so a
// change made through one copy reaches every holder.
TEST(Renderer, CopiesShareTheirMaterials) {
  engine::World world;
  auto paint = std::make_shared<Material>("paint");
  auto& truck = world.createTemplate("truck");
  truck.add<render::Renderer>().materials = {paint, std::make_shared<Material>("glass")};

  auto& copy = world.copyOf(truck);
  auto* renderer = copy.component<render::Renderer>();
  ASSERT_NE(renderer, nullptr);
  // Comparing addresses proves that the copy holds the very same object; an equal but separate
  // material would fail here.
  ASSERT_EQ(renderer->material(), paint.get());
  renderer->material()->setColor({0, 1, 0, 1});
  EXPECT_EQ(paint->color(), glm::vec4(0, 1, 0, 1)) << "one material, painted once, shows on every user";
  EXPECT_EQ(renderer->materials.size(), 2u);

  // With an empty list material() gives null, and setMaterial has to make the first entry itself
  // rather than assign to one that is there.
  renderer->materials.clear();
  EXPECT_EQ(renderer->material(), nullptr);
  renderer->setMaterial(paint);
  EXPECT_EQ(renderer->material(), paint.get());
}

}  // namespace
