#include "platform/console/Console.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/console/CommandLine.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/LiveContext.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Persistence.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlFocus.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/Toggle.h"

namespace console {

struct Console::Command {
  CommandInfo info;
  Handler run;
};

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

const std::vector<Console::Command>& Console::table() {
  static const std::vector<Command> commands = {
      {{"help", "help", "lists the commands"}, &Console::help},
      {{"echo", "echo <text>", "prints the text (to mark places in the output)"}, &Console::echo},
      {{"quit", "quit", "ends the run"}, &Console::quit},
      {{"load", "load <scene name or build index>", "loads a scene now"}, &Console::load},
      {{"reload", "reload", "loads the running scene again from its file (a file that fails keeps it)"},
       &Console::reload},
      {{"step", "step [frames] [seconds]", "runs frames (default 1 frame of 1/60 s)"}, &Console::step},
      {{"realtime", "realtime <seconds>", "moves the real-time clock on without running a frame"},
       &Console::realtime},
      {{"timescale", "timescale [value]", "prints or sets the time scale"}, &Console::timescale},
      {{"prefs", "prefs set int|float|string <key> <value> | get <key> | delete <key> | clear | save",
        "reads and writes the stored keys"},
       &Console::prefs},
      {{"press",
        "press <path> click | down | up | toggle <on> | choose <index> | slide <value> | type <text> | "
        "submit | drag begin|move|end <dx> <dy> [<x> <y>] | tap",
        "works a control as a player would"},
       &Console::press},
      {{"call", "call <path> <Type> <action> [argument]", "calls a public action of a component"},
       &Console::call},
      {{"set", "set <path> <Type> <field> <value>", "sets a field of a component (value as in scene files)"},
       &Console::set},
      {{"print",
        "print field <path> <Type> <field> | text <path> | active <path> | placement <path> | id <path> | "
        "camera <path> | material <path> [index] | audio <path> | sky | url | scene | time",
        "prints a field, a control's text, an object's active flags, placement or id, a camera, a renderer's "
        "material, a sound, the scene's sky, the address last opened, the scene or the clocks"},
       &Console::printCommand},
      {{"log", "log [live|quiet]",
        "prints the log lines since the last log command, or turns live echo on/off"},
       &Console::log},
      {{"key", "key <name> down|up", "presses or releases a key"}, &Console::key},
      {{"touch", "touch <finger> began|moved|ended|canceled [x y]", "puts a finger down, moves or lifts it"},
       &Console::touch},
      {{"mouse", "mouse move <x> <y> | mouse button <n> down|up", "moves the pointer or works a button"},
       &Console::mouse},
      {{"axis", "axis <name> <value>", "sets a named input axis (\"scroll\", \"steer\" ...)"},
       &Console::axis},
      {{"tilt", "tilt <x> <y> <z>", "sets the device's acceleration (tilt), in g"}, &Console::tilt},
      {{"move", "move <path> <x> <y> <z>", "puts an object at a world position"}, &Console::move},
      {{"place", "place <path> <x> <y> <z> <pitch> <yaw> <roll>",
        "puts an object at a world position and rotation"},
       &Console::place},
      {{"activate", "activate <path> true|false", "sets an object's own active flag"}, &Console::activate},
      {{"list", "list [path] [--all]",
        "lists the objects under a path (or the roots): path, id, active flags, tag, components; --all "
        "shows hidden ones too"},
       &Console::list},
      {{"app", "app pause|resume", "the player leaves the game or comes back to it, as a phone tells it"},
       &Console::app},
  };
  return commands;
}

const std::vector<Console::CommandInfo>& Console::commands() {
  static const std::vector<CommandInfo> infos = [] {
    std::vector<CommandInfo> list;
    for (const Command& c : table()) list.push_back(c.info);
    return list;
  }();
  return infos;
}

Console::Console(engine::World& world, const engine::ComponentRegistry& registry, Output output)
    : world_(world), registry_(registry), output_(std::move(output)), logMark_(world.log().count()) {
  for (const Command& c : table()) {
    commands_.push_back({std::string(c.info.name), std::string(c.info.usage), std::string(c.info.help),
                         [run = c.run](Console& console, const ConsoleArgs& args) { (console.*run)(args); }});
  }
  world_.log().setSink([this](std::string_view line) {
    if (liveLog_) print(fmt::format("log: {}", line));
  });
}

Console::~Console() {
  world_.log().setSink({});
}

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
  words->erase(words->begin());
  for (const Entry& command : commands_) {
    if (command.name != name) continue;
    // What changes the game is heard before it runs, so what it causes (frames) comes after it.
    static constexpr std::string_view lookOnly[] = {"help", "echo", "print", "list", "log"};
    if (commandListener_ && std::find(std::begin(lookOnly), std::end(lookOnly), name) == std::end(lookOnly))
      commandListener_(line);
    struct Running {
      bool& flag;
      explicit Running(bool& f) : flag(f) { flag = true; }
      ~Running() { flag = false; }
    } running(runningCommand_);
    try {
      command.run(*this, ConsoleArgs(std::move(*words)));
      return true;
    } catch (const std::exception& e) {
      print(fmt::format("error: {}: {}", name, e.what()));
      ++failures_;
      return false;
    }
  }
  print(fmt::format("error: {}: no such command (help lists them)", name));
  ++failures_;
  return false;
}

