/*
 * Runs text commands against a live world. execute splits a line, finds the entry by its first
 * word and calls its handler, which reports trouble by throwing; execute turns that into an error
 * line and counts the failure. Built-in commands and print subjects are copied from static tables
 * into per-console lists, where other areas can add their own. Handlers share the lookups
 * findObject, object and component, and the log commands share a mark that tells which log lines
 * have already been dealt with.
 */
#include "platform/console/Console.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/console/CommandLine.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/LiveContext.h"
#include "platform/engine/World.h"

namespace console {

namespace {

// What one command may ask of the frame loop: enough for any script, never enough to stall it.
constexpr int maxStepFrames = 1000000;
constexpr float maxFrameSeconds = 10.0f;
constexpr float maxTimeScale = 100.0f;

using format::angles;
using format::number;
using format::pathOf;
using format::vector;

}  // namespace

// Built once and shared by all consoles; the constructor copies the rows into commands_. The order
// here is the order in which help lists them.
const std::vector<Console::Command>& Console::table() {
  static const std::vector<Command> commands = {
      {"help", "help", "lists the commands", &Console::help},
      {"echo", "echo <text>", "prints the text (to mark places in the output)", &Console::echo},
      {"quit", "quit", "ends the run", &Console::quit},
      {"load", "load <scene name or build index>", "loads a scene now", &Console::load},
      {"reload", "reload", "loads the running scene again from its file (a file that fails keeps it)",
       &Console::reload},
      {"step", "step [frames] [seconds]", "runs frames (default 1 frame of 1/60 s)", &Console::step},
      {"realtime", "realtime <seconds>", "moves the real-time clock on without running a frame",
       &Console::realtime},
      {"timescale", "timescale [value]", "prints or sets the time scale", &Console::timescale},
      {"prefs", "prefs set int|float|string <key> <value> | get <key> | delete <key> | clear | save",
       "reads and writes the stored keys", &Console::prefs},
      {"call", "call <path> <Type> <action> [argument]", "calls a public action of a component",
       &Console::call},
      {"set", "set <path> <Type> <field> <value>", "sets a field of a component (value as in scene files)",
       &Console::set},
      // Its usage and help are made from its subjects (describePrint).
      {"print", "print", "prints", &Console::printCommand},
      {"log", "log [live|quiet]",
       "prints the log lines since the last log command, or turns live echo on/off", &Console::log},
      {"move", "move <path> <x> <y> <z>", "puts an object at a world position", &Console::move},
      {"place", "place <path> <x> <y> <z> <pitch> <yaw> <roll>",
       "puts an object at a world position and rotation", &Console::place},
      {"activate", "activate <path> true|false", "sets an object's own active flag", &Console::activate},
      {"list", "list [path] [--all]",
       "lists the objects under a path (or the roots): path, id, active flags, tag, components; --all "
       "shows hidden ones too",
       &Console::list},
      {"app", "app pause|resume", "the player leaves the game or comes back to it, as a phone tells it",
       &Console::app},
  };
  return commands;
}

// What print prints of the engine's own; the platform areas add theirs (addPrintSubject).
const std::vector<Console::Subject>& Console::subjects() {
  static const std::vector<Subject> subjects = {
      {"field <path> <Type> <field>", "a field", &Console::printField},
      {"active <path>", "an object's active flags, placement or id", &Console::printActive},
      {"placement <path>", "", &Console::printPlacement},
      {"id <path>", "", &Console::printId},
      {"url", "the address last opened", &Console::printUrl},
      {"scene", "the scene", &Console::printScene},
      {"time", "the clocks", &Console::printTime},
  };
  return subjects;
}

namespace {

// Wraps a member function so that built-in entries have the same handler type as those added
// through addCommand and addPrintSubject.
Console::ExtraHandler handlerOf(void (Console::*run)(const ConsoleArgs&)) {
  return [run](Console& console, const ConsoleArgs& args) { (console.*run)(args); };
}

// "active <path>" gives "active". Without a blank, find returns npos and the whole text is the
// word, as for "url".
std::string firstWord(std::string_view usage) {
  return std::string(usage.substr(0, usage.find(' ')));
}

}  // namespace

// The log mark starts at the current count, so the first plain log command leaves out what was
// logged before this console existed.
Console::Console(engine::World& world, const engine::ComponentRegistry& registry, Output output)
    : world_(world), registry_(registry), output_(std::move(output)), logMark_(world.log().count()) {
  for (const Command& c : table()) {
    commands_.push_back({std::string(c.name), std::string(c.usage), std::string(c.help), handlerOf(c.run)});
  }
  for (const Subject& s : subjects()) {
    printSubjects_.push_back(
        {firstWord(s.usage), std::string(s.usage), std::string(s.what), handlerOf(s.run)});
  }
  // Needs both lists filled: it looks for the print command among the commands and builds its text
  // from the subjects.
  describePrint();
  // The sink captures this, which is why the destructor has to replace it. It is installed even
  // while live echo is off and checks the flag for each line.
  world_.log().setSink([this](std::string_view line) {
    if (liveLog_) print(fmt::format("log: {}", line));
  });
}

Console::~Console() {
  // The log belongs to the world, not to the console, so a sink left in place would call into a
  // destroyed object.
  world_.log().setSink({});
}

// True for a command that ran through and also for an empty or comment line. Each false adds
// exactly one to failures_, which run relies on for its result.
bool Console::execute(std::string_view line) {
  std::string error;
  std::optional<std::vector<std::string>> words = splitCommandLine(line, error);
  if (!words) {
    print(fmt::format("error: {}", error));
    ++failures_;
    return false;
  }
  if (words->empty()) return true;
  std::string name = words->front();
  // With the name removed, argument 0 is the first word after the command.
  words->erase(words->begin());
  for (const Entry& command : commands_) {
    if (command.name != name) continue;
    // What changes the game is heard before it runs, so what it causes (frames) comes after it.
    static constexpr std::string_view lookOnly[] = {"help", "echo", "print", "list", "log"};
    // The listener gets the whole line as typed, before the arguments are checked, so it also
    // hears commands that then fail. Unknown names never reach it, and a timescale that merely
    // prints is heard because the test goes by name alone.
    if (commandListener_ && std::find(std::begin(lookOnly), std::end(lookOnly), name) == std::end(lookOnly))
      commandListener_(line);
    // Cleared by a destructor so that the flag also falls when the handler throws.
    struct Running {
      bool& flag;
      explicit Running(bool& f) : flag(f) { flag = true; }
      ~Running() { flag = false; }
    } running(runningCommand_);
    try {
      // The words can be moved out because both the normal path and the catch block return, so the
      // loop does not go on with them.
      command.run(*this, ConsoleArgs(std::move(*words)));
      return true;
    } catch (const std::exception& e) {
      // Any exception derived from std::exception ends just this command, so a script carries on
      // with its next line.
      print(fmt::format("error: {}: {}", name, e.what()));
      ++failures_;
      return false;
    }
  }
  print(fmt::format("error: {}: no such command (help lists them)", name));
  ++failures_;
  return false;
}

void Console::insert(std::vector<Entry>& entries, Entry entry, std::string_view listedBefore) {
  auto at =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == listedBefore; });
  // An empty name appends. So does a name that is not in the list, because find_if then returns
  // the end.
  entries.insert(listedBefore.empty() ? entries.end() : at, std::move(entry));
}

