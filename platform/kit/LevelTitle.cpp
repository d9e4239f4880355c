/*
 * Looks through the levels on each late frame and copies the title of the first active one to the
 * label.
 */
#include "platform/kit/LevelTitle.h"

namespace kit {

void LevelTitle::onLateFrame() {
  if (!label) return;
  // Entries past the shorter list are ignored: with 5 levels and 3 titles, only the first 3 are
  // looked at.
  const std::size_t count = std::min(levels.size(), titles.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (levels[i] && levels[i]->effectiveActive()) {
      if (label->text != titles[i]) label->text = titles[i];
      return;
    }
  }
}

void LevelTitle::describe(engine::TypeBuilder<LevelTitle>& t) {
  t.name("LevelTitle");
  t.about("Names the level being played on a label: the title of the first shown of its levels.");
  t.field("label", &LevelTitle::label);
  t.field("levels", &LevelTitle::levels);
  t.field("titles", &LevelTitle::titles);
}

}  // namespace kit
