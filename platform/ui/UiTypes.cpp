/*
 * Fills a component registry with the on-screen controls and the value kinds their fields and
 * events use. registerUiTypes first checks whether the work was done, then has addValueKinds enter
 * the enum and structs, and only then adds the components, because a type looks up its kinds while
 * it is being registered. The registry holds all the state, so each registry needs its own call.
 */
#include "platform/ui/UiTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/ChoiceAtStart.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PanelSwitch.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/Toggle.h"

namespace ui {

namespace {

// Each kind is checked on its own, so one that is already in the registry is kept and the rest are
// still added.
void addValueKinds(engine::ComponentRegistry& registry) {
  // Must come before ScreenRect, whose anchor member is of this kind. The strings are the
  // spellings a scene file uses, so renaming one breaks the scenes that have it.
  if (!registry.findKind<ScreenAnchor>()) {
    registry.addEnum<ScreenAnchor>("ScreenAnchor", {{"topLeft", ScreenAnchor::topLeft},
                                                    {"top", ScreenAnchor::top},
                                                    {"topRight", ScreenAnchor::topRight},
                                                    {"left", ScreenAnchor::left},
                                                    {"center", ScreenAnchor::center},
                                                    {"right", ScreenAnchor::right},
                                                    {"bottomLeft", ScreenAnchor::bottomLeft},
                                                    {"bottom", ScreenAnchor::bottom},
                                                    {"bottomRight", ScreenAnchor::bottomRight}});
  }
  if (!registry.findKind<ScreenRect>()) {
    registry.addStruct<ScreenRect>("ScreenRect")
        .member("anchor", &ScreenRect::anchor)
        .member("offset", &ScreenRect::offset)
        .member("size", &ScreenRect::size);
  }
  if (!registry.findKind<PointerEvent>()) {
    registry.addStruct<PointerEvent>("PointerEvent")
        .member("position", &PointerEvent::position)
        .member("delta", &PointerEvent::delta)
        .member("pointerId", &PointerEvent::pointerId);
  }
  if (!registry.findKind<AnimatorParameter>()) {
    registry.addStruct<AnimatorParameter>("AnimatorParameter")
        .member("name", &AnimatorParameter::name)
        .member("value", &AnimatorParameter::value);
  }
  if (!registry.findKind<AnimatorLink>()) {
    registry.addStruct<AnimatorLink>("AnimatorLink")
        .member("name", &AnimatorLink::name)
        .member("object", &AnimatorLink::object);
  }
}

}  // namespace

void registerUiTypes(engine::ComponentRegistry& registry) {
  // Text stands for the whole set: if it is registered, nothing below runs. A Text registered
  // alone elsewhere would therefore keep the other controls out.
  if (registry.find(typeid(Text))) return;
  addValueKinds(registry);
  // From here on the kinds exist; Toggle's rect, for one, needs ScreenRect.
  registry.add<Text>();
  registry.add<Text3D>();
  registry.add<Image>();
  registry.add<Button>();
  registry.add<Toggle>();
  registry.add<Dropdown>();
  registry.add<Slider>();
  registry.add<InputField>();
  registry.add<DragArea>();
  registry.add<Animator>();
  registry.add<PanelSwitch>();
  registry.add<BackButton>();
  registry.add<ChoiceAtStart>();
}

}  // namespace ui
