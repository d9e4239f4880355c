#pragma once
// What the kit's gates and coupling trigger know of a level's checkpoint route: the component above
// them that advances it. The game's route component derives from this.

#include "platform/engine/Component.h"

namespace kit {

class CheckpointRoute : public engine::Component {
 public:
  // Moves the route on by one gate.
  virtual void advanceRoute() = 0;
};

}  // namespace kit
