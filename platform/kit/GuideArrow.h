#pragma once
// The guide arrow of a level: it shows the way to the level's next target, the first shown of
// `targets` in their order (the gate shown now, then the bay; the load, and where it goes while it is
// on the forks). It turns about the vertical only, so it reads the same from any camera, and rides
// where FollowAbove puts it, over the truck. With no target shown its `body` hides; `distanceLabel`,
// when set, tells how far along the ground the target is ("45 m").

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace kit {

class GuideArrow : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> targets;  // by priority: the first shown is the one
  engine::Handle<engine::SceneObject> body;                  // the drawn arrow
  engine::Handle<ui::Text> distanceLabel;

  // The target pointed at now: the first of `targets` that is shown, or nullptr.
  engine::SceneObject* current() const;
  // The distance label's text for `metres` ("45 m").
  static std::string distanceText(float metres);

  void onStart() override;
  void onLateFrame() override;

  static void describe(engine::TypeBuilder<GuideArrow>& t);
};

}  // namespace kit
