#pragma once
// The console: commands that drive a world from a script, standard input or the window's prompt.
// Headless runs, smoke tests and bug reports use it. Every command is listed with an example in
// docs/console.md. The console itself knows the engine's commands (scenes, frames, clocks, stored
// keys, actions, fields, objects, the log); each platform area adds its own (input's keys and
// touches, the ui's press, what the rendering and the sound print, the SDKs' commands).
//
// A bad command prints one line, "error: <command>: <what is wrong>", and the run goes on;
// failures() counts them (a strict run exits non-zero when any failed).
//
// Output is stable from run to run for the same inputs, so a script and its expected output make a
// test: numbers print in their shortest exact form and log lines come out as they are written,
// prefixed "log: ".

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/ConsoleArgs.h"
#include "platform/engine/SceneObject.h"

namespace engine {
class Component;
class ComponentRegistry;
class World;
}  // namespace engine

namespace console {

class Console {
 public:
  using Output = std::function<void(std::string_view line)>;

  // Prints through `output`; takes over the world's log sink to echo its lines.
  Console(engine::World& world, const engine::ComponentRegistry& registry, Output output);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console();

  // Runs one command line (blank lines and comments do nothing); false when it failed.
  bool execute(std::string_view line);
  // Runs every line of `in` until its end or a quit command; gives the number of failed commands.
  int run(std::istream& in);
  int failures() const { return failures_; }
  bool quitRequested() const { return quit_; }

  // Adds a command of a platform area (the ui's press, an SDK's show/close commands, say). Its
  // handler reports a failure by throwing ConsoleError; a name that is taken already is refused with
  // std::logic_error. help lists it before the command `listedBefore` when there is one, else last.
  using ExtraHandler = std::function<void(Console&, const ConsoleArgs&)>;
  void addCommand(std::string name, std::string usage, std::string help, ExtraHandler handler,
                  std::string_view listedBefore = {});
  // Adds something the print command prints: `usage` starts with its word ("camera <path>"), `what`
  // names it in print's help ("a camera"; subjects named together give the words once, the others
  // none). The handler gets print's words, the subject's own first. Listed as addCommand lists.
  void addPrintSubject(std::string usage, std::string what, ExtraHandler handler,
                       std::string_view listedBefore = {});
  // Objects that list leaves out unless asked for --all (those hidden from listings).
  void setListingFilter(std::function<bool(const engine::SceneObject&)> hidden) {
    hidden_ = std::move(hidden);
  }
  // Hears every command line that can change the game (not help, echo, print, list, log) just
  // before it runs; a run's recorder writes them down.
  void setCommandListener(std::function<void(std::string_view line)> listener) {
    commandListener_ = std::move(listener);
  }
  // True while a command runs (what the devices report then comes from the console).
  bool runningCommand() const { return runningCommand_; }

  // Prints one line of output (for added commands).
  void print(std::string_view line) const { output_(line); }
  engine::World& world() const { return world_; }

  // An object by its path of names as the commands take it ("Canvas/Panel/Play", "/Score" for a root),
  // active or not; nullptr when there is none.
  engine::SceneObject* findObject(std::string_view path) const;
  // The object whose path is word `index`; throws ConsoleError when there is none.
  engine::SceneObject& object(const ConsoleArgs& args, int index) const;
  // The component of type T on that object; throws ConsoleError ("'<path>' is not a <kind>") without.
  template <class T>
  T& control(const ConsoleArgs& args, int index, std::string_view kind) const {
    engine::SceneObject& target = object(args, index);
    T* found = target.component<T>();
    if (!found) refuseKind(target, kind);
    return *found;
  }

 private:
  using Handler = void (Console::*)(const ConsoleArgs&);
  struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view help;
    Handler run;
  };
  struct Subject {
    std::string_view usage;
    std::string_view what;
    Handler run;
  };
  static const std::vector<Command>& table();
  static const std::vector<Subject>& subjects();

  [[noreturn]] static void refuseKind(const engine::SceneObject& object, std::string_view kind);
  engine::Component& component(engine::SceneObject& object, const std::string& typeName) const;

  void help(const ConsoleArgs&);
  void echo(const ConsoleArgs&);
  void quit(const ConsoleArgs&);
  void load(const ConsoleArgs&);
  void reload(const ConsoleArgs&);
  void step(const ConsoleArgs&);
  void realtime(const ConsoleArgs&);
  void timescale(const ConsoleArgs&);
  void prefs(const ConsoleArgs&);
  void call(const ConsoleArgs&);
  void set(const ConsoleArgs&);
  void printCommand(const ConsoleArgs&);
  void printField(const ConsoleArgs&);
  void printActive(const ConsoleArgs&);
  void printPlacement(const ConsoleArgs&);
  void printId(const ConsoleArgs&);
  void printUrl(const ConsoleArgs&);
  void printScene(const ConsoleArgs&);
  void printTime(const ConsoleArgs&);
  void log(const ConsoleArgs&);
  void move(const ConsoleArgs&);
  void place(const ConsoleArgs&);
  void activate(const ConsoleArgs&);
  void list(const ConsoleArgs&);
  void app(const ConsoleArgs&);

  // A command, or a subject of print, as the console runs it, in the order help lists them.
  struct Entry {
    std::string name;
    std::string usage;
    std::string help;
    ExtraHandler run;
  };
  // Puts `entry` before the one named `listedBefore`, or last.
  static void insert(std::vector<Entry>& entries, Entry entry, std::string_view listedBefore);
  // print's usage and help, from its subjects.
  void describePrint();

  engine::World& world_;
  const engine::ComponentRegistry& registry_;
  std::vector<Entry> commands_;
  std::vector<Entry> printSubjects_;
  std::function<bool(const engine::SceneObject&)> hidden_;
  Output output_;
  std::size_t logMark_ = 0;
  bool liveLog_ = true;
  int failures_ = 0;
  bool quit_ = false;
  std::function<void(std::string_view line)> commandListener_;
  bool runningCommand_ = false;
};

}  // namespace console
