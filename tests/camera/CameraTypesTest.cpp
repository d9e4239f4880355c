// The camera components are known to scene files by their own names and fields.

#include <gtest/gtest.h>

#include "camera/CameraTypes.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/RenderTypes.h"

namespace {

// The registry already holds the render types when the camera types are added, so
// registerCameraTypes must cope with types that are there before it.
TEST(CameraTypes, RegisterWithTheirFieldsAfterTheRenderTypes) {
  engine::ComponentRegistry registry;
  render::registerRenderTypes(registry);  // as another library may have done already
  registerCameraTypes(registry);
  struct Expected {
    const char* type;
    std::vector<const char*> fields;
  } expected[] = {
      {"CameraMove",
       {"target", "distance", "cameraSpeed", "xSpeed", "ySpeed", "pinchSpeed", "yMinLimit", "yMaxLimit",
        "minDistance", "maxDistance", "canDrag", "isGarage", "newXValue", "yOffset"}},
      {"DragCamera", {"cm"}},
      {"MenuCamera", {}},
      {"Rotate90Degrees",
       {"distance", "height", "heightDamping", "lookAtHeight", "rotationSnapTime", "distanceSnapTime",
        "rotationAmount", "targetObject", "_camera"}},
      {"MirrorReflection", {"m_DisablePixelLights", "m_TextureSize", "m_ClipPlaneOffset", "m_ReflectLayers"}},
  };
  for (const Expected& e : expected) {
    const engine::ComponentInfo* info = registry.find(e.type);
    // Must be an ASSERT: info is dereferenced right below.
    ASSERT_NE(info, nullptr) << e.type;
    // The count and the look-ups work together: the names catch a missing or renamed field, the
    // count catches an extra one. A new field on a component has to be added to the table above.
    EXPECT_EQ(info->fields().size(), e.fields.size()) << e.type;
    for (const char* field : e.fields) EXPECT_NE(info->field(field), nullptr) << e.type << "." << field;
  }
  EXPECT_NE(registry.find("DragCamera")->action("EnableDrag"), nullptr);
  // The mask must be registered as its own kind, not as a plain number.
  EXPECT_EQ(registry.find("MirrorReflection")->field("m_ReflectLayers")->kind().name(), "layer mask");
}

}  // namespace