// A duplicate is refused because execute stops at the first match, so a second entry under the
// same name could never run. The exception is a logic_error for the code that registers commands.
void Console::addCommand(std::string name, std::string usage, std::string help, ExtraHandler handler,
                         std::string_view listedBefore) {
  if (std::any_of(commands_.begin(), commands_.end(), [&](const Entry& c) { return c.name == name; }))
    throw std::logic_error("the console already has a command '" + name + "'");
  insert(commands_, {std::move(name), std::move(usage), std::move(help), std::move(handler)}, listedBefore);
}

void Console::addPrintSubject(std::string usage, std::string what, ExtraHandler handler,
                              std::string_view listedBefore) {
  // The subject's name is the first word of its usage, so the usage must begin with the word to be
  // typed after print.
  std::string name = firstWord(usage);
  if (std::any_of(printSubjects_.begin(), printSubjects_.end(),
                  [&](const Entry& s) { return s.name == name; }))
    throw std::logic_error("the console already prints '" + name + "'");
  insert(printSubjects_, {std::move(name), std::move(usage), std::move(what), std::move(handler)},
         listedBefore);
  // The help text of print is made from the subjects, so it has to be rebuilt after each addition.
  describePrint();
}

// Rebuilds both texts from nothing, so it can be called again after any change. A subject with an
// empty help still appears in the usage but not in the sentence: placement and id are covered by
// the wording of active.
void Console::describePrint() {
  std::string usage = "print";
  std::vector<std::string_view> named;
  for (const Entry& subject : printSubjects_) {
    // The text still being just "print" marks the first subject, which follows a blank; the later
    // ones follow a bar.
    usage += (usage == "print" ? " " : " | ") + subject.usage;
    if (!subject.help.empty()) named.push_back(subject.help);
  }
  // "prints a, b, c or d"
  std::string help = "prints";
  for (std::size_t i = 0; i < named.size(); ++i) {
    // Three entries a, b and c give "prints a, b or c"; a single one gives "prints a".
    help += i == 0 ? " " : i + 1 == named.size() ? " or " : ", ";
    help += named[i];
  }
  for (Entry& command : commands_) {
    if (command.name != "print") continue;
    command.usage = std::move(usage);
    command.help = std::move(help);
    return;
  }
}

