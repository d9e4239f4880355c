/*
 * Gives the truck to a Pilot and takes it back. Whether pilot_ exists is the whole driving state:
 * toggle creates it, stop releases the controls and destroys it. frame first ends a run whose
 * scene has changed, then lets the pilot drive, and records last, so the recorder gets the
 * commands this frame really starts with.
 */
#include "app/driver/ComputerDriver.h"

#include "app/driver/Pilot.h"
#include "app/replay/Recorder.h"
#include "platform/engine/World.h"

namespace driver {

ComputerDriver::ComputerDriver() = default;

// Defined here because the header only forward-declares Pilot, and unique_ptr needs the complete
// type to delete it.
ComputerDriver::~ComputerDriver() = default;

void ComputerDriver::toggle(engine::World& world, replay::Recorder* recorder) {
  if (pilot_) {
    stop(world, "the player drives again");
    return;
  }
  pilot_ = std::make_unique<Pilot>(world);
  scene_ = world.scenes().activeSceneIndex();
  toldFinished_ = false;
  // The sink keeps the bare recorder pointer, so the recorder must outlive this pilot.
  if (recorder) pilot_->controls().setLineSink([recorder](const std::string& line) { recorder->line(line); });
  recording_ = recording_ || recorder != nullptr;
  world.log().write("computer driver: drives (F8 gives the truck back)");
}

void ComputerDriver::stop(engine::World& world, const char* why) {
  if (!pilot_) return;
  pilot_->release();
  pilot_.reset();
  world.log().write(std::string("computer driver: stops, ") + why);
}

void ComputerDriver::frame(engine::World& world, replay::Recorder* recorder) {
  if (pilot_ && world.scenes().activeSceneIndex() != scene_) stop(world, "the scene changed");
  if (pilot_) {
    pilot_->drive();
    if (pilot_->failed()) {
      // The status must be read before stop, which destroys the pilot.
      world.log().write("computer driver: cannot finish this level: " + pilot_->status());
      stop(world, "the player drives again");
    } else if (pilot_->finished() && !toldFinished_) {
      toldFinished_ = true;
      world.log().write("computer driver: level finished");
    }
  }
  if (recorder && recording_) {
    // The commands as they stand on the truck now, whoever gave them: a replay gives them again.
    TruckControls controls(world);
    if (controls.find()) recorder->drive(controls.vehicle(), controls.forks());
  }
}

}  // namespace driver
