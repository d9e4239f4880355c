/*
 * Converts field values between JSON and C++ for the basic types and describes the accepted JSON
 * as a schema. Each kind has a decode that checks a value, an encode that writes one and a schema
 * that must be kept in step with decode. The float-based kinds share readFloat, floatJson and
 * floatSchema, so they agree on range and on printed form. A decode sets its output only after the
 * whole value has passed, so a failed one leaves the field as it was. addBuiltinKinds registers
 * one kind for each C++ type.
 */
#include "platform/engine/BuiltinKinds.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SchemaWriter.h"

namespace engine {

namespace {

using nlohmann::json;

// A float as the shortest decimal that reads back as the same float: 0.1f prints as 0.1.
json floatJson(float value) {
  // to_chars adds no terminator, and strtod below needs one. The shortest form of a float takes
  // about 15 characters at most, so there is room for it.
  std::array<char, 32> text{};
  auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return static_cast<double>(value);
  *end = '\0';
  // Parsing the text gives the double nearest to 0.1. Widening the float directly would put
  // 0.10000000149011612 in the file.
  return std::strtod(text.data(), nullptr);
}

bool readFloat(const json& value, float& out, LoadContext& context) {
  if (!value.is_number()) return context.fail("expected a number, got " + describeJson(value));
  double number = value.get<double>();
  // Tested while still a double: 1e39 is a finite double but lies beyond FLT_MAX, about 3.4e38,
  // and converting it to float would be undefined.
  if (!std::isfinite(number) || std::fabs(number) > FLT_MAX)
    return context.fail("number too large for a float");
  out = static_cast<float>(number);
  return true;
}

// What readFloat accepts.
json floatSchema() {
  return json{{"type", "number"},
              {"minimum", -static_cast<double>(FLT_MAX)},
              {"maximum", static_cast<double>(FLT_MAX)}};
}

// What readFloats<n> accepts: n numbers (or from `least` to n).
json floatsSchema(int n, int least) {
  return json{{"type", "array"}, {"items", floatSchema()}, {"minItems", least}, {"maxItems", n}};
}

// Reads a list of exactly n numbers. Numbers before a bad one have already been written to `out`,
// so callers pass a local array and copy it on success. `what` is used only when the length is
// wrong; callers that have already checked the length pass an empty text.
template <int n>
bool readFloats(const json& value, float* out, LoadContext& context, const char* what) {
  if (!value.is_array() || value.size() != n) {
    return context.fail(std::string("expected ") + what + ", got " + describeJson(value) +
                        (value.is_array() ? " of " + std::to_string(value.size()) : ""));
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    PlaceGuard place(context, i);
    if (!readFloat(value[i], out[i], context)) return false;
  }
  return true;
}

class BoolKind final : public ValueKind<bool> {
 public:
  std::string name() const override { return "bool"; }
  bool decode(const json& value, bool& out, LoadContext& context) const override {
    if (!value.is_boolean()) return context.fail("expected true or false, got " + describeJson(value));
    out = value.get<bool>();
    return true;
  }
  void encode(const bool& value, json& out) const override { out = value; }
  void schema(json& out, SchemaWriter&) const override { out = json{{"type", "boolean"}}; }
};

// Serves signed and unsigned types with one range check, made in the widest integer types before
// the value is narrowed to I. A number written with a fraction, such as 3.0, is stored as floating
// point and refused.
template <class I>
class IntegerKind final : public ValueKind<I> {
 public:
  // Only the pointer is kept, so the name must outlive the kind; a string literal does.
  explicit IntegerKind(const char* name) : name_(name) {}
  std::string name() const override { return name_; }
  bool decode(const json& value, I& out, LoadContext& context) const override {
    constexpr long long lowest = static_cast<long long>(std::numeric_limits<I>::min());
    constexpr unsigned long long highest = static_cast<unsigned long long>(std::numeric_limits<I>::max());
    bool fits = false;
    // Asked first because is_number_integer is also true for unsigned values, and one above the
    // long long range would turn negative if read as signed. For int, 3000000000 fails here
    // against 2147483647.
    if (value.is_number_unsigned()) {
      fits = value.get<unsigned long long>() <= highest;
    } else if (value.is_number_integer()) {
      long long number = value.get<long long>();
      // The sign is tested before the cast, since -1 as unsigned long long is 18446744073709551615
      // and would look too large. For an unsigned type lowest is 0, so -1 is already refused by
      // the first test.
      fits = number >= lowest && (number < 0 || static_cast<unsigned long long>(number) <= highest);
    } else {
      return context.fail("expected an integer, got " + describeJson(value));
    }
    if (!fits) {
      return context.fail("expected an integer from " + std::to_string(lowest) + " to " +
                          std::to_string(highest));
    }
    out = value.get<I>();
    return true;
  }
  void encode(const I& value, json& out) const override { out = value; }
  void schema(json& out, SchemaWriter&) const override {
    out = json{{"type", "integer"},
               {"minimum", std::numeric_limits<I>::min()},
               {"maximum", std::numeric_limits<I>::max()}};
  }

