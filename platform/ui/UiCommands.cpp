/*
 * Turns console lines into operations on the on-screen controls. addUiCommands hooks press and
 * printText into the console, which calls them with the parsed arguments. press picks a branch by
 * its second word, finds the control of the matching type at the path and calls the control's own
 * method, so listeners react as they would to a player. A bad word or a refusal leaves as a
 * ConsoleError; printText only reads.
 */
#include "platform/ui/UiCommands.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/console/Console.h"
#include "platform/console/ConsoleArgs.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlFocus.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/Toggle.h"

namespace ui {

namespace {

using console::format::pathOf;

void press(console::Console& c, const console::ConsoleArgs& args) {
  const std::string& how = args.text(1, "how to press (click, toggle, choose ...)");
  // Shared by the branches that can be turned down; it builds the error and leaves the throw to
  // the caller, so each branch shows where it ends.
  auto refused = [&](std::string_view kind) {
    return console::ConsoleError(fmt::format("the {} '{}' does not take it (inactive or not accepting input)",
                                             kind, args.text(0, "path")));
  };
  // The path is argument 0 and the way of pressing argument 1, so these three forms allow two
  // arguments and a form with one value allows three.
  if (how == "click" || how == "down" || how == "up") {
    args.atMost(2);
    Button& button = c.control<Button>(args, 0, "button");
    bool taken = how == "click" ? button.click() : how == "down" ? button.press() : button.release();
    if (!taken) throw refused("button");
  } else if (how == "toggle") {
    args.atMost(3);
    Toggle& toggle = c.control<Toggle>(args, 0, "toggle");
    // setChecked gives no result to test, so a toggle that is not live is turned down here; choose
    // and slide do the same.
    if (!toggle.isLive()) throw refused("toggle");
    toggle.setChecked(args.boolean(2, "the state"));
  } else if (how == "choose") {
    args.atMost(3);
    Dropdown& dropdown = c.control<Dropdown>(args, 0, "dropdown");
    if (!dropdown.isLive()) throw refused("dropdown");
    dropdown.choose(args.integer(2, "the entry"));
  } else if (how == "slide") {
    args.atMost(3);
    Slider& slider = c.control<Slider>(args, 0, "slider");
    if (!slider.isLive()) throw refused("slider");
    slider.setValue(args.number(2, "the value"));
  } else if (how == "type") {
    args.atMost(3);
    InputField& field = c.control<InputField>(args, 0, "input field");
    // With no third argument the field is given an empty string.
    if (!field.type(args.has(2) ? args.text(2, "the text") : std::string())) throw refused("input field");
  } else if (how == "submit") {
    args.atMost(2);
    if (!c.control<InputField>(args, 0, "input field").submit()) throw refused("input field");
  } else if (how == "drag") {
    args.atMost(7);
    DragArea& area = c.control<DragArea>(args, 0, "drag area");
    const std::string& phase = args.text(2, "the drag phase (begin, move, end)");
    PointerEvent event;
    event.delta = {args.number(3, "dx"), args.number(4, "dy")};
    // The position is optional: "drag move 5 0" leaves it at the event's default, while "drag move
    // 5 0 100 200" fills arguments 5 and 6, which makes seven with the path.
    if (args.has(5)) event.position = {args.number(5, "x"), args.number(6, "y")};
    event.pointerId = -1;
    bool taken = phase == "begin"  ? area.beginDrag(event)
                 : phase == "move" ? area.drag(event)
                 : phase == "end"  ? area.endDrag(event)
                                   : throw console::ConsoleError(fmt::format("no drag phase '{}'", phase));
    if (!taken) throw refused("drag area");
  } else if (how == "tap") {
    args.atMost(2);
    engine::SceneObject& target = c.object(args, 0);
    // tap names no control type: ControlFocus finds the control on the object and decides what a
    // press does to it.
    engine::Component* focusable = ControlFocus::controlOf(target);
    if (!focusable)
      throw console::ConsoleError(
          fmt::format("'{}' is no button, toggle, dropdown or slider", pathOf(target)));
    if (!ControlFocus::press(*focusable)) throw refused("control");
  } else {
    throw console::ConsoleError(fmt::format("no way to press '{}'", how));
  }
}

void printText(console::Console& c, const console::ConsoleArgs& args) {
  args.atMost(2);
  // The path is argument 1 here, since the subject word "text" comes first.
  engine::SceneObject& target = c.object(args, 1);
  std::string text;
  // The first component found wins: an object with both a Text and an InputField prints the label,
  // not the typed text.
  if (auto* label = target.component<Text>()) {
    text = label->text;
  } else if (auto* label3d = target.component<Text3D>()) {
    text = label3d->text;
  } else if (auto* field = target.component<InputField>()) {
    text = field->text();
  } else if (auto* dropdown = target.component<Dropdown>()) {
    text = dropdown->shownText();
  } else {
    throw console::ConsoleError(fmt::format("'{}' shows no text", pathOf(target)));
  }
  c.print(fmt::format("text {}: \"{}\"", pathOf(target), text));
}

}  // namespace

void addUiCommands(console::Console& console) {
  console.addCommand("press",
                     "press <path> click | down | up | toggle <on> | choose <index> | slide <value> | type "
                     "<text> | submit | drag begin|move|end <dx> <dy> [<x> <y>] | tap",
                     "works a control as a player would", press, "call");
  console.addPrintSubject("text <path>", "a control's text", printText, "active");
}

}  // namespace ui
