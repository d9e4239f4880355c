#pragma once
// The field kinds every registry starts with (see ComponentRegistry's constructor).

namespace engine {

class ComponentRegistry;

// Adds bool, int, unsigned, float, double, string, vec2, vec3, colour (vec4) and rotation (quat).
void addBuiltinKinds(ComponentRegistry& registry);

}  // namespace engine