// Both quit conditions are tested before a line is read, so what follows a quit stays unread in
// the stream. The result counts the failures of this call alone, because failures_ keeps growing
// over the console's life.
int Console::run(std::istream& in) {
  int before = failures_;
  std::string line;
  while (!quit_ && !world_.application().quitRequested() && std::getline(in, line)) execute(line);
  return failures_ - before;
}

// A single name matches the first live object of that name at any depth. With a slash, as in
// Canvas/Score, the first part must be a root and the rest is looked up beneath it. Returns null
// when nothing matches.
engine::SceneObject* Console::findObject(std::string_view path) const {
  // A leading '/' anchors the path at a root: "/Score" is the root Score, not Canvas/Score.
  const bool rooted = path.starts_with('/');
  if (rooted) path.remove_prefix(1);
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& candidate : world_.objects()) {
    // Objects that are no longer alive can still be in the world's list and must not be found by
    // name.
    if (!candidate->isAlive() || candidate->name() != first) continue;
    if (rooted && candidate->transform().parent()) continue;
    if (slash == std::string_view::npos) return candidate.get();
    if (candidate->transform().parent()) continue;
    // A root without the rest of the path does not end the search, since another root of the same
    // name may have it.
    if (engine::Transform* found = candidate->transform().find(path.substr(slash + 1)))
      return &found->object();
  }
  return nullptr;
}

// The throwing form of findObject, for commands whose path stands at a fixed argument position.
engine::SceneObject& Console::object(const ConsoleArgs& args, int index) const {
  const std::string& path = args.text(index, "the object's path");
  if (engine::SceneObject* found = findObject(path)) return *found;
  throw ConsoleError(fmt::format("no object '{}'", path));
}

// Returns the first live component the type describes. An unknown type throws before the object is
// searched, so callers that get a result may use registry_.find with the same name without testing
// for null.
engine::Component& Console::component(engine::SceneObject& target, const std::string& typeName) const {
  const engine::ComponentInfo* info = registry_.find(typeName);
  if (!info) throw ConsoleError(fmt::format("no component type '{}'", typeName));
  for (const auto& c : target.allComponents()) {
    if (c->isAlive() && info->describes(*c)) return *c;
  }
  throw ConsoleError(fmt::format("'{}' has no {}", pathOf(target), typeName));
}

void Console::refuseKind(const engine::SceneObject& target, std::string_view kind) {
  throw ConsoleError(fmt::format("'{}' is not a {}", pathOf(target), kind));
}

// --- Commands --------------------------------------------------------------------------------------

void Console::help(const ConsoleArgs& args) {
  args.atMost(0);
  for (const Entry& c : commands_) print(fmt::format("{}  -- {}", c.usage, c.help));
}

void Console::echo(const ConsoleArgs& args) {
  print(args.rest(0));
}

void Console::quit(const ConsoleArgs& args) {
  args.atMost(0);
  quit_ = true;
}

void Console::load(const ConsoleArgs& args) {
  args.atMost(1);
  const std::string& scene = args.text(0, "the scene");
  int index = -1;
  bool numeric = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
  // A word of digits alone is a build index, anything else a name: "2" asks for scene 2 and
  // "Level2" is looked up. A scene named with digits alone can therefore be reached only by its
  // index.
  index = numeric ? args.integer(0, "the build index") : world_.scenes().indexOf(scene);
  if (index < 0 || index >= world_.scenes().sceneCount())
    throw ConsoleError(fmt::format("no scene '{}'", scene));
  if (!world_.loadSceneNow(index))
    throw ConsoleError(fmt::format("scene '{}' was not loaded (see the log)", scene));
}