 private:
  const char* name_;
};

class FloatKind final : public ValueKind<float> {
 public:
  std::string name() const override { return "float"; }
  bool decode(const json& value, float& out, LoadContext& context) const override {
    return readFloat(value, out, context);
  }
  void encode(const float& value, json& out) const override { out = floatJson(value); }
  void schema(json& out, SchemaWriter&) const override { out = floatSchema(); }
};

class DoubleKind final : public ValueKind<double> {
 public:
  std::string name() const override { return "double"; }
  bool decode(const json& value, double& out, LoadContext& context) const override {
    if (!value.is_number()) return context.fail("expected a number, got " + describeJson(value));
    out = value.get<double>();
    return true;
  }
  // Needs no help like floatJson, as the JSON library writes a double so that it reads back the
  // same.
  void encode(const double& value, json& out) const override { out = value; }
  void schema(json& out, SchemaWriter&) const override { out = json{{"type", "number"}}; }
};

class StringKind final : public ValueKind<std::string> {
 public:
  std::string name() const override { return "string"; }
  bool decode(const json& value, std::string& out, LoadContext& context) const override {
    if (!value.is_string()) return context.fail("expected a string, got " + describeJson(value));
    out = value.get<std::string>();
    return true;
  }
  void encode(const std::string& value, json& out) const override { out = value; }
  void schema(json& out, SchemaWriter&) const override { out = json{{"type", "string"}}; }
};

template <int n>
class VectorKind final : public ValueKind<glm::vec<n, float>> {
 public:
  using Vector = glm::vec<n, float>;
  std::string name() const override { return "vec" + std::to_string(n); }
  bool decode(const json& value, Vector& out, LoadContext& context) const override {
    // Read into a local array, so a bad second number does not leave the vector half changed.
    float numbers[n];
    // The wording covers only 2 and 3 numbers; a kind for another n needs its own text here.
    if (!readFloats<n>(value, numbers, context, n == 2 ? "a list of 2 numbers" : "a list of 3 numbers")) {
      return false;
    }
    for (int i = 0; i < n; ++i) out[i] = numbers[i];
    return true;
  }
  void encode(const Vector& value, json& out) const override {
    out = json::array();
    for (int i = 0; i < n; ++i) out.push_back(floatJson(value[i]));
  }
  void schema(json& out, SchemaWriter&) const override { out = floatsSchema(n, n); }
};

// Gives 0 to 15, or -1 for any other character, which decodeHex tests before it joins two digits.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Colours: [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
class ColourKind final : public ValueKind<glm::vec4> {
 public:
  std::string name() const override { return "colour"; }
  bool decode(const json& value, glm::vec4& out, LoadContext& context) const override {
    if (value.is_string()) return decodeHex(value.get_ref<const std::string&>(), out, context);
    // The three-number form is opaque: alpha becomes 1.
    if (value.is_array() && value.size() == 3) {
      float rgb[3];
      if (!readFloats<3>(value, rgb, context, "")) return false;
      out = glm::vec4(rgb[0], rgb[1], rgb[2], 1.0f);
      return true;
    }
    float rgba[4];
    if (!value.is_array() || value.size() != 4) {
      return context.fail("expected a colour ([r, g, b, a] or \"#rrggbbaa\"), got " + describeJson(value));
    }
    if (!readFloats<4>(value, rgba, context, "")) return false;
    out = glm::vec4(rgba[0], rgba[1], rgba[2], rgba[3]);
    return true;
  }
  void encode(const glm::vec4& value, json& out) const override {
    // Four numbers are written whichever form was read, so "#ff0000" comes back as [1, 0, 0, 1].
    out = json::array({floatJson(value.r), floatJson(value.g), floatJson(value.b), floatJson(value.a)});
  }
  void schema(json& out, SchemaWriter&) const override {
    out = json{
        {"anyOf", json::array({json{{"type", "string"}, {"pattern", "^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"}},
                               floatsSchema(4, 3)})}};
  }

