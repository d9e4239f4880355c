/*
 * Turns the words of a command into typed values, throwing ConsoleError with a message that names
 * the argument when a word is missing or does not fit. The typed readers fetch their words through
 * text(), so a missing word is reported alike by each, and the ranged readers add a check on top
 * of the plain ones. Indexes count from 0 and must not be negative, since only the upper end is
 * checked.
 */
#include "platform/console/ConsoleArgs.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace console {

const std::string& ConsoleArgs::text(int index, std::string_view what) const {
  if (!has(index)) throw ConsoleError(fmt::format("{} is missing", what));
  return words_[static_cast<std::size_t>(index)];
}

int ConsoleArgs::integer(int index, std::string_view what) const {
  const std::string& word = text(index, what);
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Parsing stops at the first character that does not fit, so the end check is what refuses
  // "12abc".
  if (error != std::errc() || end != word.data() + word.size()) {
    throw ConsoleError(fmt::format("{} must be a whole number, not '{}'", what, word));
  }
  return value;
}

float ConsoleArgs::number(int index, std::string_view what) const {
  const std::string& word = text(index, what);
  float value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars reads "inf" and "nan" as numbers; refusing them here matters to numberIn too, since
  // a NaN would pass both comparisons in within().
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw ConsoleError(fmt::format("{} must be a number, not '{}'", what, word));
  }
  return value;
}

namespace {

template <class T>
T within(T value, std::string_view what, T low, T high) {
  if (value < low || value > high)
    throw ConsoleError(fmt::format("{} must be from {} to {}, not {}", what, low, high, value));
  return value;
}

}  // namespace

int ConsoleArgs::integerIn(int index, std::string_view what, int low, int high) const {
  return within(integer(index, what), what, low, high);
}

float ConsoleArgs::numberIn(int index, std::string_view what, float low, float high) const {
  return within(number(index, what), what, low, high);
}

bool ConsoleArgs::boolean(int index, std::string_view what) const {
  const std::string& word = text(index, what);
  if (word == "true" || word == "on" || word == "1") return true;
  if (word == "false" || word == "off" || word == "0") return false;
  throw ConsoleError(fmt::format("{} must be true or false, not '{}'", what, word));
}

glm::vec3 ConsoleArgs::vec3(int first, std::string_view what) const {
  // Braces evaluate left to right, so x is reported first when several words are bad.
  return {number(first, fmt::format("{} x", what)), number(first + 1, fmt::format("{} y", what)),
          number(first + 2, fmt::format("{} z", what))};
}

std::string ConsoleArgs::rest(int first) const {
  std::string joined;
  for (int i = first; i < count(); ++i) {
    if (i > first) joined += ' ';
    joined += words_[static_cast<std::size_t>(i)];
  }
  return joined;
}

void ConsoleArgs::atMost(int max) const {
  // rest(max) starts at the first surplus word: with max 1, "a b c" reports 'b c'.
  if (count() > max) throw ConsoleError(fmt::format("too many words: '{}'", rest(max)));
}

}  // namespace console
