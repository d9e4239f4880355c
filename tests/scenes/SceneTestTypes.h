#pragma once
// Component types of the scene-file tests (and the fuzz target): one field of every kind, reference
// holders, a receiver of actions and a small control with one event of each value type.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"

namespace engine {
class ComponentRegistry;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace scene_test {

enum class Gear { park = 0, reverse = 1, drive = 2 };

// A stand-in for the render library's materials: a named colour.
struct Paint {
  std::string name;
  glm::vec4 colour{1.0f};
};

struct Pointer {
  glm::vec2 delta{0.0f};
};

class Target : public engine::Component {
 public:
  int value = 0;
  engine::Handle<Target> partner;
  engine::Handle<engine::SceneObject> owner;
  std::vector<engine::Handle<engine::Transform>> points;

  static void describe(engine::TypeBuilder<Target>& t);
};

// Shares its base's fields.
class DerivedTarget final : public Target {
 public:
  float extra = 0.0f;

  static void describe(engine::TypeBuilder<DerivedTarget>& t);
};

// A placement on screen, as a plain struct of members.
struct Frame {
  glm::vec2 offset{0.0f};
  Gear gear = Gear::park;
  engine::Handle<engine::SceneObject> anchor;
};

// State kept private behind a getter and a setter that clamps, as controls keep theirs.
class Gauge final : public engine::Component {
 public:
  float level() const { return level_; }
  void setLevel(float level) { level_ = level < 0.0f ? 0.0f : level > 1.0f ? 1.0f : level; }
  const std::vector<std::string>& options() const { return options_; }
  void setOptions(std::vector<std::string> options) { options_ = std::move(options); }
  Frame frame;

  static void describe(engine::TypeBuilder<Gauge>& t);

 private:
  float level_ = 0.0f;
  std::vector<std::string> options_;
};

class Everything final : public engine::Component {
 public:
  bool flag = false;
  int count = 0;
  unsigned mask = 0;
  float speed = 0.0f;
  double precise = 0.0;
  std::string label;
  glm::vec2 size{0.0f};
  glm::vec3 offset{0.0f};
  glm::vec4 tint{0.0f};
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  Gear gear = Gear::park;
  std::vector<bool> flags;
  std::vector<int> counts;
  std::vector<float> speeds;
  std::vector<std::string> labels;
  std::vector<glm::vec3> offsets;
  std::vector<glm::vec4> palette;
  std::vector<Gear> gears;
  std::vector<std::vector<int>> table;
  engine::Handle<engine::SceneObject> objectRef;  // "object" in files
  engine::Handle<engine::Transform> placement;
  engine::Handle<Target> target;
  std::vector<engine::Handle<engine::SceneObject>> templates;
  std::shared_ptr<Paint> paint;
  std::vector<std::shared_ptr<Paint>> paints;

  static void describe(engine::TypeBuilder<Everything>& t);
};

// Writes every call it gets as "<object>.<Action>(<argument>)", to its own list and a shared one.
class Receiver final : public engine::Component {
 public:
  std::vector<std::string> calls;
  std::vector<std::string>* journal = nullptr;

  void Ping() { note("Ping()"); }
  void SetFlag(bool on) { note(std::string("SetFlag(") + (on ? "true" : "false") + ")"); }
  void SetCount(int n) { note("SetCount(" + std::to_string(n) + ")"); }
  void SetLevel(float level) { note("SetLevel(" + std::to_string(level) + ")"); }
  void SetText(const std::string& text) { note("SetText(" + text + ")"); }
  void Drag(Pointer pointer) { note("Drag(" + std::to_string(pointer.delta.x) + ")"); }

  static void describe(engine::TypeBuilder<Receiver>& t);

 private:
  void note(const std::string& call) {
    std::string line = object().name() + "." + call;
    calls.push_back(line);
    if (journal) journal->push_back(line);
  }
};

// A control with one event of each kind a control raises. Like the real controls, a copy keeps no
// listeners: the scene runtime binds copies afresh.
class Panel final : public engine::Component {
 public:
  Panel() = default;
  Panel(const Panel& other) : engine::Component(other) {}

  engine::Event<> clicked;
  engine::Event<bool> toggled;
  engine::Event<int> chosen;
  engine::Event<float> slid;
  engine::Event<std::string> edited;
  engine::Event<Pointer> dragged;

  static void describe(engine::TypeBuilder<Panel>& t);
};

// The types above, their enum, struct and the "materials" section of Paint, in one registry.
void registerSceneTestTypes(engine::ComponentRegistry& registry);

}  // namespace scene_test
