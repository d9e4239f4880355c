#pragma once
// Internal to the scene loader: a JSON document read into one array of values, with its strings in
// one buffer. A scene of 100,000 objects holds millions of values: as nlohmann::json, each one is an
// allocation of its own, and freeing them cost more than reading the file; here they are a few large
// blocks. Read as parseJson reads (comments allowed; a key given twice, nesting deeper than the limit
// or a number no double holds refuse the document, with the same messages), and the members of an
// object are visited in the order of their keys, as nlohmann::json's objects give them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFile.h"

namespace engine {

class FlatJson {
 public:
  using Index = std::uint32_t;
  enum class Kind : std::uint8_t { null, boolean, integer, unsignedInteger, real, string, array, object };

 private:
  static constexpr Index none = 0;  // the top value is nobody's child: 0 ends a list of children

  struct Text {
    Index offset = 0;
    Index length = 0;
  };
  struct Node {
    Kind kind = Kind::null;
    Index next = none;  // the next element or member of the same parent
    Text key;           // of a member of an object
    union {
      bool boolean;
      std::int64_t integer;
      std::uint64_t unsignedInteger;
      double real;
      Text text;
      struct {
        Index first;
        Index count;
      } children;
    };
    Node() : children{none, 0} {}
  };

 public:
  // A value of the document (it must outlive its values), or no value at all (a missing member).
  class Value {
   public:
    Value() = default;
    explicit operator bool() const { return document_ != nullptr; }

    Kind kind() const { return node().kind; }
    bool isNull() const { return kind() == Kind::null; }
    bool isBool() const { return kind() == Kind::boolean; }
    bool isString() const { return kind() == Kind::string; }
    bool isArray() const { return kind() == Kind::array; }
    bool isObject() const { return kind() == Kind::object; }
    bool isNumber() const { return kind() >= Kind::integer && kind() <= Kind::real; }
    bool boolean() const { return node().boolean; }
    std::string_view string() const { return document_->text(node().text); }
    // The number as a double (as nlohmann::json's get<double>() gives it).
    double number() const;
    // Elements of an array or members of an object.
    std::size_t size() const { return node().children.count; }
    // The key of a member of an object.
    std::string_view key() const { return document_->text(node().key); }
    // The member of an object called `name`, or no value.
    Value find(std::string_view name) const;

    // Elements of an array, in order; members of an object, in the order of their keys.
    class Iterator {
     public:
      Iterator(const FlatJson* document, Index index) : document_(document), index_(index) {}
      Value operator*() const { return Value(document_, index_); }
      Iterator& operator++() {
        index_ = document_->nodes_[index_].next;
        return *this;
      }
      bool operator!=(const Iterator& other) const { return index_ != other.index_; }

     private:
      const FlatJson* document_;
      Index index_;
    };
    Iterator begin() const { return Iterator(document_, node().children.first); }
    Iterator end() const { return Iterator(document_, none); }

    // The value as nlohmann::json, for what reads values of that type (field kinds, resources).
    nlohmann::json toJson() const;

   private:
    friend class FlatJson;
    Value(const FlatJson* document, Index index) : document_(document), index_(index) {}
    const Node& node() const { return document_->nodes_[index_]; }

    const FlatJson* document_ = nullptr;
    Index index_ = 0;
  };

  // Reads `text`; false with `error` as parseJson gives it.
  bool parse(std::string_view text, std::string& error, const JsonLimits& limits = {});
  // The document's top value (after a successful parse).
  Value root() const { return Value(this, 0); }

 private:
  friend class FlatJsonBuilder;

  std::string_view text(Text t) const { return std::string_view(strings_.data() + t.offset, t.length); }

  std::vector<Node> nodes_;
  std::string strings_;
};

// The JSON type of a value in words, as describeJson gives it for nlohmann::json ("a string").
std::string describeJson(const FlatJson::Value& value);

}  // namespace engine