void Console::reload(const ConsoleArgs& args) {
  args.atMost(0);
  const int index = world_.scenes().activeSceneIndex();
  if (index < 0) throw ConsoleError("no scene is running");
  if (!world_.loadSceneNow(index))
    throw ConsoleError(fmt::format("scene '{}' kept: its file did not load (see the log)",
                                   world_.scenes().activeSceneName()));
}

void Console::step(const ConsoleArgs& args) {
  args.atMost(2);
  int frames = args.has(0) ? args.integerIn(0, "the number of frames", 0, maxStepFrames) : 1;
  float seconds = args.has(1) ? args.numberIn(1, "the frame time", 0.0f, maxFrameSeconds) : 1.0f / 60.0f;
  // Stops early when a frame asks to quit. Zero frames is allowed and does nothing; step 120
  // without a time runs 120 frames of 1/60 s, 2 seconds in all.
  for (int i = 0; i < frames && !world_.application().quitRequested(); ++i) world_.step(seconds);
}

void Console::realtime(const ConsoleArgs& args) {
  args.atMost(1);
  float seconds = args.number(0, "the seconds");
  if (seconds < 0.0f) throw ConsoleError("the real-time clock only moves on");
  world_.advanceRealTime(seconds);
}

void Console::timescale(const ConsoleArgs& args) {
  args.atMost(1);
  if (args.has(0)) {
    world_.time().timeScale = args.numberIn(0, "the time scale", 0.0f, maxTimeScale);
  } else {
    print(fmt::format("timescale {}", number(world_.time().timeScale)));
  }
}

void Console::prefs(const ConsoleArgs& args) {
  // The first word selects the operation and counts as an argument, so each branch sets its own
  // limit: 4 for set, 2 for get and delete, 1 for clear and save.
  const std::string& what = args.text(0, "what to do (set, get, delete, clear, save)");
  prefs::PrefStore& store = world_.prefs();
  if (what == "set") {
    args.atMost(4);
    const std::string& type = args.text(1, "the type (int, float, string)");
    const std::string& key = args.text(2, "the key");
    if (type == "int") {
      store.setInt(key, args.integer(3, "the value"));
    } else if (type == "float") {
      store.setFloat(key, args.number(3, "the value"));
    } else if (type == "string") {
      // The value may be left out for a string, which stores an empty one.
      store.setString(key, args.has(3) ? args.text(3, "the value") : std::string());
    } else {
      throw ConsoleError(fmt::format("no type '{}' (int, float or string)", type));
    }
  } else if (what == "get") {
    args.atMost(2);
    const std::string& key = args.text(1, "the key");
    // Tested first because the reads below answer with their default for an absent key, which
    // would look like a stored value.
    if (!store.hasKey(key)) {
      print(fmt::format("prefs {}: missing", key));
      return;
    }
    // The store keeps one type per key; a read in another type gives the default, so probe with two.
    std::string text = store.getString(key, "\x01");
    if (text != "\x01") {
      print(fmt::format("prefs {}: string \"{}\"", key, text));
    } else if (int i = store.getInt(key, 1); i == store.getInt(key, 2)) {
      // A stored int 7 reads as 7 with either default. A float key gives 1 and then 2, so the
      // comparison fails and the last branch prints it.
      print(fmt::format("prefs {}: int {}", key, i));
    } else {
      print(fmt::format("prefs {}: float {}", key, store.floatValue(key)));
    }
  } else if (what == "delete") {
    args.atMost(2);
    store.deleteKey(args.text(1, "the key"));
  } else if (what == "clear") {
    args.atMost(1);
    store.deleteAll();
  } else if (what == "save") {
    args.atMost(1);
    if (store.guest())
      throw ConsoleError("a guest run saves nothing: the store could not be read at start (see the log)");
    if (!store.save()) throw ConsoleError("the store could not be saved (see the log)");
  } else {
    throw ConsoleError(fmt::format("no prefs command '{}'", what));
  }
}

