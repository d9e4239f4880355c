/*
 * Picks between two texts each frame by whether a watched object is showing. The text for the
 * hidden state is put together once at start from the stored game mode, so a later change of mode
 * or line does not reach it.
 */
#include "platform/kit/StageHint.h"

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"

namespace kit {

void StageHint::onStart() {
  const bool timed = world().prefs().getString(KitKeys::gameMode) == KitKeys::timeMode;
  // The line break is added only between two texts; with an empty `line` the timed line stands
  // alone.
  hiddenText_ = timed && !timedLine.empty() ? line + (line.empty() ? "" : "\n") + timedLine : line;
  if (label) label->object().setActive(true);
  onFrame();
}

void StageHint::onFrame() {
  if (!label) return;
  const std::string& wanted = watched && watched->effectiveActive() ? watchedLine : hiddenText_;
  if (label->text != wanted) label->text = wanted;
}

void StageHint::describe(engine::TypeBuilder<StageHint>& t) {
  t.name("StageHint");
  t.about(
      "Tells the player the level's next step on a label: one line while a watched object is hidden, another "
      "while it shows.");
  t.field("label", &StageHint::label);
  t.field("watched", &StageHint::watched);
  t.field("line", &StageHint::line);
  t.field("watchedLine", &StageHint::watchedLine);
  t.field("timedLine", &StageHint::timedLine);
}

}  // namespace kit