void Console::addCommand(std::string name, std::string usage, std::string help, ExtraHandler handler) {
  if (std::any_of(commands_.begin(), commands_.end(), [&](const Entry& c) { return c.name == name; }))
    throw std::logic_error("the console already has a command '" + name + "'");
  commands_.push_back({std::move(name), std::move(usage), std::move(help), std::move(handler)});
}

int Console::run(std::istream& in) {
  int before = failures_;
  std::string line;
  while (!quit_ && !world_.application().quitRequested() && std::getline(in, line)) execute(line);
  return failures_ - before;
}

engine::SceneObject* Console::findObject(std::string_view path) const {
  // A leading '/' anchors the path at a root: "/Score" is the root Score, not Canvas/Score.
  const bool rooted = path.starts_with('/');
  if (rooted) path.remove_prefix(1);
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& candidate : world_.objects()) {
    if (!candidate->isAlive() || candidate->name() != first) continue;
    if (rooted && candidate->transform().parent()) continue;
    if (slash == std::string_view::npos) return candidate.get();
    if (candidate->transform().parent()) continue;
    if (engine::Transform* found = candidate->transform().find(path.substr(slash + 1)))
      return &found->object();
  }
  return nullptr;
}

engine::SceneObject& Console::object(const ConsoleArgs& args, int index) const {
  const std::string& path = args.text(index, "the object's path");
  if (engine::SceneObject* found = findObject(path)) return *found;
  throw ConsoleError(fmt::format("no object '{}'", path));
}

engine::Component& Console::component(engine::SceneObject& target, const std::string& typeName) const {
  const engine::ComponentInfo* info = registry_.find(typeName);
  if (!info) throw ConsoleError(fmt::format("no component type '{}'", typeName));
  for (const auto& c : target.allComponents()) {
    if (c->isAlive() && info->describes(*c)) return *c;
  }
  throw ConsoleError(fmt::format("'{}' has no {}", pathOf(target), typeName));
}

