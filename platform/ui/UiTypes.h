#pragma once
// Registers the on-screen controls for scene files and the console: Text, Text3D, Image, Button,
// Toggle, Dropdown, Slider, InputField, DragArea and Animator, with the value types they use: the
// screen rectangle ("ScreenRect" with its "ScreenAnchor" by name), the drag events' "PointerEvent",
// and the animator's "AnimatorParameter" and "AnimatorLink". Safe to call more than once.
//
//   "rect": {"anchor": "bottomRight", "offset": [-40, 40], "size": [200, 80]}
//
// Order: call this before registering any type with a ScreenRect field or an action that takes a
// PointerEvent (registerKitDrivingTypes, and game components with either): a type finds its kinds
// when it is registered, and the kit's steering wheel leaves its rectangle out without them.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace ui {

void registerUiTypes(engine::ComponentRegistry& registry);

}  // namespace ui