namespace {

// A value written on the command line: JSON where it reads as JSON (numbers, true, [1, 2, 3],
// {"object": ...}), otherwise the words as one string.
nlohmann::json commandValue(const std::string& text, bool wantsString) {
  // Where a string is wanted, 123 or true stays text. Elsewhere 5 becomes a number, and a word
  // that is not JSON becomes a string. Quotes that belong to the JSON must be escaped on the line,
  // because splitCommandLine removes bare ones: {"object": 5} is typed as "{\"object\": 5}".
  if (wantsString) return text;
  nlohmann::json value;
  std::string error;
  bool refused = false;
  if (engine::parseJson(text, value, error, {}, &refused)) return value;
  // Text the parser refuses is reported as an error, while text that merely fails to parse falls
  // through and is taken as a string.
  if (refused) throw ConsoleError("the value is refused: " + error);
  return text;
}

}  // namespace

void Console::call(const ConsoleArgs& args) {
  engine::SceneObject& target = object(args, 0);
  const std::string& typeName = args.text(1, "the component type");
  engine::Component& c = component(target, typeName);
  const std::string& name = args.text(2, "the action");
  // The type is known to be registered, since component has already found it.
  const engine::ActionInfo* action = registry_.find(typeName)->action(name);
  if (!action) throw ConsoleError(fmt::format("{} has no action '{}'", typeName, name));
  // Without an argument type the action runs directly, and a surplus word is an error instead of
  // being dropped.
  if (!action->argumentType()) {
    args.atMost(3);
    action->invoke(c, nullptr);
    return;
  }
  if (!args.has(3)) throw ConsoleError(fmt::format("'{}' takes an argument", name));
  engine::LiveContext context(world_, registry_);
  engine::BoundCall bound;
  // Binding converts the value before anything is called, so a value that does not fit leaves the
  // action unrun and the reason is in the context.
  if (!action->bind(commandValue(args.rest(3), *action->argumentType() == typeid(std::string)), context,
                    bound)) {
    throw ConsoleError(context.error());
  }
  bound(c);
}

void Console::set(const ConsoleArgs& args) {
  engine::SceneObject& target = object(args, 0);
  const std::string& typeName = args.text(1, "the component type");
  engine::Component& c = component(target, typeName);
  const std::string& name = args.text(2, "the field");
  const engine::FieldInfo* field = registry_.find(typeName)->field(name);
  if (!field) throw ConsoleError(fmt::format("{} has no field '{}'", typeName, name));
  engine::LiveContext context(world_, registry_);
  nlohmann::json current;
  // The current value is read only to learn its JSON type. If it is a string, the new text is kept
  // as it is, so 123 is written to such a field as "123" and not as a number.
  field->read(c, current);
  engine::PlaceGuard place(context, name);
  // "null" clears a reference or a material; any other field takes the word as it is.
  const std::string value = args.rest(3);
  // In a string field the word null is ordinary text, so the kind is checked before it is taken as
  // a clearing value.
  const bool clears = value == "null" && field->kind().name() != "string";
  if (!field->write(c, clears ? nlohmann::json(nullptr) : commandValue(value, current.is_string()),
                    context)) {
    throw ConsoleError(context.error());
  }
}

void Console::printCommand(const ConsoleArgs& args) {
  const std::string& what = args.text(0, "what to print");
  for (const Entry& subject : printSubjects_) {
    if (subject.name != what) continue;
    // The arguments are passed on whole, with the subject's name still at index 0. Handlers of
    // subjects therefore find the path at index 1, and their atMost limits count the name.
    subject.run(*this, args);
    return;
  }
  throw ConsoleError(fmt::format("cannot print '{}'", what));
}

void Console::printField(const ConsoleArgs& args) {
  args.atMost(4);
  engine::SceneObject& target = object(args, 1);
  engine::Component& c = component(target, args.text(2, "the component type"));
  const std::string& name = args.text(3, "the field");
  const engine::FieldInfo* field = registry_.find(args.text(2, "type"))->field(name);
  if (!field) throw ConsoleError(fmt::format("{} has no field '{}'", args.text(2, "type"), name));
  nlohmann::json value;
  field->read(c, value);
  // Printed as JSON, so a string shows with quotes and the text "5" can be told from the number 5.
  print(fmt::format("field {} {}.{}: {}", pathOf(target), args.text(2, "type"), name, value.dump()));
}

void Console::printActive(const ConsoleArgs& args) {
  args.atMost(2);
  engine::SceneObject& target = object(args, 1);
  print(fmt::format("active {}: {} (in hierarchy {})", pathOf(target), target.ownActive(),
                    target.effectiveActive()));
}

void Console::printPlacement(const ConsoleArgs& args) {
  args.atMost(2);
  engine::SceneObject& target = object(args, 1);
  const engine::Transform& t = target.transform();
  print(fmt::format("placement {}: position {} rotation {} scale {}", pathOf(target), vector(t.position()),
                    angles(t.angles()), vector(t.localScale())));
}

