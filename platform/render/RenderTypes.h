#pragma once
// Registers what scene files need of rendering: the "materials" section (named materials with a
// main colour and declared texture, colour and float properties), layer masks, and the Camera,
// Renderer, Sky, FlareLayer and ObjectPersistence components. Safe to call more than once.
//
//   "materials": {"Mirror": {"color": "#ffffff", "textures": ["_ReflectionTex"],
//                            "colors": {"_GlossColor": [0, 0, 0, 1]}, "floats": {"_Shininess": 0.5}}}
//   layer masks: an integer of 32 bits, or a list of layer numbers [0, 1, 5]

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace render {

void registerRenderTypes(engine::ComponentRegistry& registry);

}  // namespace render
