/*
 * Pairs small pieces of wrong JSON with the exact error line a reader must answer with, one table
 * for scene files and one for build lists. Most scene rows pass a fragment through a macro that
 * wraps it in a full file, which fixes the place the error names; the macros are undefined after
 * the first table, so build list rows are written out whole. The tables are constant data, and
 * PrintTo gives a row its name in test output. A change to a reader's wording, to its order of
 * checks or to a wrapper's shape has to be matched in the messages here.
 */
#pragma once
// The tables of bad scene files and build lists that the readers refuse (BadFilesTest.cpp,
// BuildListTest.cpp). Each row says whether the JSON Schema of such files refuses it too: the schema
// check (tests/schema) holds it to that both ways, so what the schema cannot see (whether a path names
// an object of the file, an included file can be read, an index is given twice) stays written down.
//
// The scene files use the test types (SceneTestTypes.h); BadFilesTest writes templates/shared.json,
// templates/broken.json (bad syntax) and templates/objects.json (objects in an included file) beside
// them, and a build list's folder holds menu.json.

#include <ostream>

namespace scene_test {

// One wrong scene file and what is expected of it. Rows fill the fields by position, and the first
// three have the same type, so a swapped text and message would still compile; keep the order, and
// add a new field at the end.
struct BadFile {
  // Says in a few words what is wrong. It is the one part of the row that PrintTo writes, so two
  // rows sharing a label could not be told apart in a failure.
  const char* label;
  const char* text;
  // The full error line: the file at fault, the place in it as a path of keys and indexes counted
  // from 0 (or "top level", or a line and column for bad syntax), then the complaint. A fault
  // inside an included file names that file, such as scenes/templates/broken.json, while an
  // include that cannot be read is told at /include/0 of scenes/bad.json, where it was asked for.
  // Control characters of a key are written as hex, a tab as \x09, so the error stays one line.
  const char* message;
  // True where the text alone shows the fault, such as a wrong type, an unknown key or a component
  // named outright that does not fit. False where something has to be looked up: 'Game' has no
  // Target only once the object Game has been found. A fault inside an included file is false too,
  // since the text of this row is well formed by itself.
  bool schemaRefuses;
};

// The same four fields as BadFile, filled by position in the same way, but a type of its own, so a
// build list row cannot slip into the scene table or the other way round.
struct BadList {
  // Names the row in test output through PrintTo, so it has to be unique within the table to be of
  // use there.
  const char* label;
  // The whole content of build.json. Rows about some other fault name menu.json, which exists, so
  // that a missing file is not what gets told; the "missing file" row names garage.json for that
  // very reason.
  const char* text;
  // Built like BadFile's message, but each row blames scenes/build.json itself: even a scene file
  // that is missing is told at the entry naming it, /scenes/0/file.
  const char* message;
  // False for the rows that need a count, a comparison between entries or a look in the folder: an
  // index past the end, an index or a name given twice, and a file that is not there. The others
  // are wrong in shape or spelling, which a schema can describe.
  bool schemaRefuses;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in
// scene_test beside the type. Without it a row would be printed as the raw bytes of its pointers
// and flag, which say nothing to a reader and can differ from run to run.
inline void PrintTo(const BadFile& bad, std::ostream* out) {
  *out << bad.label;
}
// A second overload, since the two row types are unrelated and the one above does not accept a
// BadList.
inline void PrintTo(const BadList& bad, std::ostream* out) {
  *out << bad.label;
}

// Files of the rows below: a receiver "Game" beside the row's objects.
#define OBJECTS(...) \
  "{\"objects\": [{\"name\": \"Game\", \"components\": [{\"type\": \"Receiver\"}]}, " __VA_ARGS__ "]}"
// Puts the fields on an Everything component of an object "E". The receiver that OBJECTS adds is
// object 0, so E is object 1 and the messages begin with /objects/1/components/0/fields. The
// argument has to be a string literal, because the pieces are joined as neighbouring literals:
// {"count": 2.5} becomes the value of "fields", and the error is told at .../fields/count.
#define WITH_FIELDS(fields) \
  OBJECTS("{\"name\": \"E\", \"components\": [{\"type\": \"Everything\", \"fields\": " fields "}]}")
// Puts a list of calls on the "clicked" event of a Panel, on an object "Button" at index 1, so the
// first call is at /objects/1/components/0/events/clicked/0. The calls can name "Game", the
// receiver at index 0, as a good target. This event carries no value, which the SetFlag row relies
// on; the row about a float value needs "slid" and so writes its object out through OBJECTS.
#define CLICKED(calls)                                                                                     \
  OBJECTS("{\"name\": \"Button\", \"components\": [{\"type\": \"Panel\", \"events\": {\"clicked\": " calls \
          "}}]}")

// Numbers sit just past a limit or clearly over it: 2147483648 is one more than the largest int,
// -1 one less than the smallest unsigned value, and 1e39 fits a double but not a float. Some rows
// fix an order of checks too. Where object 1 refers to the missing "Nope" and object 2 gives "x"
// for a count, the count is told, so values have to be checked across the file before references
// are looked up. In the "Twin" row the receiver is object 0 and the twins are 1 and 2, which puts
// the reference at object 3.
inline const BadFile badFiles[] = {
    BadFile{"syntax", "{\"objects\": [\n  {\"name\": \"A\"},\n]}",
            "scenes/bad.json: line 3, column 1: syntax error while parsing value - unexpected ']'; "
            "expected '[', '{', or a literal",
            true},
    BadFile{"not an object", "[1, 2]",
            "scenes/bad.json: top level: a scene file is a JSON object, not an array", true},
    BadFile{"unknown top-level key", R"({"objets": []})",
            "scenes/bad.json: /objets: unknown key 'objets' (a file holds $schema, include, templates, "
            "objects, materials)",
            true},
    BadFile{"a key with a tab stays one line", R"({"obj\tects": []})",
            "scenes/bad.json: /obj\\x09ects: unknown key 'obj\\x09ects' (a file holds $schema, include, "
            "templates, objects, materials)",
            true},
    BadFile{"object without a name", OBJECTS(R"({"tag": "Player"})"),
            "scenes/bad.json: /objects/1: an object needs a \"name\"", true},
    BadFile{"name with a slash", OBJECTS(R"({"name": "a/b"})"),
            "scenes/bad.json: /objects/1/name: an object's name holds no '/'", true},
    BadFile{"unknown object key", OBJECTS(R"({"name": "A", "colour": 1})"),
            "scenes/bad.json: /objects/1/colour: unknown key 'colour' (an object has name, tag, active, "
            "position, rotation, scale, components, children)",
            true},
    // Keys are read in their order, not the file's: the first unknown one by name is the one told.
    BadFile{"two unknown object keys", OBJECTS(R"({"zone": 1, "name": "A", "colour": 1})"),
            "scenes/bad.json: /objects/1/colour: unknown key 'colour' (an object has name, tag, active, "
            "position, rotation, scale, components, children)",
            true},
    BadFile{"bad placement", OBJECTS(R"({"name": "A", "position": [1, 2]})"),
            "scenes/bad.json: /objects/1/position: expected a list of 3 numbers, got an array of 2", true},
    BadFile{"unknown component", OBJECTS(R"({"name": "A", "components": [{"type": "GameManagr"}]})"),
            "scenes/bad.json: /objects/1/components/0/type: unknown component type 'GameManagr'", true},
    BadFile{"component without type", OBJECTS(R"({"name": "A", "components": [{"fields": {}}]})"),
            "scenes/bad.json: /objects/1/components/0: a component needs a \"type\"", true},
    BadFile{"unknown field", WITH_FIELDS(R"({"cuont": 1})"),
            "scenes/bad.json: /objects/1/components/0/fields/cuont: Everything has no field 'cuont'", true},
    BadFile{"string for an int", WITH_FIELDS(R"({"count": "ten"})"),
            "scenes/bad.json: /objects/1/components/0/fields/count: expected an integer, got a string", true},
    BadFile{"fraction for an int", WITH_FIELDS(R"({"count": 2.5})"),
            "scenes/bad.json: /objects/1/components/0/fields/count: expected an integer, got a number", true},
    BadFile{"int out of range", WITH_FIELDS(R"({"count": 2147483648})"),
            "scenes/bad.json: /objects/1/components/0/fields/count: expected an integer from -2147483648 "
            "to 2147483647",
            true},
    BadFile{"negative unsigned", WITH_FIELDS(R"({"mask": -1})"),
            "scenes/bad.json: /objects/1/components/0/fields/mask: expected an integer from 0 to 4294967295",
            true},
    BadFile{"float overflow", WITH_FIELDS(R"({"speed": 1e39})"),
            "scenes/bad.json: /objects/1/components/0/fields/speed: number too large for a float", true},
    BadFile{"bad list element", WITH_FIELDS(R"({"offsets": [[1, 2, 3], [1, "x", 3]]})"),
            "scenes/bad.json: /objects/1/components/0/fields/offsets/1/1: expected a number, got a string",
            true},
    BadFile{"bad colour", WITH_FIELDS(R"({"tint": "#ff00zz"})"),
            "scenes/bad.json: /objects/1/components/0/fields/tint: a colour's hex digits are 0-9 and a-f",
            true},
    BadFile{"unknown enumeration name", WITH_FIELDS(R"({"gear": "neutral"})"),
            "scenes/bad.json: /objects/1/components/0/fields/gear: expected one of park, reverse, drive "
            "(Gear), got \"neutral\"",
            true},
    BadFile{"reference to nothing", WITH_FIELDS(R"({"object": "Canvas/Nope"})"),
            "scenes/bad.json: /objects/1/components/0/fields/object: no object 'Canvas/Nope' in the scene",
            false},
    BadFile{
        "reference from a child object",
        OBJECTS(R"({"name": "Box", "children": [{"name": "Lid"}, {"name": "Hinge", "components": )"
                R"([{"type": "Everything", "fields": {"count": 1, "object": "Box/Pin"}}]}]})"),
        "scenes/bad.json: /objects/1/children/1/components/0/fields/object: no object 'Box/Pin' in the scene",
        false},
    BadFile{"reference from an included template", R"({"include": ["templates/dangling.json"]})",
            "scenes/templates/dangling.json: /templates/0/children/1/components/0/fields/object: no object "
            "'Rig/Leg' in the scene",
            false},
    BadFile{"a wrong value comes before a wrong reference of an earlier object",
            OBJECTS(R"({"name": "A", "components": [{"type": "Everything", "fields": {"object": "Nope"}}]}, )"
                    R"({"name": "B", "components": [{"type": "Everything", "fields": {"count": "x"}}]})"),
            "scenes/bad.json: /objects/2/components/0/fields/count: expected an integer, got a string", true},
    BadFile{"reference to a missing template", WITH_FIELDS(R"({"templates": [{"template": "Crate"}]})"),
            "scenes/bad.json: /objects/1/components/0/fields/templates/0: no template object 'Crate'", false},
    BadFile{"reference to an object without the component", WITH_FIELDS(R"({"target": "Game"})"),
            "scenes/bad.json: /objects/1/components/0/fields/target: 'Game' has no Target", false},
    BadFile{"reference naming an unfit component",
            WITH_FIELDS(R"({"target": {"object": "E", "component": "Everything"}})"),
            "scenes/bad.json: /objects/1/components/0/fields/target: Everything is not a Target", true},
    BadFile{
        "reference to two objects",
        OBJECTS(
            R"({"name": "Twin"}, {"name": "Twin"}, {"name": "E", "components": [{"type": "Everything", "fields": {"object": "Twin"}}]})"),
        "scenes/bad.json: /objects/3/components/0/fields/object: 'Twin' names more than one object", false},
    BadFile{"unknown material", WITH_FIELDS(R"({"paint": "Gold"})"),
            "scenes/bad.json: /objects/1/components/0/fields/paint: no entry 'Gold' in the file's "
            "\"materials\"",
            false},
    BadFile{"bad material entry", R"({"materials": {"Gold": {"colour": 1}}})",
            "scenes/bad.json: /materials/Gold/colour: unknown key 'colour' (a material has color)", true},
    BadFile{"unknown event",
            OBJECTS(R"({"name": "Button", "components": [{"type": "Panel", "events": {"pressed": []}}]})"),
            "scenes/bad.json: /objects/1/components/0/events/pressed: Panel has no event 'pressed'", true},
    BadFile{"event of a component that is no control",
            OBJECTS(R"({"name": "B", "components": [{"type": "Receiver", "events": {"clicked": []}}]})"),
            "scenes/bad.json: /objects/1/components/0/events/clicked: Receiver has no event 'clicked' "
            "(it is no control)",
            true},
    BadFile{"unknown action", CLICKED(R"([{"object": "Game", "component": "Receiver", "action": "Pong"}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/action: Receiver has no action "
            "'Pong'",
            true},
    BadFile{"target without the component",
            CLICKED(R"([{"object": "Button", "component": "Receiver", "action": "Ping"}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/component: 'Button' has no Receiver",
            false},
    BadFile{"target object missing",
            CLICKED(R"([{"object": "Gme", "component": "Receiver", "action": "Ping"}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/object: no object 'Gme' in the scene",
            false},
    BadFile{"call naming an object and a template",
            CLICKED(R"([{"object": "Game", "template": "Game", "component": "Receiver", "action": "Ping"}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0: a call names either \"object\" or "
            "\"template\", not both",
            true},
    BadFile{"call without an action", CLICKED(R"([{"object": "Game", "component": "Receiver"}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0: a call names its \"component\" and "
            "\"action\", and the \"object\" that holds it",
            true},
    BadFile{
        "wrong fixed argument type",
        CLICKED(R"([{"object": "Game", "component": "Receiver", "action": "SetCount", "argument": "3"}])"),
        "scenes/bad.json: /objects/1/components/0/events/clicked/0/argument: expected an integer, got a "
        "string",
        true},
    BadFile{"argument for an action without one",
            CLICKED(R"([{"object": "Game", "component": "Receiver", "action": "Ping", "argument": 1}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/argument: 'Ping' takes no argument",
            true},
    BadFile{"event without the action's value",
            CLICKED(R"([{"object": "Game", "component": "Receiver", "action": "SetFlag"}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/action: 'SetFlag' takes a bool "
            "but 'clicked' carries no value; give an \"argument\"",
            true},
    BadFile{
        "event value of another type",
        OBJECTS(
            R"({"name": "Button", "components": [{"type": "Panel", "events": {"slid": [{"object": "Game", "component": "Receiver", "action": "SetCount"}]}}]})"),
        "scenes/bad.json: /objects/1/components/0/events/slid/0/action: 'SetCount' takes an int but "
        "'slid' carries a float; give an \"argument\"",
        true},
    BadFile{"argument that cannot be written",
            CLICKED(R"([{"object": "Game", "component": "Receiver", "action": "Drag", "argument": 1}])"),
            "scenes/bad.json: /objects/1/components/0/events/clicked/0/argument: the argument of 'Drag' "
            "cannot be written in a file",
            true},
    BadFile{
        "call into a template from a live control",
        R"({"templates": [{"name": "T", "components": [{"type": "Receiver"}]}], "objects": [{"name": "B", "components": [{"type": "Panel", "events": {"clicked": [{"template": "T", "component": "Receiver", "action": "Ping"}]}}]}]})",
        "scenes/bad.json: /objects/0/components/0/events/clicked/0/template: a call reaches into a "
        "template only from a control of that template",
        false},
    BadFile{
        "call into another template",
        R"({"templates": [{"name": "T", "components": [{"type": "Receiver"}]}, {"name": "U", "components": [{"type": "Panel", "events": {"clicked": [{"template": "T", "component": "Receiver", "action": "Ping"}]}}]}]})",
        "scenes/bad.json: /templates/1/components/0/events/clicked/0/template: a call reaches into a "
        "template only from a control of that template",
        false},
    BadFile{"missing include", R"({"include": ["templates/none.json"]})",
            "scenes/bad.json: /include/0: cannot read 'templates/none.json': No such file or directory",
            false},
    BadFile{"include leaving the folder", R"({"include": ["../secret.json"]})",
            "scenes/bad.json: /include/0: '../secret.json' is not a file of the scenes folder", true},
    BadFile{"syntax error in an include", R"({"include": ["templates/broken.json"]})",
            "scenes/templates/broken.json: line 3, column 1: syntax error while parsing value - "
            "unexpected ']'; expected '[', '{', or a literal",
            false},
    BadFile{"objects in an include", R"({"include": ["templates/objects.json"]})",
            "scenes/templates/objects.json: /objects: unknown key 'objects' in an included file (a file "
            "holds $schema, include, templates, materials)",
            false},
    BadFile{"schema that is no name", R"({"$schema": {"draft": 2020}})",
            "scenes/bad.json: /$schema: expected the name of a schema file, got an object", true}};

#undef OBJECTS
#undef WITH_FIELDS
#undef CLICKED

// Index limits follow from the number of scenes: one scene allows just 0, so index 1 is told as
// out of range "from 0 to 0". The "index twice" row has two scenes, so both its indexes are in
// range and the repeat is the fault left to tell. Names and aliases share one set: the alias
// 'Menu' of scene 1 clashes with the name of scene 0. In the "syntax" row the text is 12
// characters long, so the end of input is met at column 13.
inline const BadList badBuildLists[] = {
    BadList{"syntax", R"({"scenes": [)",
            "scenes/build.json: line 1, column 13: syntax error while parsing value - unexpected end of "
            "input; expected '[', '{', or a literal",
            true},
    BadList{"no scenes", R"({})", "scenes/build.json: top level: a build list has a list \"scenes\"", true},
    BadList{"unknown key", R"({"scenes": [], "levels": []})",
            "scenes/build.json: /levels: unknown key 'levels' (a build list holds $schema, scenes)", true},
    BadList{"a key with a line break stays one line", R"({"sce\nes": []})",
            "scenes/build.json: /sce\\x0Aes: unknown key 'sce\\x0Aes' (a build list holds $schema, scenes)",
            true},
    BadList{"index out of range", R"({"scenes": [{"index": 1, "name": "Menu", "file": "menu.json"}]})",
            "scenes/build.json: /scenes/0/index: expected an index from 0 to 0", false},
    BadList{
        "index twice",
        R"({"scenes": [{"index": 0, "name": "Menu", "file": "menu.json"}, {"index": 0, "name": "Other", "file": "menu.json"}]})",
        "scenes/build.json: /scenes/1/index: index 0 is given twice", false},
    BadList{
        "name twice",
        R"({"scenes": [{"index": 0, "name": "Menu", "file": "menu.json"}, {"index": 1, "name": "Other", "file": "menu.json", "aliases": ["Menu"]}]})",
        "scenes/build.json: /scenes/1/aliases/0: the name 'Menu' is given twice", false},
    BadList{"missing name", R"({"scenes": [{"index": 0, "file": "menu.json"}]})",
            "scenes/build.json: /scenes/0: a scene needs \"name\"", true},
    BadList{"missing file", R"({"scenes": [{"index": 0, "name": "Menu", "file": "garage.json"}]})",
            "scenes/build.json: /scenes/0/file: no file 'garage.json' in the scenes folder", false},
    BadList{"file outside the folder",
            R"({"scenes": [{"index": 0, "name": "Menu", "file": "../menu.json"}]})",
            "scenes/build.json: /scenes/0/file: '../menu.json' is not a file of the scenes folder", true},
    BadList{"unknown scene key",
            R"({"scenes": [{"index": 0, "name": "Menu", "file": "menu.json", "alias": "m"}]})",
            "scenes/build.json: /scenes/0/alias: unknown key 'alias' (a scene has index, name, file, "
            "aliases)",
            true},
    BadList{"schema that is no name", R"({"$schema": 1, "scenes": []})",
            "scenes/build.json: /$schema: expected the name of a schema file, got an integer", true}};

}  // namespace scene_test
