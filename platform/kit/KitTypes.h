#pragma once
// Registers the truck kit's vehicle parts for scene files and the console: the vehicle controller
// (VehicleDrive), the fork platform (ForkPlatform, with its raise and lower actions for the lift
// buttons) and the crash counter (CollisionCounter). The kit's driving parts have their own function
// (KitDrivingTypes.h). Safe to call more than once.
//
// Order: needs no other registration first; these types use only built-in kinds.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace kit {

void registerKitTypes(engine::ComponentRegistry& registry);

}  // namespace kit
