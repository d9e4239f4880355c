#include "platform/engine/detail/FlatJson.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "platform/engine/detail/JsonSyntax.h"

namespace engine {

using json = nlohmann::json;

// Fills a FlatJson from the parser's events: each value is appended to the node array and linked
// after the last child of the container it is in.
class FlatJsonBuilder final : public nlohmann::json_sax<json>, public JsonReadErrors {
 public:
  FlatJsonBuilder(std::string_view text, FlatJson& document, int maxDepth)
      : text_(text), document_(document), nodes_(document.nodes_), maxDepth_(maxDepth) {}

  bool null() override { return add(FlatJson::Kind::null); }
  bool boolean(bool value) override {
    add(FlatJson::Kind::boolean);
    nodes_.back().boolean = value;
    return true;
  }
  bool number_integer(number_integer_t value) override {
    add(FlatJson::Kind::integer);
    nodes_.back().integer = value;
    return true;
  }
  bool number_unsigned(number_unsigned_t value) override {
    add(FlatJson::Kind::unsignedInteger);
    nodes_.back().unsignedInteger = value;
    return true;
  }
  bool number_float(number_float_t value, const string_t&) override {
    add(FlatJson::Kind::real);
    nodes_.back().real = value;
    return true;
  }
  bool string(string_t& value) override {
    add(FlatJson::Kind::string);
    nodes_.back().text = store(value);
    return true;
  }
  bool binary(binary_t&) override { return refuse("binary values are not JSON"); }

  bool start_object(std::size_t) override { return open(FlatJson::Kind::object); }
  bool key(string_t& name) override {
    Open& object = open_.back();
    if (!isNew(object, name)) return refuse("the key \"" + name + "\" is given twice in one object");
    key_ = store(name);
    return true;
  }
  bool end_object() override {
    sortMembers(open_.back());
    return close();
  }
  bool start_array(std::size_t) override { return open(FlatJson::Kind::array); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    return syntaxError(text_, position, e);
  }

 private:
  using Index = FlatJson::Index;
  // Above this many members, an object's keys are also kept in a set to find one given twice.
  static constexpr Index scannedMembers = 16;

  // Key of a node, read from the document's strings (which move as they grow).
  struct KeyHash {
    const FlatJson* document;
    std::size_t operator()(Index node) const {
      return std::hash<std::string_view>()(document->text(document->nodes_[node].key));
    }
  };
  struct KeyEqual {
    const FlatJson* document;
    bool operator()(Index a, Index b) const {
      return document->text(document->nodes_[a].key) == document->text(document->nodes_[b].key);
    }
  };
  using KeySet = std::unordered_set<Index, KeyHash, KeyEqual>;

  struct Open {
    Index node = 0;
    Index last = FlatJson::none;  // its last child so far
    bool sorted = true;           // an object's keys came in order so far
    std::unique_ptr<KeySet> keys;
  };

  FlatJson::Text store(std::string_view text) {
    FlatJson::Text stored{static_cast<Index>(document_.strings_.size()), static_cast<Index>(text.size())};
    document_.strings_.append(text);
    return stored;
  }
  std::string_view keyOf(Index node) const { return document_.text(nodes_[node].key); }

  bool add(FlatJson::Kind kind) {
    if (nodes_.size() >= std::numeric_limits<Index>::max()) return refuse("too many values");
    const Index index = static_cast<Index>(nodes_.size());
    nodes_.emplace_back().kind = kind;
    if (open_.empty()) return true;
    Open& parent = open_.back();
    FlatJson::Node& container = nodes_[parent.node];
    if (container.kind == FlatJson::Kind::object) {
      nodes_.back().key = key_;
      if (parent.last != FlatJson::none && keyOf(parent.last) > keyOf(index)) parent.sorted = false;
      if (parent.keys) parent.keys->insert(index);
    }
    if (parent.last == FlatJson::none) {
      container.children.first = index;
    } else {
      nodes_[parent.last].next = index;
    }
    parent.last = index;
    ++container.children.count;
    return true;
  }

