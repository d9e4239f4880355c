#pragma once
// What the truck's engine is doing, for its sound: a simple gearbox between the wheels and the engine.
// The revs follow the wheels' speed through the gear in use; the box shifts up near the top of a
// gear (sooner at part throttle) and down near idle, and a shift takes a moment in which the clutch
// is out and the revs fall toward the next gear's. Standing or creeping, the clutch slips and the
// throttle alone raises the revs. Reversing uses the reverse gear. It only listens: the truck's
// drive is the vehicle controller's.

#include <array>

namespace app {

struct GearboxSettings {
  float idleRpm = 650.0f;
  float redlineRpm = 2300.0f;
  float upshiftRpm = 1900.0f;  // at full throttle; at none, upshiftLightRpm
  float upshiftLightRpm = 1500.0f;
  // Below the revs an upshift lands on, so the box never hunts between two gears.
  float downshiftRpm = 800.0f;
  float settleSeconds = 0.8f;  // after a shift the box holds its gear this long
  float shiftSeconds = 0.35f;
  std::array<float, 5> ratios{5.8f, 3.4f, 2.1f, 1.4f, 1.0f};
  float reverseRatio = 5.2f;
  float finalDrive = 5.0f;
  float clutchSlipRpm = 650.0f;  // revs the throttle adds over the wheels' while the clutch slips
};

class Gearbox {
 public:
  explicit Gearbox(GearboxSettings settings = {}) : settings_(settings) {}

  // One step of `seconds`: the truck's forward speed (m/s, negative backward), its throttle in
  // [-1, 1] and the driven wheels' radius (m).
  void update(float seconds, float forwardSpeed, float throttle, float wheelRadius);

  float rpm() const { return rpm_; }
  // 1 ... the highest; -1 in reverse.
  int gear() const { return gear_; }
  bool shifting() const { return shiftLeft_ > 0.0f; }
  // How hard the engine works: 0 coasting, braking or mid-shift, up to 1 at full throttle.
  float load() const { return load_; }
  // 0 at idle, 1 at the redline.
  float revs() const;
  const GearboxSettings& settings() const { return settings_; }

 private:
  float rpmInGear(int gear, float wheelRpm) const;

  GearboxSettings settings_;
  float rpm_ = 650.0f;
  int gear_ = 1;
  int nextGear_ = 1;
  float shiftLeft_ = 0.0f;
  float settle_ = 0.0f;
  float load_ = 0.0f;
};

}  // namespace app
