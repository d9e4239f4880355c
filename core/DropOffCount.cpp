/*
 * Rebuilds the count text after each frame's updates and writes it to the label only when it
 * differs, so an unchanged count leaves the label untouched.
 */
#include "core/DropOffCount.h"

#include <fmt/format.h>

std::string DropOffCount::shown(int count, int needed) {
  return fmt::format("{} / {}", count, needed);
}

void DropOffCount::onLateFrame() {
  // Without both handles there is nothing to show.
  if (!dropOff || !label) return;
  std::string text = shown(dropOff->count(), dropOff->kargosayisi);
  if (label->text != text) label->text = std::move(text);
}

void DropOffCount::describe(engine::TypeBuilder<DropOffCount>& t) {
  t.name("DropOffCount");
  t.about("Tells on a label what a drop-off level has counted so far against what finishes it (\"2 / 3\").");
  t.field("dropOff", &DropOffCount::dropOff);
  t.field("label", &DropOffCount::label);
}
