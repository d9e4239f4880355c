/*
 * Translates each SDL event into calls on the input model as it arrives, with positions flipped so
 * y grows upward. Pointer travel and scroll are the exception: they add up over a frame's events
 * and go out as axes in endOfEvents, so that call belongs after the last handle of the frame. The
 * finger map and the mouse-finger flag carry a touch from its start to its end across events.
 */
#include "app/devices/InputBridge.h"

#include "platform/input/Input.h"

namespace app {

InputBridge::InputBridge() {
  // Without the sensor subsystem accelerometer_ stays null, and sensor events are then ignored.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      accelerometer_ = SDL_SensorOpen(i);
      if (accelerometer_) break;
    }
  }
}

InputBridge::~InputBridge() {
  if (accelerometer_) SDL_SensorClose(accelerometer_);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

// Numbers are not reused: after finger 1 lifts, the next touch is 2. -1 means the touch's start
// was not seen.
int InputBridge::fingerFor(SdlFinger id, bool create) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  return fingers_[id] = nextFinger_++;
}

void InputBridge::handle(const SDL_Event& event, input::Input& input, const glm::vec2& screen,
                         bool overControl) {
  // On a screen 720 high, SDL's y of 100 becomes 620.
  auto point = [&](float x, float y) { return glm::vec2(x, screen.y - y); };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL makes these mouse events from touches; taking them would count one touch twice, as
      // finger 0 and as its own finger.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.setMousePosition(point(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      mouseMove_ += glm::vec2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel));
      if (mouseFinger_)
        input.touchMoved(0, point(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                   : event.button.button == SDL_BUTTON_RIGHT  ? 1
                   : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                              : -1;
      if (button < 0) break;
      input.setMouseButton(button, down);
      glm::vec2 at = point(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      // Only the press looks at overControl: a drag begun on the game's screen goes on, and ends,
      // over a control too. If touchBegan returns false, the moves and the release send no touch.
      if (button == 0 && down && !overControl && !mouseFinger_) {
        mouseFinger_ = input.touchBegan(0, at);
      } else if (button == 0 && !down && mouseFinger_) {
        input.touchEnded(0);
        mouseFinger_ = false;
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      scroll_ += event.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions come as fractions of the window: x 0.5 on a width of 1280 is 640.
      glm::vec2 at = point(event.tfinger.x * screen.x, event.tfinger.y * screen.y);
      int finger = fingerFor(fingerOf(event.tfinger), event.type == SDL_FINGERDOWN);
      if (finger < 0) break;
      if (event.type == SDL_FINGERDOWN) {
        input.touchBegan(finger, at);
      } else if (event.type == SDL_FINGERMOTION) {
        input.touchMoved(finger, at);
      } else {
        input.touchEnded(finger);
        fingers_.erase(fingerOf(event.tfinger));
      }
      break;
    }
    case SDL_SENSORUPDATE:
      if (accelerometer_ && event.sensor.which == SDL_SensorGetInstanceID(accelerometer_)) {
        // SDL gives m/s^2 along the device's axes; the game reads units of gravity.
        input.setAcceleration(glm::vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                              SDL_STANDARD_GRAVITY);
      }
      break;
    default:
      break;
  }
}

void InputBridge::endOfEvents(input::Input& input) {
  input.setAxis("pointer x", mouseMove_.x);
  input.setAxis("pointer y", mouseMove_.y);
  input.setAxis("scroll", scroll_);
  mouseMove_ = glm::vec2(0.0f);
  scroll_ = 0.0f;
}

}  // namespace app
