#pragma once
// Puts fresh copies of some children of an object in their place (the same name, placement and
// parts), so that what they show when they start is shown again: in the garage the truck's plates
// are made anew when the player saves a plate text, and the new plates start showing it.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace kit {

class PartRenewer : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> holder;  // whose children are renewed
  std::vector<std::string> parts;              // their names (paths below the holder)

  // Each named child that exists is replaced by a copy of itself; the old one goes at the end of
  // the frame. A name the holder has no child by is passed over.
  void Renew();

  static void describe(engine::TypeBuilder<PartRenewer>& t);
};

}  // namespace kit
