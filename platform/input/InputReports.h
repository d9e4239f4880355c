#pragma once
// Hears every report the devices make to the input model, as it is made (a run's recorder writes
// them down, so a replay can make the same reports again).

#include <string_view>

#include <glm/glm.hpp>

namespace input {

class InputReports {
 public:
  enum class TouchChange { began, moved, ended, canceled };

  virtual ~InputReports() = default;
  virtual void key(std::string_view name, bool down) = 0;
  virtual void mouseButton(int button, bool down) = 0;
  virtual void mousePosition(const glm::vec2& position) = 0;
  virtual void axis(std::string_view name, float value) = 0;
  virtual void acceleration(const glm::vec3& acceleration) = 0;
  // Only the changes the model took (a finger down twice is refused and not heard).
  virtual void touch(int finger, TouchChange change, const glm::vec2& position) = 0;
};

}  // namespace input