 private:
  static bool decodeHex(const std::string& text, glm::vec4& out, LoadContext& context) {
    // Seven or nine characters are the '#' and three or four digit pairs, so text[i + 1] below
    // stays inside the string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
      return context.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got a string of another form");
    }
    // Alpha starts at 1 and keeps that value when the text has only three pairs.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
      int high = hexDigit(text[i]);
      int low = hexDigit(text[i + 1]);
      if (high < 0 || low < 0) return context.fail("a colour's hex digits are 0-9 and a-f");
      // A pair gives 0 to 255, scaled to 0 to 1: "80" is 8 * 16 + 0 = 128, which becomes about
      // 0.502.
      channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    return true;
  }
};

// Rotations as Euler angles in degrees, like the placement of objects.
class RotationKind final : public ValueKind<glm::quat> {
 public:
  std::string name() const override { return "rotation"; }
  bool decode(const json& value, glm::quat& out, LoadContext& context) const override {
    float degrees[3];
    if (!readFloats<3>(value, degrees, context, "Euler angles [x, y, z] in degrees")) return false;
    out = quatFromEuler(glm::vec3(degrees[0], degrees[1], degrees[2]));
    return true;
  }
  void encode(const glm::quat& value, json& out) const override {
    // A quaternion holds the rotation and not the angles it was made from: 0 and 720 degrees about
    // one axis give the same one. The angles written can therefore differ from those read.
    glm::vec3 degrees = eulerFromQuat(value);
    out = json::array({floatJson(degrees.x), floatJson(degrees.y), floatJson(degrees.z)});
  }
  void schema(json& out, SchemaWriter&) const override { out = floatsSchema(3, 3); }
};

}  // namespace

// The template argument is the C++ type a kind is registered for, so it must match the kind's own
// value type. A glm::vec4 field is read as a colour, with its hex and three-number forms, and not
// as a plain vector.
void addBuiltinKinds(ComponentRegistry& registry) {
  registry.addKind<bool>(std::make_unique<BoolKind>());
  registry.addKind<int>(std::make_unique<IntegerKind<int>>("int"));
  registry.addKind<unsigned>(std::make_unique<IntegerKind<unsigned>>("unsigned"));
  registry.addKind<float>(std::make_unique<FloatKind>());
  registry.addKind<double>(std::make_unique<DoubleKind>());
  registry.addKind<std::string>(std::make_unique<StringKind>());
  registry.addKind<glm::vec2>(std::make_unique<VectorKind<2>>());
  registry.addKind<glm::vec3>(std::make_unique<VectorKind<3>>());
  registry.addKind<glm::vec4>(std::make_unique<ColourKind>());
  registry.addKind<glm::quat>(std::make_unique<RotationKind>());
}

}  // namespace engine
