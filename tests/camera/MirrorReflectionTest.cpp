// The mirror's objects and its update: what it makes, names, shares, remakes and leaves alone.

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "MirrorFixture.h"
#include "platform/render/FlareLayer.h"
#include "platform/render/Persistence.h"
#include "platform/render/Sky.h"

namespace mirror_test {
namespace {

TEST_F(MirrorTest, MakesOneTextureAndOneHiddenDisabledCameraNamedByInstanceNumbers) {
  render::Camera& eye = viewer("eye", {0, 2, -5});
  MirrorReflection& glass = mirror("glass");
  world.step(0.02f);

  const auto& texture = glass.reflectionTexture();
  ASSERT_NE(texture, nullptr);
  // Instance numbers are negative, so the names contain a minus sign, which the pattern below
  // relies on.
  ASSERT_LT(glass.id(), 0);
  ASSERT_LT(eye.id(), 0);
  EXPECT_EQ(texture->name(), "__MirrorReflection" + std::to_string(glass.id()));
  EXPECT_EQ(texture->width(), 256);
  EXPECT_EQ(texture->height(), 256);
  EXPECT_EQ(texture->depthBits(), 16);
  EXPECT_TRUE(texture->isPowerOfTwo());
  // The two persistences differ on purpose in this check: the texture is unsaved but not hidden,
  // while the camera's object is both.
  EXPECT_EQ(texture->persistence(), (render::Persistence{.hidden = false, .notSaved = true}));

  render::Camera* reflection = glass.reflectionCameraFor(eye);
  ASSERT_NE(reflection, nullptr);
  engine::SceneObject& object = reflection->object();
  EXPECT_EQ(object.name(),
            "Mirror Refl Camera id" + std::to_string(glass.id()) + " for " + std::to_string(eye.id()));
  EXPECT_TRUE(std::regex_match(object.name(), std::regex("Mirror Refl Camera id-[0-9]+ for -[0-9]+")))
      << object.name();
  // Disabled, so it does not take part in the ordinary drawing; the mirror makes it render. A
  // count of 1 after one step confirms that it drew once, not a second time by itself.
  EXPECT_FALSE(reflection->enabled());
  EXPECT_NE(object.component<render::Sky>(), nullptr);
  EXPECT_NE(object.component<render::FlareLayer>(), nullptr);
  EXPECT_EQ(render::persistenceOf(object), (render::Persistence{.hidden = true, .notSaved = true}));
  EXPECT_EQ(reflection->renderTarget, texture);
  EXPECT_EQ(reflection->renderCount(), 1);
  EXPECT_EQ(glass.component<render::Renderer>()->material()->texture("_ReflectionTex"), texture);

  // A second step must reuse both objects: the texture and camera stay the same and just the
  // render count goes up.
  world.step(0.02f);
  EXPECT_EQ(glass.reflectionTexture(), texture) << "kept from frame to frame";
  EXPECT_EQ(glass.reflectionCameraFor(eye), reflection);
  EXPECT_EQ(reflection->renderCount(), 2);
}

// Each case breaks the renderer in one way. The callback is called by hand first, since the world
// might not call it for something it does not draw; the step then covers the normal path.
TEST_F(MirrorTest, RendersNothingAndMakesNothingWithoutAWorkingRenderer) {
  struct Case {
    const char* what;
    std::function<void(render::Renderer&)> spoil;
  } cases[] = {
      {"renderer disabled", [](render::Renderer& r) { r.setEnabled(false); }},
      {"no material", [](render::Renderer& r) { r.materials.clear(); }},
      {"first material empty",
       [](render::Renderer& r) {
         // The second material could take a reflection, but an empty first one is enough to stop
         // the update.
         r.materials = {nullptr, surface("second")};
       }},
      {"renderer destroyed", [](render::Renderer& r) { r.world().destroyNow(r); }},
  };
  render::Camera& eye = viewer("eye", {0, 2, -5});
  for (const Case& c : cases) {
    MirrorReflection& glass = mirror(c.what);
    c.spoil(*glass.component<render::Renderer>());
    world.setCurrentCamera(&eye);  // as if the eye were about to draw it anyway
    glass.beforeDrawn();
    world.step(0.02f);
    EXPECT_EQ(glass.reflectionTexture(), nullptr) << c.what;
    EXPECT_EQ(glass.reflectionCameraCount(), 0) << c.what;
    for (const auto& object : world.objects()) {
      // Searching back from position 0 can match only at the start of the name, so this looks for
      // the prefix and not for the text anywhere.
      EXPECT_EQ(object->name().rfind("Mirror Refl Camera", 0), std::string::npos) << c.what;
    }
    // Removed so that the next case's step runs with its own mirror alone.
    world.destroyNow(glass.object());
  }
}

TEST_F(MirrorTest, DoesNothingWithoutACurrentCamera) {
  MirrorReflection& glass = mirror("glass");
  // The reflection is worked out from the camera that is drawing; with none set, the callback must
  // return before it makes anything.
  world.setCurrentCamera(nullptr);
  glass.beforeDrawn();
  EXPECT_EQ(glass.reflectionTexture(), nullptr);
  EXPECT_EQ(glass.reflectionCameraCount(), 0);
}

TEST_F(MirrorTest, ANewTextureSizeReplacesTheTextureUnderTheSameName) {
  viewer("eye", {0, 2, -5});
  MirrorReflection& glass = mirror("glass");
  world.step(0.02f);
  // A shared copy, not a reference, so the old texture can still be asked whether it was destroyed
  // after the mirror has let go of it.
  std::shared_ptr<render::RenderTexture> old = glass.reflectionTexture();

  glass.m_TextureSize = 512;
  world.step(0.02f);
  const auto& replaced = glass.reflectionTexture();
  ASSERT_NE(replaced, old);
  EXPECT_TRUE(old->isDestroyed());
  EXPECT_FALSE(replaced->isDestroyed());
  EXPECT_EQ(replaced->width(), 512);
  // The name comes from the mirror's instance number, which does not change with the size.
  EXPECT_EQ(replaced->name(), old->name());
  // The material must be given the new texture too, or it would go on pointing at the destroyed
  // one.
  EXPECT_EQ(glass.component<render::Renderer>()->material()->texture("_ReflectionTex"), replaced);
}

// One texture is enough for several viewers because the reflection is rendered just before the
// viewer in question draws the glass. The cameras are kept apart per viewer.
TEST_F(MirrorTest, TwoViewingCamerasGetTwoReflectionCamerasSharingOneTexture) {
  render::Camera& left = viewer("left", {-3, 2, -5});
  render::Camera& right = viewer("right", {3, 2, -5});
  MirrorReflection& glass = mirror("glass");
  world.step(0.02f);
  ASSERT_EQ(glass.reflectionCameraCount(), 2);
  render::Camera* forLeft = glass.reflectionCameraFor(left);
  render::Camera* forRight = glass.reflectionCameraFor(right);
  ASSERT_NE(forLeft, nullptr);
  ASSERT_NE(forRight, nullptr);
  EXPECT_NE(forLeft, forRight);
  EXPECT_EQ(forLeft->renderTarget, glass.reflectionTexture());
  EXPECT_EQ(forRight->renderTarget, glass.reflectionTexture());
  EXPECT_NE(forLeft->object().name(), forRight->object().name());
}

TEST_F(MirrorTest, OnlyMaterialsWithTheReflectionTexturePropertyGetTheTexture) {
  viewer("eye", {0, 2, -5});
  auto first = surface("first");
  auto plain = std::make_shared<render::Material>("plain");
  plain->declareTexture("_PictureTex");
  // It has a property of the right name but of the wrong kind, so a check by name alone would not
  // do.
  auto colourNamedLikeIt = std::make_shared<render::Material>("colour");
  colourNamedLikeIt->declareColor("_ReflectionTex", {1, 0, 0, 1});
  auto last = surface("last");
  // A suitable material stands at each end, so the update must pass over the two in the middle and
  // carry on, not stop at the first one it skips.
  MirrorReflection& glass = mirror("glass", {}, {0, 1, 0}, {first, plain, colourNamedLikeIt, last});
  world.step(0.02f);
  EXPECT_EQ(first->texture("_ReflectionTex"), glass.reflectionTexture());
  EXPECT_EQ(last->texture("_ReflectionTex"), glass.reflectionTexture());
  EXPECT_EQ(plain->texture("_PictureTex"), nullptr);
  EXPECT_FALSE(plain->hasProperty("_ReflectionTex"));
  EXPECT_EQ(colourNamedLikeIt->color("_ReflectionTex"), glm::vec4(1, 0, 0, 1));
}

// The mask set on the mirror; what doubles as the test's name.
struct LayerCase {
  const char* what;
  render::LayerMask reflectLayers;
};

class ReflectedLayers : public MirrorTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ReflectedLayers, LayerFourIsNeverReflected) {
  render::Camera& eye = viewer("eye", {0, 2, -5});
  MirrorReflection& glass = mirror("glass");
  glass.m_ReflectLayers = GetParam().reflectLayers;
  Probe& onLayer4 = probe("on layer 4", {0, 1, 1}, 4);
  Probe& onLayer0 = probe("on layer 0", {0, 1, 2}, 0);
  world.step(0.02f);
  render::Camera& reflection = *glass.reflectionCameraFor(eye);
  // Layer 4 is bit 1 << 4 = 16, and clearing it leaves the others as set: layers 0 and 4, 0x11,
  // become 0x01, and 0x30 becomes 0x20.
  EXPECT_EQ(reflection.drawnLayers.bits, GetParam().reflectLayers.bits & ~16u);
  EXPECT_TRUE(onLayer4.by(&reflection).empty());
  EXPECT_EQ(onLayer4.by(&eye).size(), 1u) << "the viewer still draws it";
  // The ball on layer 0 follows the mask, which shows that the mask is applied and that layer 4 is
  // not missing merely because nothing was drawn.
  EXPECT_EQ(onLayer0.by(&reflection).size(), GetParam().reflectLayers.contains(0) ? 1u : 0u);
}

// gtest allows only letters, digits and underscores in these names, hence spellings such as
// "layers0and4" without spaces.
INSTANTIATE_TEST_SUITE_P(Masks, ReflectedLayers,
                         ::testing::Values(LayerCase{"everything", render::LayerMask::everything()},
                                           LayerCase{"only4", render::LayerMask::only(4)},
                                           LayerCase{"layers0and4", render::LayerMask::only(0).with(4)},
                                           LayerCase{"nothing", render::LayerMask::nothing()},
                                           LayerCase{"layers4and5", render::LayerMask{0x30u}}),
                         [](const auto& info) { return std::string(info.param.what); });

// Without a guard, each mirror would start a reflection within the other's and so on without end.
// While one mirror renders, the other is still drawn, but skips its update.
TEST_F(MirrorTest, TwoFacingMirrorsDoNotUpdateInsideEachOthersReflection) {
  render::Camera& eye = viewer("eye", {0, 2, -5}, {0, 2, 0});
  MirrorReflection& floor = mirror("floor", {0, 0, 0}, {0, 1, 0});
  MirrorReflection& ceiling = mirror("ceiling", {0, 4, 0}, {0, -1, 0});
  // On the ceiling's own object, so it is called whenever the ceiling is about to be drawn and
  // reads the ceiling's material.
  Probe& ceilingSeen = ceiling.object().add<Probe>();
  world.step(0.02f);

  // Each mirror made a camera for the viewer only: while the floor rendered its reflection, the
  // ceiling was drawn in it without updating, and the other way round.
  EXPECT_EQ(floor.reflectionCameraCount(), 1);
  EXPECT_EQ(ceiling.reflectionCameraCount(), 1);
  render::Camera* floorReflection = floor.reflectionCameraFor(eye);
  ASSERT_NE(floorReflection, nullptr);
  // A camera made for the floor's reflection would mean that the ceiling had updated inside it.
  EXPECT_EQ(ceiling.reflectionCameraFor(*floorReflection), nullptr);
  EXPECT_FALSE(MirrorReflection::insideRendering());

  std::vector<Sighting> inFloor = ceilingSeen.by(floorReflection);
  ASSERT_EQ(inFloor.size(), 1u);
  EXPECT_TRUE(inFloor[0].insideReflection);
  EXPECT_EQ(inFloor[0].reflectionTexture, nullptr) << "the ceiling had not rendered yet";

  // In the second step the ceiling already has a texture from the first, so the floor's reflection
  // shows the ceiling with that earlier image and not with a fresh one.
  ceilingSeen.seen.clear();
  std::shared_ptr<render::Texture> ceilingTexture = ceiling.reflectionTexture();
  world.step(0.02f);
  inFloor = ceilingSeen.by(floorReflection);
  ASSERT_EQ(inFloor.size(), 1u);
  EXPECT_EQ(inFloor[0].reflectionTexture, ceilingTexture) << "whatever its texture last held";
  EXPECT_EQ(ceiling.reflectionCameraCount(), 1);
}

TEST_F(MirrorTest, DisablingDestroysEverythingAndEnablingRemakesIt) {
  render::Camera& left = viewer("left", {-3, 2, -5});
  render::Camera& right = viewer("right", {3, 2, -5});
  MirrorReflection& glass = mirror("glass");
  world.step(0.02f);
  std::shared_ptr<render::RenderTexture> texture = glass.reflectionTexture();
  // Handles turn empty when their object is destroyed, which a plain pointer could not show.
  engine::Handle<engine::SceneObject> leftObject(glass.reflectionCameraFor(left)->object());
  engine::Handle<engine::SceneObject> rightObject(glass.reflectionCameraFor(right)->object());
  // Saved now, because the handle will be empty by the time the new camera is compared.
  int oldLeftId = leftObject->id();

  // The clean-up happens inside this call: the checks below run before any further step.
  glass.setEnabled(false);
  EXPECT_EQ(glass.reflectionTexture(), nullptr);
  EXPECT_TRUE(texture->isDestroyed());
  EXPECT_FALSE(leftObject) << "destroyed at once";
  EXPECT_FALSE(rightObject);
  EXPECT_EQ(glass.reflectionCameraCount(), 0);
  world.step(0.02f);
  EXPECT_EQ(glass.reflectionTexture(), nullptr) << "a disabled mirror makes nothing";

  glass.setEnabled(true);
  world.step(0.02f);
  ASSERT_NE(glass.reflectionTexture(), nullptr);
  EXPECT_NE(glass.reflectionTexture(), texture);
  // The mirror keeps its instance number, so the texture's name returns although the texture is
  // new. The cameras' objects are new ones with other numbers.
  EXPECT_EQ(glass.reflectionTexture()->name(), texture->name());
  EXPECT_EQ(glass.reflectionCameraCount(), 2);
  EXPECT_NE(glass.reflectionCameraFor(left)->object().id(), oldLeftId);
}

TEST_F(MirrorTest, DestroyingTheMirrorTakesItsCamerasAlong) {
  render::Camera& eye = viewer("eye", {0, 2, -5});
  MirrorReflection& glass = mirror("glass");
  world.step(0.02f);
  // The reflection camera sits on an object of its own, separate from the glass, so the handle
  // shows whether the mirror's clean-up reached it.
  engine::Handle<engine::SceneObject> cameraObject(glass.reflectionCameraFor(eye)->object());
  world.destroy(glass.object());
  world.step(0.02f);
  EXPECT_FALSE(cameraObject);
}

TEST_F(MirrorTest, AReflectionCameraDestroyedByOthersIsMadeAgain) {
  render::Camera& eye = viewer("eye", {0, 2, -5});
  MirrorReflection& glass = mirror("glass");
  world.step(0.02f);
  render::Camera* first = glass.reflectionCameraFor(eye);
  engine::Handle<engine::SceneObject> firstObject(first->object());
  // Leaves an object without its camera. From here on first points to a destroyed component and
  // must not be used; the handle to the object stays usable.
  world.destroyNow(*first);  // the camera alone, not its object
  world.step(0.02f);
  render::Camera* second = glass.reflectionCameraFor(eye);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(firstObject) << "the left-over object goes too";
  // A count of 1 shows that this is a new camera; the old one had already rendered in the first
  // step.
  EXPECT_EQ(second->renderCount(), 1);
}

// The viewer's settings are copied again at each update, so changes made between steps must reach
// the existing reflection camera.
TEST_F(MirrorTest, ReflectionCamerasTakeTheViewersModes) {
  render::Camera& eye = viewer("eye", {0, 2, -5});
  eye.backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
  eye.nearDistance = 0.5f;
  eye.farDistance = 300.0f;
  eye.fieldOfView = 45.0f;
  eye.aspect = 2.0f;
  eye.orthographic = true;
  eye.orthoHalfHeight = 7.0f;
  auto sky = std::make_shared<render::Material>("sky");
  eye.object().add<render::Sky>().material = sky;
  MirrorReflection& glass = mirror("glass");
  world.step(0.02f);

  render::Camera& reflection = *glass.reflectionCameraFor(eye);
  EXPECT_EQ(reflection.clearMode, render::ClearMode::sky);
  EXPECT_EQ(reflection.backgroundColor, eye.backgroundColor);
  EXPECT_EQ(reflection.nearDistance, 0.5f);
  EXPECT_EQ(reflection.farDistance, 300.0f);
  EXPECT_EQ(reflection.fieldOfView, 45.0f);
  EXPECT_EQ(reflection.aspect, 2.0f);
  EXPECT_TRUE(reflection.orthographic);
  EXPECT_EQ(reflection.orthoHalfHeight, 7.0f);
  // The pointer stays good over the steps below because the mirror keeps the same reflection
  // camera.
  auto* reflectionSky = reflection.component<render::Sky>();
  EXPECT_TRUE(reflectionSky->enabled());
  EXPECT_EQ(reflectionSky->material, sky);

  // The viewer still clears to a sky here but has no material for it, so the reflection's sky must
  // go off.
  eye.component<render::Sky>()->material = nullptr;
  world.step(0.02f);
  EXPECT_FALSE(reflectionSky->enabled()) << "a sky without a material is switched off";

  eye.clearMode = render::ClearMode::solidColor;
  // The step before switched this sky off. It is switched on by hand so that being left alone can
  // be told from being switched off again.
  reflectionSky->setEnabled(true);
  world.step(0.02f);
  EXPECT_EQ(reflection.clearMode, render::ClearMode::solidColor);
  EXPECT_TRUE(reflectionSky->enabled()) << "left alone when the viewer does not clear to a sky";
}

// A copy takes over the settings but not the things made at run time. If it shared the original's
// texture or cameras, destroying the copy would destroy them under the original.
TEST_F(MirrorTest, ACopyOfAMirrorMakesItsOwnTextureAndCameras) {
  render::Camera& eye = viewer("eye", {0, 2, -5});
  MirrorReflection& glass = mirror("glass");
  glass.m_TextureSize = 128;
  world.step(0.02f);
  std::shared_ptr<render::RenderTexture> texture = glass.reflectionTexture();

  engine::SceneObject& copyObject = world.copyOf(glass.object());
  auto* copy = copyObject.component<MirrorReflection>();
  EXPECT_EQ(copy->m_TextureSize, 128);
  // Checked before any step, as the copy would make its own texture once it was drawn.
  EXPECT_EQ(copy->reflectionTexture(), nullptr);
  EXPECT_EQ(copy->reflectionCameraCount(), 0);
  world.destroyNow(copyObject);
  EXPECT_FALSE(texture->isDestroyed()) << "the copy's clean-up leaves the original's texture alone";
  EXPECT_NE(glass.reflectionCameraFor(eye), nullptr);
}

}  // namespace
}  // namespace mirror_test
