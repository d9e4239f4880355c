#pragma once
// The reference of component types, made from a registry as Markdown: for each type its name, its
// source file, what it does (t.about), and its fields with their kinds and defaults, its actions and
// its events, grouped by subsystem (the game's folder, or the platform area). `truckgame
// --components-doc` prints the game's; docs/components.md keeps it, and a test checks it is current.

#include <string>

namespace engine {

class ComponentRegistry;

// The subsystem of a source file: "core" for "core/win.h", "kit" for "platform/kit/ShopWindow.h".
std::string subsystemOf(const std::string& sourceFile);

// The document as the committed file holds it, ending in a newline.
std::string componentsDocText(const ComponentRegistry& registry);

}  // namespace engine
