#pragma once
// Splits a console line into words: blanks separate them, double quotes keep blanks inside one
// ("Main Camera"), inside quotes a backslash escapes a quote or a backslash and \xNN is one byte in
// hex, and a word starting with '#' begins a comment that runs to the end of the line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// The words of `line`, or nothing (with `error` set) for an unclosed quote.
std::optional<std::vector<std::string>> splitCommandLine(std::string_view line, std::string& error);

// `text` as one word of a command line, in double quotes: \\ and \" escaped, control bytes as \xNN.
std::string consoleQuoted(std::string_view text);

}  // namespace console
