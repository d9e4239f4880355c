#pragma once
// Component types of the scene-file tests (and the fuzz target): one field of every kind, reference
// holders, a receiver of actions and a small control with one event of each value type.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"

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

  static void describe(engine::TypeBuilder<Target>& t) {
    t.name("Target");
    t.field("value", &Target::value);
    t.field("partner", &Target::partner);
    t.field("owner", &Target::owner);
    t.field("points", &Target::points);
  }
};

// Shares its base's fields.
class DerivedTarget final : public Target {
 public:
  float extra = 0.0f;

  static void describe(engine::TypeBuilder<DerivedTarget>& t) {
    t.name("DerivedTarget");
    t.include<Target>();
    t.field("extra", &DerivedTarget::extra);
  }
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

  static void describe(engine::TypeBuilder<Gauge>& t) {
    t.name("Gauge");
    t.property("level", &Gauge::level, &Gauge::setLevel);
    t.property("options", &Gauge::options, &Gauge::setOptions);
    t.field("frame", &Gauge::frame);
  }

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

  static void describe(engine::TypeBuilder<Everything>& t) {
    t.name("Everything");
    t.field("flag", &Everything::flag);
    t.field("count", &Everything::count);
    t.field("mask", &Everything::mask);
    t.field("speed", &Everything::speed);
    t.field("precise", &Everything::precise);
    t.field("label", &Everything::label);
    t.field("size", &Everything::size);
    t.field("offset", &Everything::offset);
    t.field("tint", &Everything::tint);
    t.field("turn", &Everything::turn);
    t.field("gear", &Everything::gear);
    t.field("flags", &Everything::flags);
    t.field("counts", &Everything::counts);
    t.field("speeds", &Everything::speeds);
    t.field("labels", &Everything::labels);
    t.field("offsets", &Everything::offsets);
    t.field("palette", &Everything::palette);
    t.field("gears", &Everything::gears);
    t.field("table", &Everything::table);
    t.field("object", &Everything::objectRef);
    t.field("placement", &Everything::placement);
    t.field("target", &Everything::target);
    t.field("templates", &Everything::templates);
    t.field("paint", &Everything::paint);
    t.field("paints", &Everything::paints);
  }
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

  static void describe(engine::TypeBuilder<Receiver>& t) {
    t.name("Receiver");
    t.action("Ping", &Receiver::Ping);
    t.action("SetFlag", &Receiver::SetFlag);
    t.action("SetCount", &Receiver::SetCount);
    t.action("SetLevel", &Receiver::SetLevel);
    t.action("SetText", &Receiver::SetText);
    t.action("Drag", &Receiver::Drag);
  }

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

  static void describe(engine::TypeBuilder<Panel>& t) {
    t.name("Panel");
    t.event("clicked", &Panel::clicked);
    t.event("toggled", &Panel::toggled);
    t.event("chosen", &Panel::chosen);
    t.event("slid", &Panel::slid);
    t.event("edited", &Panel::edited);
    t.event("dragged", &Panel::dragged);
  }
};

inline void registerSceneTestTypes(engine::ComponentRegistry& registry) {
  registry.addEnum<Gear>("Gear", {{"park", Gear::park}, {"reverse", Gear::reverse}, {"drive", Gear::drive}});
  registry.addResources<Paint>(
      "materials", "material",
      [&registry](std::string_view name, const nlohmann::json& entry, std::shared_ptr<Paint>& out,
                  engine::LoadContext& context) {
        if (!entry.is_object()) return context.fail("expected a material {\"color\": ...}");
        auto paint = std::make_shared<Paint>();
        paint->name = std::string(name);
        for (const auto& [key, value] : entry.items()) {
          engine::PlaceGuard place(context, key);
          if (key != "color") return context.fail("unknown key '" + key + "' (a material has color)");
          if (!registry.findKind<glm::vec4>()->decode(value, paint->colour, context)) return false;
        }
        out = std::move(paint);
        return true;
      },
      [](const Paint& paint) { return paint.name; });
  registry.addStruct<Frame>("Frame")
      .member("offset", &Frame::offset)
      .member("gear", &Frame::gear)
      .member("anchor", &Frame::anchor);
  registry.add<Gauge>();
  registry.add<Target>();
  registry.add<DerivedTarget>();
  registry.add<Everything>();
  registry.add<Receiver>();
  registry.add<Panel>();
}

}  // namespace scene_test
