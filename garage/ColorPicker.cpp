/*
 * Writes the chosen colour under a key built from the colour key and the selected truck's id, then
 * sets it directly on whichever of the two materials are present.
 */
#include "garage/ColorPicker.h"

#include "core/Vocabulary.h"
#include "platform/engine/World.h"

void ColorPicker::SetColor(int id) {
  prefs::PrefStore& prefs = world().prefs();
  prefs.setInt(compositeKey(Keys::truckColor, prefs.getInt(Keys::truckId)), id);
  // The sign is tested before the cast, since -1 as a size_t would become a huge index.
  if (id < 0 || static_cast<std::size_t>(id) >= Colors.size()) return;
  const glm::vec4& color = Colors[static_cast<std::size_t>(id)];
  if (mini) mini->setColor(color);
  if (renk) renk->setColor(color);
}

void ColorPicker::describe(engine::TypeBuilder<ColorPicker>& t) {
  t.name("ColorPicker");
  t.about("The garage palette: a colour button paints the selected truck and stores the colour for it.");
  t.field("renk", &ColorPicker::renk);
  t.field("mini", &ColorPicker::mini);
  t.field("Colors", &ColorPicker::Colors);
  t.action("SetColor", &ColorPicker::SetColor);
}