template <class T>
T& Console::control(const ConsoleArgs& args, int index, std::string_view kind) const {
  engine::SceneObject& target = object(args, index);
  T* found = target.component<T>();
  if (!found) throw ConsoleError(fmt::format("'{}' is not a {}", pathOf(target), kind));
  return *found;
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
      store.setString(key, args.has(3) ? args.text(3, "the value") : std::string());
    } else {
      throw ConsoleError(fmt::format("no type '{}' (int, float or string)", type));
    }
  } else if (what == "get") {
    args.atMost(2);
    const std::string& key = args.text(1, "the key");
    if (!store.hasKey(key)) {
      print(fmt::format("prefs {}: missing", key));
      return;
    }
    // The store keeps one type per key; a read in another type gives the default, so probe with two.
    std::string text = store.getString(key, "\x01");
    if (text != "\x01") {
      print(fmt::format("prefs {}: string \"{}\"", key, text));
    } else if (int i = store.getInt(key, 1); i == store.getInt(key, 2)) {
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

void Console::press(const ConsoleArgs& args) {
  const std::string& how = args.text(1, "how to press (click, toggle, choose ...)");
  auto refused = [&](std::string_view kind) {
    return ConsoleError(fmt::format("the {} '{}' does not take it (inactive or not accepting input)", kind,
                                    args.text(0, "path")));
  };
  if (how == "click" || how == "down" || how == "up") {
    args.atMost(2);
    ui::Button& button = control<ui::Button>(args, 0, "button");
    bool taken = how == "click" ? button.click() : how == "down" ? button.press() : button.release();
    if (!taken) throw refused("button");
  } else if (how == "toggle") {
    args.atMost(3);
    ui::Toggle& toggle = control<ui::Toggle>(args, 0, "toggle");
    if (!toggle.isLive()) throw refused("toggle");
    toggle.setChecked(args.boolean(2, "the state"));
  } else if (how == "choose") {
    args.atMost(3);
    ui::Dropdown& dropdown = control<ui::Dropdown>(args, 0, "dropdown");
    if (!dropdown.isLive()) throw refused("dropdown");
    dropdown.setValue(args.integer(2, "the entry"));
  } else if (how == "slide") {
    args.atMost(3);
    ui::Slider& slider = control<ui::Slider>(args, 0, "slider");
    if (!slider.isLive()) throw refused("slider");
    slider.setValue(args.number(2, "the value"));
  } else if (how == "type") {
    args.atMost(3);
    ui::InputField& field = control<ui::InputField>(args, 0, "input field");
    if (!field.type(args.has(2) ? args.text(2, "the text") : std::string())) throw refused("input field");
  } else if (how == "submit") {
    args.atMost(2);
    if (!control<ui::InputField>(args, 0, "input field").submit()) throw refused("input field");
  } else if (how == "drag") {
    args.atMost(7);
    ui::DragArea& area = control<ui::DragArea>(args, 0, "drag area");
    const std::string& phase = args.text(2, "the drag phase (begin, move, end)");
    ui::PointerEvent event;
    event.delta = {args.number(3, "dx"), args.number(4, "dy")};
    if (args.has(5)) event.position = {args.number(5, "x"), args.number(6, "y")};
    event.pointerId = -1;
    bool taken = phase == "begin"  ? area.beginDrag(event)
                 : phase == "move" ? area.drag(event)
                 : phase == "end"  ? area.endDrag(event)
                                   : throw ConsoleError(fmt::format("no drag phase '{}'", phase));
    if (!taken) throw refused("drag area");
  } else if (how == "tap") {
    args.atMost(2);
    engine::SceneObject& target = object(args, 0);
    engine::Component* focusable = ui::ControlFocus::controlOf(target);
    if (!focusable)
      throw ConsoleError(fmt::format("'{}' is no button, toggle, dropdown or slider", pathOf(target)));
    if (!ui::ControlFocus::press(*focusable)) throw refused("control");
  } else {
    throw ConsoleError(fmt::format("no way to press '{}'", how));
  }
}

namespace {

// A value written on the command line: JSON where it reads as JSON (numbers, true, [1, 2, 3],
// {"object": ...}), otherwise the words as one string.
nlohmann::json commandValue(const std::string& text, bool wantsString) {
  if (wantsString) return text;
  nlohmann::json value;
  std::string error;
  bool refused = false;
  if (engine::parseJson(text, value, error, {}, &refused)) return value;
  if (refused) throw ConsoleError("the value is refused: " + error);
  return text;
}

}  // namespace

void Console::call(const ConsoleArgs& args) {
  engine::SceneObject& target = object(args, 0);
  const std::string& typeName = args.text(1, "the component type");
  engine::Component& c = component(target, typeName);
  const std::string& name = args.text(2, "the action");
  const engine::ActionInfo* action = registry_.find(typeName)->action(name);
  if (!action) throw ConsoleError(fmt::format("{} has no action '{}'", typeName, name));
  if (!action->argumentType()) {
    args.atMost(3);
    action->invoke(c, nullptr);
    return;
  }
  if (!args.has(3)) throw ConsoleError(fmt::format("'{}' takes an argument", name));
  engine::LiveContext context(world_, registry_);
  engine::BoundCall bound;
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
  field->read(c, current);
  engine::PlaceGuard place(context, name);
  // "null" clears a reference or a material; any other field takes the word as it is.
  const std::string value = args.rest(3);
  const bool clears = value == "null" && field->kind().name() != "string";
  if (!field->write(c, clears ? nlohmann::json(nullptr) : commandValue(value, current.is_string()),
                    context)) {
    throw ConsoleError(context.error());
  }
}

void Console::printCommand(const ConsoleArgs& args) {
  const std::string& what = args.text(0, "what to print");
  if (what == "text") {
    args.atMost(2);
    engine::SceneObject& target = object(args, 1);
    std::string text;
    if (auto* label = target.component<ui::Text>()) {
      text = label->text;
    } else if (auto* label3d = target.component<ui::Text3D>()) {
      text = label3d->text;
    } else if (auto* field = target.component<ui::InputField>()) {
      text = field->text();
    } else if (auto* dropdown = target.component<ui::Dropdown>()) {
      text = dropdown->shownText();
    } else {
      throw ConsoleError(fmt::format("'{}' shows no text", pathOf(target)));
    }
    print(fmt::format("text {}: \"{}\"", pathOf(target), text));
  } else if (what == "active") {
    args.atMost(2);
    engine::SceneObject& target = object(args, 1);
    print(fmt::format("active {}: {} (in hierarchy {})", pathOf(target), target.ownActive(),
                      target.effectiveActive()));
  } else if (what == "placement") {
    args.atMost(2);
    engine::SceneObject& target = object(args, 1);
    const engine::Transform& t = target.transform();
    print(fmt::format("placement {}: position {} rotation {} scale {}", pathOf(target), vector(t.position()),
                      angles(t.angles()), vector(t.localScale())));
  } else if (what == "field") {
    args.atMost(4);
    engine::SceneObject& target = object(args, 1);
    engine::Component& c = component(target, args.text(2, "the component type"));
    const std::string& name = args.text(3, "the field");
    const engine::FieldInfo* field = registry_.find(args.text(2, "type"))->field(name);
    if (!field) throw ConsoleError(fmt::format("{} has no field '{}'", args.text(2, "type"), name));
    nlohmann::json value;
    field->read(c, value);
    print(fmt::format("field {} {}.{}: {}", pathOf(target), args.text(2, "type"), name, value.dump()));
  } else if (what == "id") {
    args.atMost(2);
    engine::SceneObject& target = object(args, 1);
    print(fmt::format("id {}: {}", pathOf(target), target.id()));
  } else if (what == "camera") {
    args.atMost(2);
    render::Camera& camera = control<render::Camera>(args, 1, "camera");
    print(fmt::format("camera {}: {}", pathOf(camera.object()), format::cameraLine(camera)));
  } else if (what == "material") {
    args.atMost(3);
    render::Renderer& renderer = control<render::Renderer>(args, 1, "renderer");
    int index = args.has(2) ? args.integerIn(2, "the material's index", 0, 1000) : 0;
    if (index >= static_cast<int>(renderer.materials.size())) {
      throw ConsoleError(
          fmt::format("'{}' has {} materials", pathOf(renderer.object()), renderer.materials.size()));
    }
    print(fmt::format("material {} [{}]: {}", pathOf(renderer.object()), index,
                      format::materialLine(renderer.materials[static_cast<std::size_t>(index)].get())));
  } else if (what == "sky") {
    args.atMost(1);
    const render::RenderSystem* rendering = world_.tryOf<render::RenderSystem>();
    if (!rendering) throw ConsoleError("this run draws nothing, so it has no sky");
    print(fmt::format("sky: {}", format::materialLine(rendering->settings().skyMaterial().get())));
  } else if (what == "audio") {
    args.atMost(2);
    audio::AudioSource& source = control<audio::AudioSource>(args, 1, "sound source");
    print(fmt::format("audio {}: {}", pathOf(source.object()), format::audioLine(source)));
  } else if (what == "url") {
    args.atMost(1);
    const std::string& url = world_.application().lastOpenedUrl();
    print(url.empty() ? std::string("url: none") : fmt::format("url: {}", url));
  } else if (what == "scene") {
    args.atMost(1);
    print(fmt::format("scene \"{}\" (build index {})", world_.scenes().activeSceneName(),
                      world_.scenes().activeSceneIndex()));
  } else if (what == "time") {
    args.atMost(1);
    const engine::Time& t = world_.time();
    print(fmt::format("time: frame {} game {} real {} scale {}", t.frame, number(static_cast<float>(t.time)),
                      number(static_cast<float>(t.realTime)), number(t.timeScale)));
  } else {
    throw ConsoleError(fmt::format("cannot print '{}'", what));
  }
}

void Console::list(const ConsoleArgs& args) {
  args.atMost(2);
  bool all = false;
  std::string path;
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
  std::vector<engine::SceneObject*> shown;
  if (path.empty()) {
    for (const auto& candidate : world_.objects()) {
      if (candidate->isAlive() && !candidate->transform().parent()) shown.push_back(candidate.get());
    }
  } else {
    engine::SceneObject* parent = findObject(path);
    if (!parent) throw ConsoleError(fmt::format("no object '{}'", path));
    for (engine::Transform* child : parent->transform().children()) {
      if (child->object().isAlive()) shown.push_back(&child->object());
    }
  }
  for (engine::SceneObject* object : shown) {
    if (!all && render::persistenceOf(*object).hidden) continue;
    print("object " + format::objectLine(*object, registry_));
  }
}

void Console::app(const ConsoleArgs& args) {
  args.atMost(1);
  const std::string& what = args.text(0, "pause or resume");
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
    logMark_ = world_.log().count();
    return;
  }
  for (const std::string& line : world_.log().since(logMark_)) print(fmt::format("log: {}", line));
  logMark_ = world_.log().count();
}

void Console::key(const ConsoleArgs& args) {
  args.atMost(2);
  const std::string& state = args.text(1, "down or up");
  if (state != "down" && state != "up") throw ConsoleError(fmt::format("'{}' is neither down nor up", state));
  world_.of<input::Input>().setKey(args.text(0, "the key"), state == "down");
}

void Console::touch(const ConsoleArgs& args) {
  args.atMost(4);
  int finger = args.integer(0, "the finger");
  const std::string& phase = args.text(1, "the phase");
  input::Input& input = world_.of<input::Input>();
  bool taken = false;
  if (phase == "began" || phase == "moved") {
    glm::vec2 position{args.number(2, "x"), args.number(3, "y")};
    taken = phase == "began" ? input.touchBegan(finger, position) : input.touchMoved(finger, position);
  } else if (phase == "ended" || phase == "canceled") {
    args.atMost(2);
    taken = phase == "ended" ? input.touchEnded(finger) : input.touchCanceled(finger);
  } else {
    throw ConsoleError(fmt::format("no touch phase '{}'", phase));
  }
  if (!taken) throw ConsoleError(fmt::format("finger {} cannot be {} now", finger, phase));
}

void Console::mouse(const ConsoleArgs& args) {
  const std::string& what = args.text(0, "move or button");
  input::Input& input = world_.of<input::Input>();
  if (what == "move") {
    args.atMost(3);
    input.setMousePosition({args.number(1, "x"), args.number(2, "y")});
  } else if (what == "button") {
    args.atMost(3);
    const std::string& state = args.text(2, "down or up");
    if (state != "down" && state != "up")
      throw ConsoleError(fmt::format("'{}' is neither down nor up", state));
    input.setMouseButton(args.integer(1, "the button"), state == "down");
  } else {
    throw ConsoleError(fmt::format("no mouse command '{}'", what));
  }
}

void Console::axis(const ConsoleArgs& args) {
  args.atMost(2);
  world_.of<input::Input>().setAxis(args.text(0, "the axis"), args.number(1, "the value"));
}

void Console::tilt(const ConsoleArgs& args) {
  args.atMost(3);
  world_.of<input::Input>().setAcceleration(args.vec3(0, "tilt"));
}

void Console::move(const ConsoleArgs& args) {
  args.atMost(4);
  object(args, 0).transform().setPosition(args.vec3(1, "position"));
}

void Console::place(const ConsoleArgs& args) {
  args.atMost(7);
  engine::Transform& t = object(args, 0).transform();
  glm::vec3 position = args.vec3(1, "position");
  glm::vec3 angles{args.number(4, "pitch"), args.number(5, "yaw"), args.number(6, "roll")};
  t.setPose(position, engine::quatFromEuler(angles));
}

void Console::activate(const ConsoleArgs& args) {
  args.atMost(2);
  object(args, 0).setActive(args.boolean(1, "the flag"));
}

}  // namespace console
