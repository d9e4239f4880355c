#pragma once
// The console: commands that drive a world from a script, standard input or the window's prompt.
// Headless runs, smoke tests and bug reports use it. Every command is listed with an example in
// docs/console.md. A bad command prints one line, "error: <command>: <what is wrong>", and the
// run goes on; failures() counts them (a strict run exits non-zero when any failed).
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

namespace engine {
class Component;
class ComponentRegistry;
class SceneObject;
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

  // Adds a command of a platform area (an SDK's show/close commands, say). Its handler reports a
  // failure by throwing ConsoleError; a name that is taken already is refused with std::logic_error.
  using ExtraHandler = std::function<void(Console&, const ConsoleArgs&)>;
  void addCommand(std::string name, std::string usage, std::string help, ExtraHandler handler);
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

  struct CommandInfo {
    std::string_view name;
    std::string_view usage;
    std::string_view help;
  };
  // Every command, for the help command and the documentation.
  static const std::vector<CommandInfo>& commands();

  // An object by its path of names as the commands take it ("Canvas/Panel/Play", "/Score" for a root),
  // active or not; nullptr when there is none.
  engine::SceneObject* findObject(std::string_view path) const;

 private:
  using Handler = void (Console::*)(const ConsoleArgs&);
  struct Command;
  static const std::vector<Command>& table();

  // An object by its path of names from a root ("Canvas/Panel/Play"), or by a plain name, active or
  // not; throws ConsoleError when there is none.
  engine::SceneObject& object(const ConsoleArgs& args, int index) const;
  engine::Component& component(engine::SceneObject& object, const std::string& typeName) const;
  template <class T>
  T& control(const ConsoleArgs& args, int index, std::string_view kind) const;

  void help(const ConsoleArgs&);
  void echo(const ConsoleArgs&);
  void quit(const ConsoleArgs&);
  void load(const ConsoleArgs&);
  void reload(const ConsoleArgs&);
  void step(const ConsoleArgs&);
  void realtime(const ConsoleArgs&);
  void timescale(const ConsoleArgs&);
  void prefs(const ConsoleArgs&);
  void press(const ConsoleArgs&);
  void call(const ConsoleArgs&);
  void set(const ConsoleArgs&);
  void printCommand(const ConsoleArgs&);
  void log(const ConsoleArgs&);
  void key(const ConsoleArgs&);
  void touch(const ConsoleArgs&);
  void mouse(const ConsoleArgs&);
  void axis(const ConsoleArgs&);
  void tilt(const ConsoleArgs&);
  void move(const ConsoleArgs&);
  void place(const ConsoleArgs&);
  void activate(const ConsoleArgs&);
  void list(const ConsoleArgs&);
  void app(const ConsoleArgs&);

  // A command as the console runs it: the built-in ones first, then those added by addCommand.
  struct Entry {
    std::string name;
    std::string usage;
    std::string help;
    ExtraHandler run;
  };

  engine::World& world_;
  const engine::ComponentRegistry& registry_;
  std::vector<Entry> commands_;
  Output output_;
  std::size_t logMark_ = 0;
  bool liveLog_ = true;
  int failures_ = 0;
  bool quit_ = false;
  std::function<void(std::string_view line)> commandListener_;
  bool runningCommand_ = false;
};

}  // namespace console
