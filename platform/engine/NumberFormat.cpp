#include "platform/engine/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

// Digits shown before the general form switches to an exponent (doubles and floats).
constexpr int doubleFixedLimit = 15;
constexpr int floatFixedLimit = 7;

std::string nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

unsigned long long magnitudeOf(long long value) {
  // Through unsigned arithmetic so the most negative value has a magnitude too.
  return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

std::string decimalDigits(unsigned long long value) {
  std::array<char, 24> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// Adds one to a string of decimal digits, growing it on carry ("999" -> "1000").
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The shortest digits that read back as the same value, as "d[.ddd]e(+|-)XX".
template <class T>
std::string shortestScientific(T magnitude) {
  std::array<char, 64> buffer{};
  auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

void NumberFormat::appendGrouped(std::string& out, std::string_view digits) const {
  auto size = static_cast<int>(digits.size());
  int group = culture_.groupSize;
  if (group <= 0 || size <= group) {
    out.append(digits);
    return;
  }
  int first = size % group == 0 ? group : size % group;
  out.append(digits.substr(0, static_cast<std::size_t>(first)));
  for (int at = first; at < size; at += group) {
    out.append(culture_.groupSeparator);
    out.append(digits.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(group)));
  }
}

std::string NumberFormat::n2(double value) const {
  if (!std::isfinite(value)) return nonFinite(value);
  double magnitude = std::fabs(value);
  // Below 0.001 the third decimal is 0, so the value rounds to zero.
  if (magnitude < 0.001) return "0" + culture_.decimalSeparator + "00";

  // Write the exact binary value: a double with binary exponent e has at most 53 - e fractional
  // bits, and each needs one decimal digit. Rounding happens afterwards, half away from zero.
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  int precision = std::max(3, 53 - exponent);
  std::array<char, 400> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::fixed, precision);
  if (result.ec != std::errc()) return "NaN";  // not reached: the buffer fits every finite double here

  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  std::size_t point = text.find('.');
  std::string digits(text.substr(0, point));
  digits.append(text.substr(point + 1, 2));
  if (text[point + 3] >= '5') incrementDigits(digits);

  bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
  std::string out = negative ? "-" : "";
  appendGrouped(out, std::string_view(digits).substr(0, digits.size() - 2));
  out.append(culture_.decimalSeparator);
  out.append(digits, digits.size() - 2, 2);
  return out;
}

std::string NumberFormat::groupedInteger(long long value) const {
  if (value == 0) return "";
  std::string out = value < 0 ? "-" : "";
  appendGrouped(out, decimalDigits(magnitudeOf(value)));
  return out;
}

std::string NumberFormat::zeroPadded(long long value, int minDigits) const {
  std::string digits = decimalDigits(magnitudeOf(value));
  auto width = static_cast<std::size_t>(std::clamp(minDigits, 1, maxPaddedDigits));
  std::string out = value < 0 ? "-" : "";
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out.append(digits);
  return out;
}

std::string NumberFormat::general(double value) const {
  if (!std::isfinite(value)) return nonFinite(value);
  if (value == 0) return "0";
  return (value < 0 ? "-" : "") + layOutGeneral(shortestScientific(std::fabs(value)), doubleFixedLimit);
}

std::string NumberFormat::general(float value) const {
  if (!std::isfinite(value)) return nonFinite(value);
  if (value == 0) return "0";
  return (value < 0 ? "-" : "") + layOutGeneral(shortestScientific(std::fabs(value)), floatFixedLimit);
}

std::string NumberFormat::layOutGeneral(std::string_view scientific, int fixedLimit) const {
  std::size_t e = scientific.find('e');
  std::string digits(scientific.substr(0, e));
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  std::string_view power = scientific.substr(e + 1);
  if (power.front() == '+') power.remove_prefix(1);  // from_chars takes a minus sign only
  int exponent = 0;
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  auto count = static_cast<int>(digits.size());
  int pointAt = exponent + 1;  // digits before the decimal point

  std::string out;
  if (pointAt > std::max(count, fixedLimit) || pointAt < -3) {
    out.push_back(digits[0]);
    if (count > 1) out.append(culture_.decimalSeparator).append(digits, 1);
    std::string shownPower = std::to_string(std::abs(exponent));
    out.append(exponent < 0 ? "E-" : "E+");
    if (shownPower.size() < 2) out.push_back('0');
    out.append(shownPower);
  } else if (pointAt <= 0) {
    out.append("0").append(culture_.decimalSeparator);
    out.append(static_cast<std::size_t>(-pointAt), '0').append(digits);
  } else if (pointAt >= count) {
    out.append(digits).append(static_cast<std::size_t>(pointAt - count), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(pointAt));
    out.append(culture_.decimalSeparator).append(digits, static_cast<std::size_t>(pointAt));
  }
  return out;
}

}  // namespace engine
