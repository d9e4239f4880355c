/*
 * Collects device reports as they arrive and turns them into a steady picture for each frame. The
 * setters write to the reported side (the key and button trackers, reported_ and each finger's
 * queue) and pass the report to the listener if there is one; sampleInput then moves it all to the
 * side the getters read. Until that sampling runs, a new report is invisible to the game. Keys,
 * buttons and fingers give up at most one change each per frame, while the other values simply
 * show their latest setting.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/World.h"

namespace input {

namespace {

bool hasUpperCase(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Only A to Z change, whatever the locale; other bytes pass through as they are.
std::string lowerCase(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Calls `read` with the key name in the form the tracker keeps, copying only when it must.
template <class Read>
bool withKeyName(std::string_view name, Read read) {
  if (!hasUpperCase(name)) return read(name);
  // The lowered string is a temporary that lives until this return expression is done, so `read`
  // may use the view but must not keep it.
  return read(std::string_view(lowerCase(name)));
}

}  // namespace

// The listener hears the lower-case name, and hears repeats too, even though the tracker ignores a
// state it already has.
void Input::setKey(std::string_view name, bool down) {
  keys_.report(lowerCase(name), down);
  if (listener_) listener_->key(lowerCase(name), down);
}

void Input::setMouseButton(int button, bool down) {
  mouseButtons_.report(button, down);
  if (listener_) listener_->mouseButton(button, down);
}

void Input::setMousePosition(const glm::vec2& position) {
  reported_.mousePosition = position;
  if (listener_) listener_->mousePosition(position);
}

void Input::setAcceleration(const glm::vec3& acceleration) {
  reported_.acceleration = acceleration;
  if (listener_) listener_->acceleration(acceleration);
}

bool Input::held(std::string_view name) const {
  return withKeyName(name, [this](std::string_view key) { return keys_.held(key); });
}

bool Input::pressedThisFrame(std::string_view name) const {
  return withKeyName(name, [this](std::string_view key) { return keys_.wentDown(key); });
}

bool Input::releasedThisFrame(std::string_view name) const {
  return withKeyName(name, [this](std::string_view key) { return keys_.wentUp(key); });
}

// Unlike key names, axis names are matched exactly as spelled. The map can be searched with a
// string_view, so a string is built only the first time an axis is set.
void Input::setAxis(std::string_view name, float value) {
  if (listener_) listener_->axis(name, value);
  axesChanged_ = true;
  auto found = reported_.axes.find(name);
  if (found == reported_.axes.end()) {
    reported_.axes.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
}

void Input::setDeviceAxes(DeviceAxes axes) {
  // An unchanged report stops here, which spares the next sampling a copy of the name and values.
  if (axes == reported_.device) return;
  reported_.device = std::move(axes);
  deviceChanged_ = true;
}

float Input::axis(std::string_view name) const {
  auto found = frame_.axes.find(name);
  return found == frame_.axes.end() ? 0.0f : found->second;
}

const Touch& Input::touch(int index) const {
  // The negative test comes first because the later cast to size_t would turn -1 into a huge
  // index.
  if (index < 0 || index >= static_cast<int>(touches_.size())) {
    throw std::out_of_range("touch " + std::to_string(index) + " asked for, " +
                            std::to_string(touches_.size()) + " touches this frame");
  }
  return touches_[static_cast<std::size_t>(index)];
}

// The pointer leads into fingers_, so adding or erasing a finger invalidates it.
Input::Finger* Input::findFinger(int id) {
  auto found = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  return found == fingers_.end() ? nullptr : &*found;
}

// A finger lifted since the last sampling still has its record, and a new touch reuses it. Began,
// ended, began between two frames queues three reports, shown one per frame over the next three.
bool Input::touchBegan(int finger, const glm::vec2& position) {
  Finger* f = findFinger(finger);
  if (!f) {
    f = &fingers_.emplace_back();
    f->id = finger;
  }
  if (f->reportedDown) return false;
  f->reportedDown = true;
  f->position = position;
  f->reports.push_back({FingerChange::began, position});
  if (listener_) listener_->touch(finger, InputReports::TouchChange::began, position);
  return true;
}

bool Input::touchMoved(int finger, const glm::vec2& position) {
  Finger* f = findFinger(finger);
  if (!f || !f->reportedDown) return false;
  f->position = position;
  // A finger that went down since the last frame shows its latest position in its began frame.
  if (!f->reports.empty()) f->reports.back().position = position;
  if (listener_) listener_->touch(finger, InputReports::TouchChange::moved, position);
  return true;
}

bool Input::touchEnded(int finger) {
  return endTouch(finger, FingerChange::ended);
}

bool Input::touchCanceled(int finger) {
  return endTouch(finger, FingerChange::canceled);
}

// A lift brings no position of its own, so the report takes the last one known. That keeps a final
// move: shown at (10, 10), moved to (14, 10) and lifted, the finger ends at (14, 10) with movement
// (4, 0).
bool Input::endTouch(int finger, FingerChange change) {
  Finger* f = findFinger(finger);
  if (!f || !f->reportedDown) return false;
  f->reportedDown = false;
  f->reports.push_back({change, f->position});
  if (listener_)
    listener_->touch(finger,
                     change == FingerChange::ended ? InputReports::TouchChange::ended
                                                   : InputReports::TouchChange::canceled,
                     f->position);
  return true;
}

// Rebuilds the frame's touches, so references obtained from touch() or touches() hold only until
// the next sampling.
void Input::sampleTouches() {
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch touch;
    touch.finger = f.id;
    if (!f.reports.empty()) {
      // Copied because the erase on the next line would leave a reference to the front element
      // pointing at the wrong report or at none.
      const FingerReport report = f.reports.front();
      f.reports.erase(f.reports.begin());
      touch.position = report.position;
      if (report.change == FingerChange::began) {
        touch.stage = FingerStage::began;
        f.down = true;
      } else {
        touch.stage = report.change == FingerChange::ended ? FingerStage::ended : FingerStage::canceled;
        touch.movement = report.position - f.lastSampled;
        f.down = false;
      }
    } else if (f.down) {
      touch.position = f.position;
      touch.movement = f.position - f.lastSampled;
      touch.stage = touch.movement == glm::vec2(0.0f) ? FingerStage::stationary : FingerStage::moved;
    } else {
      continue;
    }
    // Set after the movement is worked out, so the next movement is measured from what the game
    // last saw, not from the last device report.
    f.lastSampled = touch.position;
    touches_.push_back(touch);
  }
  // A record goes only when its end has been shown, nothing is queued and the device has the
  // finger up. Erasing inside the loop above would break its iteration.
  std::erase_if(fingers_, [](const Finger& f) { return !f.down && f.reports.empty() && !f.reportedDown; });
}

void Input::sampleInput(engine::World&) {
  // Press, release and press between two frames leave one pending change (1, 2, then 1), so the
  // key goes down once and stays held.
  keys_.sample();
  mouseButtons_.sample();
  frame_.mousePosition = reported_.mousePosition;
  frame_.acceleration = reported_.acceleration;
  if (axesChanged_) frame_.axes = reported_.axes;  // copied only when set: most frames change none
  axesChanged_ = false;
  if (deviceChanged_) frame_.device = reported_.device;
  deviceChanged_ = false;
  sampleTouches();
}

}  // namespace input
