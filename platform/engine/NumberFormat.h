#pragma once
// Number texts for the screen (money, distances, timers, settings), in a culture that is a setting.

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// How numbers are written: the texts between digit groups and before the decimals.
struct Culture {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
  int groupSize = 3;  // digits per group; 0 or less writes no group separators
};

// Formats numbers the way the game's texts show them. Infinite and NaN values give "Infinity",
// "-Infinity" and "NaN" wherever a double or float is taken.
class NumberFormat {
 public:
  NumberFormat() = default;
  explicit NumberFormat(Culture culture) : culture_(std::move(culture)) {}

  const Culture& culture() const { return culture_; }
  void setCulture(Culture culture) { culture_ = std::move(culture); }

  // Two decimals with digit groups: "-1,234.50". Rounds the exact binary value half away from zero
  // (1.005 is stored as 1.00499... and gives "1.00"; 0.125 gives "0.13"). A value that rounds to
  // zero gives "0.00", never "-0.00".
  std::string n2(double value) const;

  // Whole number with digit groups and no leading zeros: "1,300", "-1,300". Zero gives the empty
  // text, as a pattern made only of optional digits does.
  std::string groupedInteger(long long value) const;

  // At least minDigits digits, zero padded, no groups: (5, 2) gives "05", (-5, 2) gives "-05".
  // minDigits is taken within [1, maxPaddedDigits].
  std::string zeroPadded(long long value, int minDigits) const;

  // The shortest text that reads back as the same double or float: "3", "-2", "0.1", "1234567".
  // Exponent form ("1E+15", "1.5E-05") when the point would sit more than max(digits, 15) places
  // left of the end for a double (7 for a float), or the value is below 0.0001 in size. Negative
  // zero gives "0".
  std::string general(double value) const;
  std::string general(float value) const;

  static constexpr int maxPaddedDigits = 64;

 private:
  // Writes the integer digits `digits` with the culture's groups.
  void appendGrouped(std::string& out, std::string_view digits) const;
  // Lays out shortest scientific text ("d.ddde+XX") as the general form.
  std::string layOutGeneral(std::string_view scientific, int fixedLimit) const;

  Culture culture_;
};

}  // namespace engine
