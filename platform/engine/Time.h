#pragma once
// The clocks of one world. The frame loop writes them; components read them.

namespace engine {

struct Time {
  float frameTime = 0.0f;           // length of the last frame, scaled by timeScale
  float realFrameTime = 0.0f;       // length of the last frame on the real-time clock
  float physicsStep = 0.02f;        // length of one physics step
  float timeScale = 1.0f;           // 0 stops gameplay; frame steps still run
  double time = 0.0;                // game clock: scaled seconds since start
  double realTime = 0.0;            // real-time clock: unscaled seconds since start
  double physicsTime = 0.0;         // game clock at the current (or last) physics step
  double physicsAccumulator = 0.0;  // scaled time not yet covered by physics steps
  // Physics steps one frame may run; what a longer frame (a hitch, a huge time scale) holds beyond
  // them is dropped, so that no frame time can stall the game catching up.
  int maxPhysicsStepsPerFrame = 25;
  long long frame = 0;  // frames completed
};

}  // namespace engine
