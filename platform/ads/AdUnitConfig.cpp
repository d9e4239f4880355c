/*
 * Turns settings, as text or as a JSON object, into a checked AdUnitConfig and back. apply()
 * rewrites each JSON value as text and hands it to set(), so both routes share one parser and one
 * set of limits. Both change a copy and assign it to *this only once everything fits, so a bad key
 * late in an object also drops the keys before it.
 */
#include "platform/ads/AdUnitConfig.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace ads {

namespace {

// Load and reward times beyond a day are a typo, not a test.
constexpr double maxSeconds = 86400.0;

bool secondsFit(double seconds, bool negativeAllowed) {
  // std::from_chars also reads "inf" and "nan" into a double; the finite check refuses them.
  return std::isfinite(seconds) && seconds <= maxSeconds && (negativeAllowed || seconds >= 0.0);
}

template <class T>
bool parseNumber(std::string_view text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: "12abc" stops at the 'a' and "1.5" read as an int stops at the
  // dot, so both are refused.
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool parseBool(std::string_view text, bool& out) {
  if (text == "true" || text == "on" || text == "1") {
    out = true;
  } else if (text == "false" || text == "off" || text == "0") {
    out = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool AdUnitConfig::set(std::string_view key, std::string_view value, std::string& error) {
  AdUnitConfig changed = *this;
  bool ok = true;
  if (key == "loadSeconds") {
    ok = parseNumber(value, changed.loadSeconds) && secondsFit(changed.loadSeconds, false);
  } else if (key == "fills") {
    ok = parseBool(value, changed.fills);
  } else if (key == "errorCode") {
    ok = parseNumber(value, changed.error.code);
  } else if (key == "errorMessage") {
    changed.error.message = std::string(value);
  } else if (key == "rewardSeconds") {
    ok = parseNumber(value, changed.rewardSeconds) && secondsFit(changed.rewardSeconds, true);
  } else if (key == "presentFails") {
    ok = parseBool(value, changed.presentFails);
  } else if (key == "paidValue") {
    ok = parseNumber(value, changed.paid.value);
  } else if (key == "currency") {
    changed.paid.currencyCode = std::string(value);
  } else {
    error =
        "unknown key '" + std::string(key) +
        "' (loadSeconds, fills, errorCode, errorMessage, rewardSeconds, presentFails, paidValue, currency)";
    return false;
  }
  if (!ok) {
    error = "'" + std::string(value) + "' does not fit " + std::string(key);
    return false;
  }
  *this = std::move(changed);
  return true;
}

bool AdUnitConfig::apply(const nlohmann::json& settings, std::string& error) {
  if (!settings.is_object()) {
    error = "an ad unit's settings must be an object";
    return false;
  }
  AdUnitConfig changed = *this;
  for (const auto& [key, value] : settings.items()) {
    std::string text;
    if (value.is_string()) {
      text = value.get<std::string>();
      // set() sees only text, so without this check the JSON string "5" would pass as a number.
      if (key != "errorMessage" && key != "currency") {
        error = "'" + key + "' takes a number or true/false, not text";
        return false;
      }
    } else if (value.is_boolean()) {
      text = value.get<bool>() ? "true" : "false";
    } else if (value.is_number_integer()) {
      text = std::to_string(value.get<std::int64_t>());
    } else if (value.is_number()) {
      // 3.0 becomes "3.0", which fits loadSeconds but not errorCode, whose integer parse stops at
      // the dot.
      text = nlohmann::json(value.get<double>()).dump();
    } else {
      error = "'" + key + "' has a value of the wrong kind";
      return false;
    }
    // Numbers and booleans are text by now; without this check 5 would become the message "5".
    if (key == "errorMessage" || key == "currency") {
      if (!value.is_string()) {
        error = "'" + key + "' takes text";
        return false;
      }
    }
    if (!changed.set(key, text, error)) return false;
  }
  *this = std::move(changed);
  return true;
}

nlohmann::json AdUnitConfig::toJson() const {
  // These are the keys set() takes; a new key needs a branch there as well.
  return nlohmann::json{{"loadSeconds", loadSeconds},     {"fills", fills},
                        {"errorCode", error.code},        {"errorMessage", error.message},
                        {"rewardSeconds", rewardSeconds}, {"presentFails", presentFails},
                        {"paidValue", paid.value},        {"currency", paid.currencyCode}};
}

}  // namespace ads
