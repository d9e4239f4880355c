#pragma once
// One thing to do in a level (reach the goal, deliver the cargo, take the trailer round its gates),
// driven a frame at a time until it is done or cannot be done.

#include <string>

namespace driver {

class DriveContext;

class Mission {
 public:
  enum class State { going, done, failed };

  virtual ~Mission() = default;
  // Works the controls for the coming frame.
  virtual State drive(DriveContext& context) = 0;
  // What the mission is, in a few words ("to the goal", "the trailer round its gates").
  virtual std::string name() const = 0;
};

}  // namespace driver
