#pragma once
// Registers the camera subsystem's component types (orbit camera and its companions, chase camera,
// mirror) with the registry that scene files and the console use; the render types they need are
// registered along with them.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void registerCameraTypes(engine::ComponentRegistry& registry);
