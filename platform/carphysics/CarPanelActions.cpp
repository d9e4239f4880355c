// The game's buttons on the car's panel, kept apart from the car controller they act on.

#include "platform/carphysics/CarPhysics.h"

namespace carphysics {

void CarPhysics::gazver() {
  minEnginePitch = 0.678f;
}
void CarPhysics::gazkes() {
  minEnginePitch = 0.278f;
}
void CarPhysics::motordurdur() {
  playerControl = engineRunning = false;
}
void CarPhysics::motorcalistir() {
  playerControl = engineRunning = true;
}

}  // namespace carphysics
