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

class Console {
 public:
  using Output = std::function<void(std::string_view line)>;

  // Prints through `output`; takes over the world's log sink to echo its lines.
  Console(World& world, const ComponentRegistry& registry, Output output);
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
  // Prints one line of output (for added commands).
  void print(std::string_view line) const { output_(line); }
  World& world() const { return world_; }

  struct CommandInfo {
    std::string_view name;
    std::string_view usage;
    std::string_view help;
  };
  // Every command, for the help command and the documentation.
  static const std::vector<CommandInfo>& commands();

 private:
  using Handler = void (Console::*)(const ConsoleArgs&);
  struct Command;
  static const std::vector<Command>& table();

  // An object by its path of names from a root ("Canvas/Panel/Play"), or by a plain name, active or
  // not; throws ConsoleError when there is none.
  SceneObject& object(const ConsoleArgs& args, int index) const;
  SceneObject* findObject(std::string_view path) const;
  Component& component(SceneObject& object, const std::string& typeName) const;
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

  World& world_;
  const ComponentRegistry& registry_;
  std::vector<Entry> commands_;
  Output output_;
  std::size_t logMark_ = 0;
  bool liveLog_ = true;
  int failures_ = 0;
  bool quit_ = false;
};

}  // namespace engine
