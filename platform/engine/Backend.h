#pragma once
// A platform area that takes part in the frame: input, physics, rendering, an SDK's dispatch queue.
// The world calls each installed backend at its places in the frame, in installation order.

namespace engine {

class World;

class Backend {
 public:
  virtual ~Backend() = default;
  // Frame step 1: read the devices.
  virtual void sampleInput(World&) {}
  // Frame step 3, once per physics step after the per-physics-step callbacks: step the simulation and
  // deliver trigger events.
  virtual void stepPhysics(World&, float /*stepSeconds*/) {}
  // Before the per-frame steps: drain queues that hand work to the main loop.
  virtual void beforeFrame(World&) {}
  // Frame step 7: draw (or, headless, run the before-drawn callbacks for each camera).
  virtual void render(World&) {}
  // After the old scene's objects are gone and before the new scene is built.
  virtual void sceneUnloaded(World&) {}
};

}  // namespace engine
