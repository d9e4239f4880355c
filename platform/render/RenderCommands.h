#pragma once
// What the console prints of the rendering: a camera (its settings, what it renders into, its
// matrices), a renderer's material (every property, textures by name and size) and the scene's sky;
// and the objects that listings leave out (those hidden from them, see Persistence.h).
//
//   print camera <path>
//   print material <path> [index]
//   print sky

namespace console {
class Console;
}  // namespace console

namespace render {

void addRenderCommands(console::Console& console);

}  // namespace render
