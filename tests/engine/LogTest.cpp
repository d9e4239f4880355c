// The debug log: lines written before anything listens reach the first listener.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace {

// Without a sink the log keeps its lines and hands them to the first one set. Lines already
// delivered leave that backlog, so a replacement sink starts with what is written next.
TEST(Log, LinesWrittenBeforeTheFirstSinkReachItOnceInOrder) {
  engine::Log log;
  log.error("preferences: the file is locked");
  log.write("second");
  std::vector<std::string> first;
  log.setSink([&](std::string_view line) { first.emplace_back(line); });
  EXPECT_EQ(first, (std::vector<std::string>{"error: preferences: the file is locked", "second"}));
  log.write("third");
  std::vector<std::string> second;
  log.setSink([&](std::string_view line) { second.emplace_back(line); });
  log.write("fourth");
  EXPECT_EQ(first.back(), "third");
  EXPECT_EQ(second, (std::vector<std::string>{"fourth"})) << "delivered lines are not sent again";
  // An empty function removes the sink, after which lines are kept again for the next one.
  log.setSink({});
  log.write("while nobody listens");
  log.setSink([&](std::string_view line) { second.emplace_back(line); });
  EXPECT_EQ(second.back(), "while nobody listens");
}

}  // namespace
