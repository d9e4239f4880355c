// A bad scene file fails with one message naming the file, the place and what is wrong, and the
// running scene stays as it was.

#include <fstream>

#include "scenes/SceneTestSupport.h"

namespace scene_test {
namespace {

struct BadFile {
  const char* label;
  const char* text;
  const char* message;
};

void PrintTo(const BadFile& bad, std::ostream* out) {
  *out << bad.label;
}

class BadFiles : public SceneTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  void SetUp() override {
    folder = std::filesystem::path(::testing::TempDir()) / ("bad_scene_files_" + std::to_string(::getpid())) /
             "scenes";
    std::filesystem::create_directories(folder / "templates");
    write("good.json", R"({"objects": [{"name": "Keeper", "components": [{"type": "Receiver"}]}]})");
    write("templates/shared.json", R"({"templates": [{"name": "Truck"}]})");
    write("templates/broken.json", "{\"templates\": [\n  {\"name\": \"Truck\"},\n]}");
    write("templates/objects.json", R"({"objects": []})");
    write("templates/dangling.json",
          R"({"templates": [{"name": "Rig", "children": [{"name": "Arm"}, {"name": "Hand", "components": )"
          R"([{"type": "Everything", "fields": {"object": "Rig/Leg"}}]}]}]})");
  }
  void TearDown() override { std::filesystem::remove_all(folder.parent_path()); }
  void write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }

  std::filesystem::path folder;
};

TEST_P(BadFiles, FailWithOneMessageAndKeepTheRunningScene) {
  write("bad.json", GetParam().text);
  world.scenes().setBuildList(
      {{"Good", {}, std::make_shared<engine::SceneFile>(registry, folder, "good.json")},
       {"Bad", {}, std::make_shared<engine::SceneFile>(registry, folder, "bad.json")}});
  ASSERT_TRUE(world.loadSceneNow("Good"));
  world.step(0.02f);
  engine::Handle<Receiver> keeper(component<Receiver>("Keeper"));
  std::size_t mark = world.log().count();

  EXPECT_FALSE(world.loadSceneNow("Bad"));
  EXPECT_EQ(
      world.log().since(mark),
      std::vector<std::string>{std::string("error: scene 'Bad' cannot be loaded: ") + GetParam().message});
  ASSERT_TRUE(keeper) << "the running scene's objects are untouched";
  EXPECT_TRUE(keeper->isLive());
  EXPECT_EQ(world.scenes().activeSceneName(), "Good");
  EXPECT_EQ(world.objects().size(), 1u) << "nothing of the bad file was built";
}

// Files of the rows below: a receiver "Game" beside the row's objects.
#define OBJECTS(...) \
  "{\"objects\": [{\"name\": \"Game\", \"components\": [{\"type\": \"Receiver\"}]}, " __VA_ARGS__ "]}"
#define WITH_FIELDS(fields) \
  OBJECTS("{\"name\": \"E\", \"components\": [{\"type\": \"Everything\", \"fields\": " fields "}]}")
#define CLICKED(calls)                                                                                     \
  OBJECTS("{\"name\": \"Button\", \"components\": [{\"type\": \"Panel\", \"events\": {\"clicked\": " calls \
          "}}]}")

