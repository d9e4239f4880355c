#pragma once
// The words of one console command, with readers that fail with a clear message.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace console {

// A command that cannot be carried out: the console prints "error: <command>: <what>".
class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConsoleArgs {
 public:
  explicit ConsoleArgs(std::vector<std::string> words) : words_(std::move(words)) {}

  // Number of words after the command's own (and sub-command's) words.
  int count() const { return static_cast<int>(words_.size()); }
  bool has(int index) const { return index < count(); }
  const std::string& text(int index, std::string_view what) const;
  int integer(int index, std::string_view what) const;
  float number(int index, std::string_view what) const;
  // The same, refused outside [low, high].
  int integerIn(int index, std::string_view what, int low, int high) const;
  float numberIn(int index, std::string_view what, float low, float high) const;
  bool boolean(int index, std::string_view what) const;  // true/false, on/off, 1/0
  glm::vec3 vec3(int first, std::string_view what) const;
  // The words from `first` on, joined by single blanks.
  std::string rest(int first) const;
  // Fails unless there are at most `max` words.
  void atMost(int max) const;

 private:
  std::vector<std::string> words_;
};

}  // namespace console
