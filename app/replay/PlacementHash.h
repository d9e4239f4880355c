#pragma once
// One number for where everything in the world is: the hash of every live object's local position,
// rotation and scale, in the world's order, and whether it is active. Two runs that place everything
// alike, bit for bit, give the same number; a replay compares it frame by frame. Objects the
// rendering makes for itself (hidden and never saved: a mirror's reflection camera, which only a
// window makes) are left out, so a run in the window and one headless compare alike.

#include <cstdint>

namespace engine {
class World;
}  // namespace engine

namespace replay {

std::uint64_t placementHash(engine::World& world);

}  // namespace replay
