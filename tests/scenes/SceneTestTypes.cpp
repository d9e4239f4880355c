/*
 * Tells the engine how to read, write and wire the test components. The describe functions tie the
 * names used in scene files to member pointers, accessor pairs, actions and events, and
 * registerSceneTestTypes enters the types in the registry it is given. It adds the Gear enum, the
 * Paint resources and the Frame struct ahead of the components whose fields use them. Two of the
 * Paint callbacks keep a reference to that registry, so it must outlive them and stay at the same
 * address.
 */
#include "scenes/SceneTestTypes.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace scene_test {

void Target::describe(engine::TypeBuilder<Target>& t) {
  t.name("Target");
  t.about("A test type with a value, references and a list.");
  t.field("value", &Target::value);
  t.field("partner", &Target::partner);
  t.field("owner", &Target::owner);
  t.field("points", &Target::points);
}

void DerivedTarget::describe(engine::TypeBuilder<DerivedTarget>& t) {
  t.name("DerivedTarget");
  t.about("A test type that shares Target's fields and adds one.");
  // Brings in value, partner, owner and points from the base, so only extra is listed here.
  t.include<Target>();
  t.field("extra", &DerivedTarget::extra);
}

void Gauge::describe(engine::TypeBuilder<Gauge>& t) {
  t.name("Gauge");
  t.about("A test type whose fields are read and set through a getter and a setter.");
  // Writes pass through setLevel, which clamps to 0..1: a file's 1.5 reads back as 1 and -0.2 as
  // 0.
  t.property("level", &Gauge::level, &Gauge::setLevel);
  t.property("options", &Gauge::options, &Gauge::setOptions);
  t.field("frame", &Gauge::frame);
}

void Everything::describe(engine::TypeBuilder<Everything>& t) {
  t.name("Everything");
  t.about("A test type with a field of every kind.");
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
  // The component already has an object() accessor, which Receiver::note calls; a member named
  // object would hide it, so only the name in files is "object".
  t.field("object", &Everything::objectRef);
  t.field("placement", &Everything::placement);
  t.field("target", &Everything::target);
  t.field("templates", &Everything::templates);
  t.field("paint", &Everything::paint);
  t.field("paints", &Everything::paints);
}

void Receiver::describe(engine::TypeBuilder<Receiver>& t) {
  t.name("Receiver");
  t.about("A test type with actions of every argument type.");
  t.action("Ping", &Receiver::Ping);
  t.action("SetFlag", &Receiver::SetFlag);
  t.action("SetCount", &Receiver::SetCount);
  t.action("SetLevel", &Receiver::SetLevel);
  t.action("SetText", &Receiver::SetText);
  t.action("Drag", &Receiver::Drag);
}

// The events pair up with Receiver's actions by argument type: clicked with Ping, toggled with
// SetFlag, chosen with SetCount, slid with SetLevel, edited with SetText and dragged with Drag.
void Panel::describe(engine::TypeBuilder<Panel>& t) {
  t.name("Panel");
  t.about("A test control with events of every value type.");
  t.event("clicked", &Panel::clicked);
  t.event("toggled", &Panel::toggled);
  t.event("chosen", &Panel::chosen);
  t.event("slid", &Panel::slid);
  t.event("edited", &Panel::edited);
  t.event("dragged", &Panel::dragged);
}

void registerSceneTestTypes(engine::ComponentRegistry& registry) {
  registry.addEnum<Gear>("Gear", {{"park", Gear::park}, {"reverse", Gear::reverse}, {"drive", Gear::drive}});
  registry.addResources<Paint>(
      "materials", "material",
      [&registry](std::string_view name, const nlohmann::json& entry, std::shared_ptr<Paint>& out,
                  engine::LoadContext& context) {
        if (!entry.is_object()) return context.fail("expected a material {\"color\": ...}");
        // Built aside and handed to out only at the end, so an entry that fails halfway leaves out
        // untouched. An empty object is accepted and keeps the default colour, all ones.
        auto paint = std::make_shared<Paint>();
        paint->name = std::string(name);
        for (const auto& [key, value] : entry.items()) {
          engine::PlaceGuard place(context, key);
          // The key in files is "color" though the member is colour, so an entry with "colour" is
          // refused.
          if (key != "color") return context.fail("unknown key '" + key + "' (a material has color)");
          if (!registry.findKind<glm::vec4>()->decode(value, paint->colour, context)) return false;
        }
        out = std::move(paint);
        return true;
      },
      [&registry](nlohmann::json& out, engine::SchemaWriter& writer) {
        // Uses the same vec4 kind as the decoder above; a new key has to be added in both places.
        writer.value(engine::structSchema(out)["color"], *registry.findKind<glm::vec4>());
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
