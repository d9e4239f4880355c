#pragma once
// The texts of one language: what the player reads for each text of the game, keyed by its English
// words as the scenes and the game's code write them, so a caption changed or added in a scene needs
// only its entry in each language's file (scenes/lang/<code>.json, the format in docs/scenes.md).
// The game keeps its English texts everywhere (the console prints them, the log and the stored keys
// never change); the window shows them in the player's language as it draws them.
//
// A text is found whole; else each of its lines on its own; else with its numbers written "{}"
// ("Earned 50 $" is the entry "Earned {} $", whose translation gets the numbers back in order, or by
// position as "{0}", "{1}"); else a label and its value ("Drive:  up / w", two spaces after the colon)
// as the label's entry and the value's, or the value as it is (a key's or a device's name). A text
// without letters ("2000 $", "1280 x 720") needs no entry.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ui {

class TextCatalogue {
 public:
  // A language's file; false, with `error` naming the file and what is wrong in it, when it cannot be
  // read (the catalogue is then left as it was).
  bool read(const std::filesystem::path& file, std::string& error);
  // The same from the file's text; `name` stands for the file in errors.
  bool parse(std::string_view text, const std::string& name, std::string& error);

  const std::string& language() const { return language_; }  // "tr"
  const std::string& name() const { return name_; }          // "Türkçe"
  std::size_t size() const { return texts_.size(); }

  void add(std::string english, std::string shown);
  // What the player reads for `text`: its translation, or `text` itself where there is none.
  std::string shown(std::string_view text) const;
  // True when the catalogue has what `text` needs (every line with letters found, as shown() finds it).
  bool covers(std::string_view text) const;

 private:
  // The translation of one line, or false when there is none.
  bool line(std::string_view text, std::string& out) const;
  const std::string* entry(std::string_view english) const;

  std::string language_;
  std::string name_;
  std::unordered_map<std::string, std::string> texts_;
  mutable std::unordered_map<std::string, std::string> seen_;  // shown() of texts met before
};

}  // namespace ui
