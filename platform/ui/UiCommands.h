#pragma once
// The console's commands for the on-screen controls: press works a control as a player would, and
// print text prints what a label, 3D text, input field or dropdown shows.
//
//   press <path> click | down | up          a button clicked, held down, let go
//   press <path> toggle <on>                a toggle set (its change event only on a change)
//   press <path> choose <index>             a dropdown entry picked
//   press <path> slide <value>              a slider moved
//   press <path> type <text> | submit       typed into an input field (its limit applies) / edit ended
//   press <path> drag begin|move|end <dx> <dy> [<x> <y>]   a drag on a drag area
//   press <path> tap                        what a press of the focus does to that control
//   print text <path>

namespace console {
class Console;
}  // namespace console

namespace ui {

void addUiCommands(console::Console& console);

}  // namespace ui
