#include "platform/engine/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/detail/JsonSyntax.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Closes a file descriptor when it goes out of scope.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string lineAndColumn(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the document as the parser reads it, refusing what the plain parser would take: keys given
// twice and nesting beyond the limit (deep documents are also what makes copying them recurse).
class CheckedBuilder final : public nlohmann::json_sax<json>, public JsonReadErrors {
 public:
  CheckedBuilder(std::string_view text, json& root, int maxDepth)
      : text_(text), root_(root), maxDepth_(maxDepth) {}

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t& value) override { return add(json::binary(std::move(value))); }

  bool start_object(std::size_t) override { return open(json::object()); }
  bool key(string_t& name) override {
    json::object_t& members = open_.back()->get_ref<json::object_t&>();
    // Files the game writes list keys in order: each new key goes last, found with one comparison.
    if (members.empty() || members.rbegin()->first < name) {
      slot_ = &members.emplace_hint(members.end(), std::move(name), nullptr)->second;
      return true;
    }
    auto [slot, added] = members.emplace(name, nullptr);
    if (!added) return refuse("the key \"" + name + "\" is given twice in one object");
    slot_ = &slot->second;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    if (!open(json::array())) return false;
    // Room for a vector or a colour at once: most lists of a scene file are that short, and growing
    // them one element at a time would allocate three times.
    open_.back()->get_ref<json::array_t&>().reserve(4);
    return true;
  }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    return syntaxError(text_, position, e);
  }

 private:
  template <class V>
  json* place(V&& value) {
    json* target =
        open_.empty() ? &root_ : (open_.back()->is_array() ? &open_.back()->emplace_back() : slot_);
    *target = json(std::forward<V>(value));
    return target;
  }
  template <class V>
  bool add(V&& value) {
    place(std::forward<V>(value));
    return true;
  }
  bool open(json value) {
    if (!refuseDeeper(open_.size(), maxDepth_)) return false;
    open_.push_back(place(std::move(value)));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  json& root_;
  int maxDepth_;
  std::vector<json*> open_;  // the objects and arrays being filled, innermost last
  json* slot_ = nullptr;     // the value of the key just read
};

}  // namespace

std::string jsonSyntaxError(std::string_view text, std::size_t position, const nlohmann::detail::exception& e,
                            bool& refused) {
  constexpr int numberOutOfRange = 406;
  refused = e.id == numberOutOfRange;  // good syntax, but no number a double can hold
  // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."
  std::string what = e.what();
  if (std::size_t at = what.find("parse error at "); at != std::string::npos) return what.substr(at + 15);
  if (std::size_t end = what.find("] "); end != std::string::npos) what = what.substr(end + 2);
  // A number too large for a double, say: placed at the end of what was read.
  return lineAndColumn(text, position > 0 ? position - 1 : 0) + ": " + what;
}

bool readTextFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text,
                  std::string& error) {
  // Opened without waiting (a pipe with no writer would block), then checked on what was opened.
  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
    return false;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    error = "larger than " + std::to_string(maxBytes >> 20) + " MB";
    return false;
  }
  text.assign(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t got = ::read(file.fd, text.data() + done, text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      return false;
    }
    if (got == 0) break;  // shrank while being read
    done += static_cast<std::size_t>(got);
  }
  text.resize(done);
  return true;
}

bool parseJson(std::string_view text, json& out, std::string& error, const JsonLimits& limits,
               bool* refused) {
  json root;
  CheckedBuilder builder(text, root, limits.maxDepth);
  bool parsed =
      json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true, true);
  if (refused) *refused = builder.refused();
  if (!parsed) {
    // A refused key is quoted in the message: it may hold a line break of its own.
    error = builder.error().empty() ? "not valid JSON" : oneLine(builder.error());
    return false;
  }
  out = std::move(root);
  return true;
}

bool readJsonFile(const std::filesystem::path& path, const std::string& name, json& out, std::string& error,
                  const JsonLimits& limits) {
  std::string text;
  std::string why;
  if (!readTextFile(path, limits.maxBytes, text, why) || !parseJson(text, out, why, limits)) {
    error = name + ": " + why;
    return false;
  }
  return true;
}

std::string oneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      line += hex;
    } else {
      line += static_cast<char>(c);
    }
  }
  return line;
}

}  // namespace engine
