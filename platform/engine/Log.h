#pragma once
// The debug log: plain text lines, no levels or time stamps.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Writes one plain line (to the sink, and into the kept tail).
  void write(std::string_view line);
  // Writes an error of the program itself: "error: " + what.
  void error(std::string_view what);
  // Where lines go as they are written (standard error in the window, console output headless).
  // Lines written while there was none (the store's start-up lines, say) go to the first sink set.
  void setSink(Sink sink);

  // Number of lines written since the start; a mark for since().
  std::size_t count() const { return count_; }
  // Lines written after `mark` that are still kept (the tail keeps the latest `keptLines`).
  std::vector<std::string> since(std::size_t mark) const;
  const std::deque<std::string>& tail() const { return tail_; }

  static constexpr std::size_t keptLines = 4096;

 private:
  Sink sink_;
  std::deque<std::string> tail_;
  std::size_t count_ = 0;
  std::size_t undelivered_ = 0;  // the latest lines written without a sink
};

}  // namespace engine
