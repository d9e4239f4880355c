#pragma once
// What the kit's coupling trigger knows of a trailer: the flag it sets once the trailer is coupled.
// The game's trailer component derives from this.

#include "platform/engine/Component.h"

namespace kit {

class TowedTrailer : public engine::Component {
 public:
  bool isActive = false;  // coupled to the truck
};

}  // namespace kit