INSTANTIATE_TEST_SUITE_P(
    Table, BadFiles,
    ::testing::Values(
        BadFile{"syntax", "{\"objects\": [\n  {\"name\": \"A\"},\n]}",
                "scenes/bad.json: line 3, column 1: syntax error while parsing value - unexpected ']'; "
                "expected '[', '{', or a literal"},
        BadFile{"not an object", "[1, 2]",
                "scenes/bad.json: top level: a scene file is a JSON object, not an array"},
        BadFile{"unknown top-level key", R"({"objets": []})",
                "scenes/bad.json: /objets: unknown key 'objets' (a file holds include, templates, objects, "
                "materials)"},
        BadFile{"object without a name", OBJECTS(R"({"tag": "Player"})"),
                "scenes/bad.json: /objects/1: an object needs a \"name\""},
        BadFile{"name with a slash", OBJECTS(R"({"name": "a/b"})"),
                "scenes/bad.json: /objects/1/name: an object's name holds no '/'"},
        BadFile{"unknown object key", OBJECTS(R"({"name": "A", "colour": 1})"),
                "scenes/bad.json: /objects/1/colour: unknown key 'colour' (an object has name, tag, active, "
                "position, rotation, scale, components, children)"},
        BadFile{"bad placement", OBJECTS(R"({"name": "A", "position": [1, 2]})"),
                "scenes/bad.json: /objects/1/position: expected a list of 3 numbers, got an array of 2"},
        BadFile{"unknown component", OBJECTS(R"({"name": "A", "components": [{"type": "GameManagr"}]})"),
                "scenes/bad.json: /objects/1/components/0/type: unknown component type 'GameManagr'"},
        BadFile{"component without type", OBJECTS(R"({"name": "A", "components": [{"fields": {}}]})"),
                "scenes/bad.json: /objects/1/components/0: a component needs a \"type\""},
        BadFile{"unknown field", WITH_FIELDS(R"({"cuont": 1})"),
                "scenes/bad.json: /objects/1/components/0/fields/cuont: Everything has no field 'cuont'"},
        BadFile{"string for an int", WITH_FIELDS(R"({"count": "ten"})"),
                "scenes/bad.json: /objects/1/components/0/fields/count: expected an integer, got a string"},
        BadFile{"fraction for an int", WITH_FIELDS(R"({"count": 2.5})"),
                "scenes/bad.json: /objects/1/components/0/fields/count: expected an integer, got a number"},
        BadFile{"int out of range", WITH_FIELDS(R"({"count": 2147483648})"),
                "scenes/bad.json: /objects/1/components/0/fields/count: expected an integer from -2147483648 "
                "to 2147483647"},
        BadFile{
            "negative unsigned", WITH_FIELDS(R"({"mask": -1})"),
            "scenes/bad.json: /objects/1/components/0/fields/mask: expected an integer from 0 to 4294967295"},
        BadFile{"float overflow", WITH_FIELDS(R"({"speed": 1e39})"),
                "scenes/bad.json: /objects/1/components/0/fields/speed: number too large for a float"},
        BadFile{
            "bad list element", WITH_FIELDS(R"({"offsets": [[1, 2, 3], [1, "x", 3]]})"),
            "scenes/bad.json: /objects/1/components/0/fields/offsets/1/1: expected a number, got a string"},
        BadFile{
            "bad colour", WITH_FIELDS(R"({"tint": "#ff00zz"})"),
            "scenes/bad.json: /objects/1/components/0/fields/tint: a colour's hex digits are 0-9 and a-f"},
        BadFile{"unknown enumeration name", WITH_FIELDS(R"({"gear": "neutral"})"),
                "scenes/bad.json: /objects/1/components/0/fields/gear: expected one of park, reverse, drive "
                "(Gear), got \"neutral\""},
        BadFile{
            "reference to nothing", WITH_FIELDS(R"({"object": "Canvas/Nope"})"),
            "scenes/bad.json: /objects/1/components/0/fields/object: no object 'Canvas/Nope' in the scene"},
        BadFile{
            "reference from a child object",
            OBJECTS(R"({"name": "Box", "children": [{"name": "Lid"}, {"name": "Hinge", "components": )"
                    R"([{"type": "Everything", "fields": {"count": 1, "object": "Box/Pin"}}]}]})"),
            "scenes/bad.json: /objects/1/children/1/components/0/fields/object: no object 'Box/Pin' in the "
            "scene"},
        BadFile{
            "reference from an included template", R"({"include": ["templates/dangling.json"]})",
            "scenes/templates/dangling.json: /templates/0/children/1/components/0/fields/object: no object "
            "'Rig/Leg' in the scene"},
        BadFile{
            "a wrong value comes before a wrong reference of an earlier object",
            OBJECTS(R"({"name": "A", "components": [{"type": "Everything", "fields": {"object": "Nope"}}]}, )"
                    R"({"name": "B", "components": [{"type": "Everything", "fields": {"count": "x"}}]})"),
            "scenes/bad.json: /objects/2/components/0/fields/count: expected an integer, got a string"},
        BadFile{"reference to a missing template", WITH_FIELDS(R"({"templates": [{"template": "Crate"}]})"),
                "scenes/bad.json: /objects/1/components/0/fields/templates/0: no template object 'Crate'"},
        BadFile{"reference to an object without the component", WITH_FIELDS(R"({"target": "Game"})"),
                "scenes/bad.json: /objects/1/components/0/fields/target: 'Game' has no Target"},
        BadFile{"reference naming an unfit component",
                WITH_FIELDS(R"({"target": {"object": "E", "component": "Everything"}})"),
                "scenes/bad.json: /objects/1/components/0/fields/target: Everything is not a Target"},
        BadFile{
            "reference to two objects",
            OBJECTS(
                R"({"name": "Twin"}, {"name": "Twin"}, {"name": "E", "components": [{"type": "Everything", "fields": {"object": "Twin"}}]})"),
            "scenes/bad.json: /objects/3/components/0/fields/object: 'Twin' names more than one object"},
        BadFile{"unknown material", WITH_FIELDS(R"({"paint": "Gold"})"),
                "scenes/bad.json: /objects/1/components/0/fields/paint: no entry 'Gold' in the file's "
                "\"materials\""},
        BadFile{"bad material entry", R"({"materials": {"Gold": {"colour": 1}}})",
                "scenes/bad.json: /materials/Gold/colour: unknown key 'colour' (a material has color)"},
        BadFile{
            "unknown event",
            OBJECTS(R"({"name": "Button", "components": [{"type": "Panel", "events": {"pressed": []}}]})"),
            "scenes/bad.json: /objects/1/components/0/events/pressed: Panel has no event 'pressed'"},
        BadFile{"event of a component that is no control",
                OBJECTS(R"({"name": "B", "components": [{"type": "Receiver", "events": {"clicked": []}}]})"),
                "scenes/bad.json: /objects/1/components/0/events/clicked: Receiver has no event 'clicked' "
                "(it is no control)"},
        BadFile{"unknown action",
                CLICKED(R"([{"object": "Game", "component": "Receiver", "action": "Pong"}])"),
                "scenes/bad.json: /objects/1/components/0/events/clicked/0/action: Receiver has no action "
                "'Pong'"},
        BadFile{
            "target without the component",
            CLICKED(R"([{"object": "Button", "component": "Receiver", "action": "Ping"}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/component: 'Button' has no Receiver"},
        BadFile{
            "target object missing",
            CLICKED(R"([{"object": "Gme", "component": "Receiver", "action": "Ping"}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/object: no object 'Gme' in the scene"},
        BadFile{"call without an action", CLICKED(R"([{"object": "Game", "component": "Receiver"}])"),
                "scenes/bad.json: /objects/1/components/0/events/clicked/0: a call names its \"object\", "
                "\"component\" and \"action\""},
        BadFile{
            "wrong fixed argument type",
            CLICKED(
                R"([{"object": "Game", "component": "Receiver", "action": "SetCount", "argument": "3"}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/argument: expected an integer, got a "
            "string"},
        BadFile{
            "argument for an action without one",
            CLICKED(R"([{"object": "Game", "component": "Receiver", "action": "Ping", "argument": 1}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/argument: 'Ping' takes no argument"},
        BadFile{"event without the action's value",
                CLICKED(R"([{"object": "Game", "component": "Receiver", "action": "SetFlag"}])"),
                "scenes/bad.json: /objects/1/components/0/events/clicked/0/action: 'SetFlag' takes a bool "
                "but 'clicked' carries no value; give an \"argument\""},
        BadFile{
            "event value of another type",
            OBJECTS(
                R"({"name": "Button", "components": [{"type": "Panel", "events": {"slid": [{"object": "Game", "component": "Receiver", "action": "SetCount"}]}}]})"),
            "scenes/bad.json: /objects/1/components/0/events/slid/0/action: 'SetCount' takes an int but "
            "'slid' carries a float; give an \"argument\""},
        BadFile{"argument that cannot be written",
                CLICKED(R"([{"object": "Game", "component": "Receiver", "action": "Drag", "argument": 1}])"),
                "scenes/bad.json: /objects/1/components/0/events/clicked/0/argument: the argument of 'Drag' "
                "cannot be written in a file"},
        BadFile{
            "call into a template from a live control",
            R"({"templates": [{"name": "T", "components": [{"type": "Receiver"}]}], "objects": [{"name": "B", "components": [{"type": "Panel", "events": {"clicked": [{"template": "T", "component": "Receiver", "action": "Ping"}]}}]}]})",
            "scenes/bad.json: /objects/0/components/0/events/clicked/0/template: a call reaches into a "
            "template only from a control of that template"},
        BadFile{
            "call into another template",
            R"({"templates": [{"name": "T", "components": [{"type": "Receiver"}]}, {"name": "U", "components": [{"type": "Panel", "events": {"clicked": [{"template": "T", "component": "Receiver", "action": "Ping"}]}}]}]})",
            "scenes/bad.json: /templates/1/components/0/events/clicked/0/template: a call reaches into a "
            "template only from a control of that template"},
        BadFile{"missing include", R"({"include": ["templates/none.json"]})",
                "scenes/bad.json: /include/0: cannot read 'templates/none.json': No such file or directory"},
        BadFile{"include leaving the folder", R"({"include": ["../secret.json"]})",
                "scenes/bad.json: /include/0: '../secret.json' is not a file of the scenes folder"},
        BadFile{"syntax error in an include", R"({"include": ["templates/broken.json"]})",
                "scenes/templates/broken.json: line 3, column 1: syntax error while parsing value - "
                "unexpected ']'; expected '[', '{', or a literal"},
        BadFile{"objects in an include", R"({"include": ["templates/objects.json"]})",
                "scenes/templates/objects.json: /objects: unknown key 'objects' in an included file (a file "
                "holds include, templates, materials)"}));

}  // namespace
}  // namespace scene_test
