#pragma once
// Tells the player the next step of a level on a label, all the time it runs: `line` while the
// watched object is hidden, `watchedLine` while it shows (in a cargo level: fetch the cargo while
// the target zone is hidden, take it to the zone once the zone shows). In the timed mode `timedLine`
// comes under `line`.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace kit {

class StageHint : public engine::Component {
 public:
  engine::Handle<ui::Text> label;
  engine::Handle<engine::SceneObject> watched;
  std::string line;         // while `watched` is hidden (or missing)
  std::string watchedLine;  // while it shows
  std::string timedLine;    // under `line`, when the stored game mode is the timed one

  void onStart() override;
  void onFrame() override;

  static void describe(engine::TypeBuilder<StageHint>& t);

 private:
  std::string hiddenText_;  // `line`, with `timedLine` under it in the timed mode
};

}  // namespace kit