void Console::printId(const ConsoleArgs& args) {
  args.atMost(2);
  engine::SceneObject& target = object(args, 1);
  print(fmt::format("id {}: {}", pathOf(target), target.id()));
}

void Console::printUrl(const ConsoleArgs& args) {
  args.atMost(1);
  const std::string& url = world_.application().lastOpenedUrl();
  print(url.empty() ? std::string("url: none") : fmt::format("url: {}", url));
}

void Console::printScene(const ConsoleArgs& args) {
  args.atMost(1);
  print(fmt::format("scene \"{}\" (build index {})", world_.scenes().activeSceneName(),
                    world_.scenes().activeSceneIndex()));
}

void Console::printTime(const ConsoleArgs& args) {
  args.atMost(1);
  const engine::Time& t = world_.time();
  print(fmt::format("time: frame {} game {} real {} scale {}", t.frame, number(static_cast<float>(t.time)),
                    number(static_cast<float>(t.realTime)), number(t.timeScale)));
}

void Console::list(const ConsoleArgs& args) {
  args.atMost(2);
  bool all = false;
  std::string path;
  // The flag and the path may come in either order, so the words are sorted out one by one.
  for (int i = 0; i < args.count(); ++i) {
    const std::string& word = args.text(i, "a path or --all");
    if (word == "--all") {
      all = true;
    } else if (path.empty()) {
      path = word;
    } else {
      throw ConsoleError(fmt::format("one path at most, not '{}' as well", word));
    }
  }
  // Holds one level only: the live roots, or the live direct children of the given object, not
  // their descendants.
  std::vector<engine::SceneObject*> shown;
  if (path.empty()) {
    for (const auto& candidate : world_.objects()) {
      if (candidate->isAlive() && !candidate->transform().parent()) shown.push_back(candidate.get());
    }
  } else {
    // Uses findObject directly because --all may stand first, which leaves the path without a
    // fixed index.
    engine::SceneObject* parent = findObject(path);
    if (!parent) throw ConsoleError(fmt::format("no object '{}'", path));
    for (engine::Transform* child : parent->transform().children()) {
      if (child->object().isAlive()) shown.push_back(&child->object());
    }
  }
  for (engine::SceneObject* object : shown) {
    // The filter is optional; with none set, everything is listed even without --all.
    if (!all && hidden_ && hidden_(*object)) continue;
    print("object " + format::objectLine(*object, registry_));
  }
}

void Console::app(const ConsoleArgs& args) {
  args.atMost(1);
  const std::string& what = args.text(0, "pause or resume");
  // Checked beforehand because the call below would take any word other than pause as a resume.
  if (what != "pause" && what != "resume")
    throw ConsoleError(fmt::format("'{}' is neither pause nor resume", what));
  world_.application().setPaused(what == "pause");
}

void Console::log(const ConsoleArgs& args) {
  args.atMost(1);
  if (args.has(0)) {
    const std::string& mode = args.text(0, "the mode");
    if (mode != "live" && mode != "quiet") throw ConsoleError(fmt::format("no log mode '{}'", mode));
    liveLog_ = mode == "live";
    // Moving the mark on a mode change drops the lines logged so far. After log quiet, a later
    // plain log therefore does not repeat what was echoed live.
    logMark_ = world_.log().count();
    return;
  }
  for (const std::string& line : world_.log().since(logMark_)) print(fmt::format("log: {}", line));
  // The next plain log starts where this one ended.
  logMark_ = world_.log().count();
}

void Console::move(const ConsoleArgs& args) {
  args.atMost(4);
  object(args, 0).transform().setPosition(args.vec3(1, "position"));
}

void Console::place(const ConsoleArgs& args) {
  args.atMost(7);
  engine::Transform& t = object(args, 0).transform();
  glm::vec3 position = args.vec3(1, "position");
  // All six numbers are read before the object is touched, so an exception from any of them leaves
  // it where it was. Position takes arguments 1 to 3, the angles 4 to 6.
  glm::vec3 angles{args.number(4, "pitch"), args.number(5, "yaw"), args.number(6, "roll")};
  t.setPose(position, engine::quatFromEuler(angles));
}

void Console::activate(const ConsoleArgs& args) {
  args.atMost(2);
  object(args, 0).setActive(args.boolean(1, "the flag"));
}

}  // namespace console
