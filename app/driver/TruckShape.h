#pragma once
// What the driver knows of the truck it drives, measured on the truck as the level built it: where
// its axles are, how far it steers, how wide and long it is and where its forks reach. Lengths are
// along the truck's heading from its origin, in metres (negative: behind the origin).

#include <cmath>

namespace engine {
class SceneObject;
}  // namespace engine

namespace driver {

struct TruckShape {
  float rearAxle = -1.95f;   // the middle of the driven axles: the point the truck turns about
  float frontAxle = 2.2f;    // the middle of the steered axles
  float firstWheels = 2.2f;  // the foremost axle
  float lastWheels = -2.6f;  // the rearmost axle
  float maxSteer = 0.5585f;  // steer angle at full steer, radians
  float halfWidth = 1.2f;
  float front = 4.6f;       // the furthest point ahead (the forks' tips)
  float back = -3.6f;       // the furthest point behind
  float forkAhead = 3.85f;  // the middle of the tines, where a piece rides
  float forkBase = 3.1f;    // the forks' back plate

  float wheelBase() const { return frontAxle - rearAxle; }
  // The rear axle's turning circle at full lock.
  float turnRadius() const { return wheelBase() / std::tan(maxSteer); }

  // Measures the truck on `truck` (its wheels, its colliders, its forks and its controller); what it
  // cannot find keeps the values above.
  static TruckShape of(const engine::SceneObject& truck);
};

}  // namespace driver
