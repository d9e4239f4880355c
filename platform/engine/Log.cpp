/*
 * Keeps a bounded tail of lines and passes each on to a sink, at once or when one is set.
 */
#include "platform/engine/Log.h"

#include <algorithm>

namespace engine {

void Log::write(std::string_view line) {
  tail_.emplace_back(line);
  if (tail_.size() > keptLines) tail_.pop_front();
  ++count_;
  if (sink_) {
    sink_(line);
  } else {
    ++undelivered_;
  }
}

void Log::setSink(Sink sink) {
  sink_ = std::move(sink);
  if (!sink_) return;
  // With 5000 lines waiting and 4096 kept, only those 4096 can still be delivered.
  std::size_t pending = std::min(undelivered_, tail_.size());
  undelivered_ = 0;
  for (std::size_t i = tail_.size() - pending; i < tail_.size(); ++i) sink_(tail_[i]);
}

void Log::error(std::string_view what) {
  write(std::string("error: ").append(what));
}

std::vector<std::string> Log::since(std::size_t mark) const {
  // With 5000 written and 4096 kept, first is 904, so mark 1000 starts at index 96.
  std::size_t first = count_ - tail_.size();  // line number of tail_.front()
  std::size_t from = mark > first ? mark - first : 0;
  if (from >= tail_.size()) return {};
  return {tail_.begin() + static_cast<std::ptrdiff_t>(from), tail_.end()};
}

}  // namespace engine