  // Whether `name` is not yet a key of the object being read.
  bool isNew(Open& object, std::string_view name) {
    // Keys in order so far: a new key after the last one is new.
    if (object.last == FlatJson::none || (object.sorted && keyOf(object.last) < name)) return true;
    const Index count = nodes_[object.node].children.count;
    if (count < scannedMembers) {
      for (Index m = nodes_[object.node].children.first; m != FlatJson::none; m = nodes_[m].next) {
        if (keyOf(m) == name) return false;
      }
      return true;
    }
    if (!object.keys) {
      object.keys = std::make_unique<KeySet>(count * 2, KeyHash{&document_}, KeyEqual{&document_});
      for (Index m = nodes_[object.node].children.first; m != FlatJson::none; m = nodes_[m].next) {
        object.keys->insert(m);
      }
    }
    // A probe node holding the key, removed again at once.
    FlatJson::Node& probe = nodes_.emplace_back();
    probe.key = store(name);
    const bool found = object.keys->count(static_cast<Index>(nodes_.size() - 1)) > 0;
    document_.strings_.resize(probe.key.offset);
    nodes_.pop_back();
    return !found;
  }

  // Relinks the members of an object read out of order in the order of their keys.
  void sortMembers(Open& object) {
    if (object.sorted) return;
    members_.clear();
    for (Index m = nodes_[object.node].children.first; m != FlatJson::none; m = nodes_[m].next) {
      members_.push_back(m);
    }
    std::sort(members_.begin(), members_.end(), [this](Index a, Index b) { return keyOf(a) < keyOf(b); });
    nodes_[object.node].children.first = members_.front();
    for (std::size_t i = 0; i + 1 < members_.size(); ++i) nodes_[members_[i]].next = members_[i + 1];
    nodes_[members_.back()].next = FlatJson::none;
  }

  bool open(FlatJson::Kind kind) {
    if (!refuseDeeper(open_.size(), maxDepth_)) return false;
    if (!add(kind)) return false;
    open_.push_back(Open{static_cast<Index>(nodes_.size() - 1), FlatJson::none, true, nullptr});
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  FlatJson& document_;
  std::vector<FlatJson::Node>& nodes_;
  int maxDepth_;
  std::vector<Open> open_;  // the objects and arrays being filled, innermost last
  FlatJson::Text key_;      // the key just read
  std::vector<Index> members_;
};

bool FlatJson::parse(std::string_view text, std::string& error, const JsonLimits& limits) {
  nodes_.clear();
  strings_.clear();
  // Room for a value every eight characters, about what scene files hold: one allocation, mostly.
  nodes_.reserve(text.size() / 8 + 1);
  strings_.reserve(text.size());
  FlatJsonBuilder builder(text, *this, limits.maxDepth);
  const bool parsed =
      json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true, true);
  if (!parsed) {
    error = builder.error().empty() ? "not valid JSON" : oneLine(builder.error());
    nodes_.clear();
    strings_.clear();
    return false;
  }
  return true;
}

double FlatJson::Value::number() const {
  switch (kind()) {
    case Kind::integer:
      return static_cast<double>(node().integer);
    case Kind::unsignedInteger:
      return static_cast<double>(node().unsignedInteger);
    case Kind::real:
      return node().real;
    default:
      return 0.0;
  }
}

FlatJson::Value FlatJson::Value::find(std::string_view name) const {
  for (Value member : *this) {
    if (member.key() == name) return member;
  }
  return Value();
}

json FlatJson::Value::toJson() const {
  switch (kind()) {
    case Kind::null:
      return nullptr;
    case Kind::boolean:
      return node().boolean;
    case Kind::integer:
      return node().integer;
    case Kind::unsignedInteger:
      return node().unsignedInteger;
    case Kind::real:
      return node().real;
    case Kind::string:
      return std::string(string());
    case Kind::array: {
      json out = json::array();
      auto& elements = out.get_ref<json::array_t&>();
      elements.reserve(size());
      for (Value element : *this) elements.push_back(element.toJson());
      return out;
    }
    case Kind::object: {
      json out = json::object();
      auto& members = out.get_ref<json::object_t&>();
      // Members come in the order of their keys: each goes last.
      for (Value member : *this)
        members.emplace_hint(members.end(), std::string(member.key()), member.toJson());
      return out;
    }
  }
  return nullptr;
}

std::string describeJson(const FlatJson::Value& value) {
  switch (value.kind()) {
    case FlatJson::Kind::null:
      return "null";
    case FlatJson::Kind::boolean:
      return "a bool";
    case FlatJson::Kind::integer:
    case FlatJson::Kind::unsignedInteger:
      return "an integer";
    case FlatJson::Kind::real:
      return "a number";
    case FlatJson::Kind::string:
      return "a string";
    case FlatJson::Kind::array:
      return "an array";
    case FlatJson::Kind::object:
      return "an object";
  }
  return "an unusual value";
}

}  // namespace engine
