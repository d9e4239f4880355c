#pragma once
// A part of a truck that belongs to one truck model (an accessory display, the paint loader): the
// truck's spawner tells it the model's number before it starts, so every part of a spawned truck
// agrees with the number the game stores for the selected truck.

namespace kit {

class TruckPart {
 public:
  virtual ~TruckPart() = default;
  virtual void setTruckNumber(int number) = 0;
};

}  // namespace kit
