#pragma once
// What the player's devices report, as the game reads it: keys, mouse, touches, named axes and the
// device's tilt. Installed once in the world (world.install); the window, the console and tests set
// it, components read it.
//
// Everything set between two frames shows from the next input sampling (frame step 1) on, and stays
// the same for the whole frame. Edges ("went down this frame") are worked out there too: a key
// pressed and released between two frames is down in one frame (pressedThisFrame) and up in the next
// (releasedThisFrame), so a short tap is never lost.
//
// Screen positions are pixels with the origin at the bottom-left corner, x right, y up.
//
// Key names: lower-case letters "a" to "z", digits "0" to "9", "space", "escape", "return", "tab",
// "backspace", "left", "right", "up", "down", "left shift", "left ctrl" ... Names are case-blind
// ("R" is "r"). Mouse buttons: 0 left, 1 right, 2 middle. Axes read 0 until set, and keep their value
// until set again; the window sets the pointer axes every frame:
//   "steer", "drive"                     -1 .. 1
//   "pointer x", "pointer y"             pointer movement this frame
//   "scroll"                             scroll this frame, + away from the player
// Acceleration is in units of gravity along the device's axes (x right, y up the screen, z out of it).
// A game device (a steering wheel, pedals, a pad) shows its own axes as they read, -1 .. 1 each, so
// the settings screen can show them and the player can pick which axis does what.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Backend.h"
#include "platform/input/InputReports.h"
#include "platform/input/PressTracker.h"
#include "platform/input/Touch.h"

namespace input {

// The axes of the game device the window drives with, as they read.
struct DeviceAxes {
  std::string name;           // the device's own name; empty while there is none
  std::vector<float> values;  // -1 .. 1, in the device's order

  friend bool operator==(const DeviceAxes&, const DeviceAxes&) = default;
};

class Input : public engine::Backend {
 public:
  // --- Reported by the devices (any time) --------------------------------------------------------
  void setKey(std::string_view name, bool down);
  void setMouseButton(int button, bool down);
  void setMousePosition(const glm::vec2& position);
  void setAxis(std::string_view name, float value);
  void setAcceleration(const glm::vec3& acceleration);
  void setDeviceAxes(DeviceAxes axes);
  // A finger goes down, moves, is lifted or is taken away by the system. Each returns false, and
  // changes nothing, when it does not fit the finger's state (down twice, moved while up ...).
  bool touchBegan(int finger, const glm::vec2& position);
  bool touchMoved(int finger, const glm::vec2& position);
  bool touchEnded(int finger);
  bool touchCanceled(int finger);

  // --- Read by the game (the state at this frame's sampling) -------------------------------------
  bool held(std::string_view name) const;
  bool pressedThisFrame(std::string_view name) const;   // went down this frame
  bool releasedThisFrame(std::string_view name) const;  // went up this frame
  bool button(int button) const { return mouseButtons_.held(button); }
  bool buttonPressedThisFrame(int button) const { return mouseButtons_.wentDown(button); }
  bool buttonReleasedThisFrame(int button) const { return mouseButtons_.wentUp(button); }
  const glm::vec2& mousePosition() const { return frame_.mousePosition; }
  float axis(std::string_view name) const;
  const glm::vec3& acceleration() const { return frame_.acceleration; }
  const DeviceAxes& deviceAxes() const { return frame_.device; }
  // Touches in the order their fingers went down.
  // Touch `index` of this frame; throws std::out_of_range outside [0, touches().size()).
  const Touch& touch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  // Who hears each report as it is made (nullptr: nobody); the listener outlives its listening.
  void setReportListener(InputReports* listener) { listener_ = listener; }

  // Frame step 1: takes what the devices reported since the last frame.
  void sampleInput(engine::World&) override;

 private:
  struct Values {
    glm::vec2 mousePosition{0.0f};
    glm::vec3 acceleration{0.0f};
    std::map<std::string, float, std::less<>> axes;
    DeviceAxes device;
  };
  enum class FingerChange { began, ended, canceled };
  struct FingerReport {
    FingerChange change;
    glm::vec2 position;
  };
  struct Finger {
    int id = 0;
    bool reportedDown = false;          // as the device last said
    bool down = false;                  // as the game sees it (began shown, end not yet)
    glm::vec2 position{0.0f};           // as the device last said
    glm::vec2 lastSampled{0.0f};        // position shown in the last frame
    std::vector<FingerReport> reports;  // down/up changes not yet shown, oldest first
  };

  Finger* findFinger(int id);
  bool endTouch(int finger, FingerChange change);
  void sampleTouches();

  InputReports* listener_ = nullptr;
  PressTracker<std::string> keys_;
  PressTracker<int> mouseButtons_;
  Values reported_;
  Values frame_;
  bool axesChanged_ = false;
  bool deviceChanged_ = false;
  std::vector<Finger> fingers_;  // in the order they went down
  std::vector<Touch> touches_;
};

}  // namespace input
