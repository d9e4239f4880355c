/*
 * Adds the five camera components to the registry after the render types, since the orbit camera
 * and the mirror look up render components on their objects.
 */
#include "camera/CameraTypes.h"

#include "camera/CameraMove.h"
#include "camera/DragCamera.h"
#include "camera/MenuCamera.h"
#include "camera/MirrorReflection.h"
#include "camera/Rotate90Degrees.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/RenderTypes.h"

void registerCameraTypes(engine::ComponentRegistry& registry) {
  render::registerRenderTypes(registry);
  registry.add<CameraMove>();
  registry.add<DragCamera>();
  registry.add<MenuCamera>();
  registry.add<Rotate90Degrees>();
  registry.add<MirrorReflection>();
}
