/*
 * Registers a console command that reads the simulated SDK's counters and writes the error codes
 * in its settings. The callback branches on the first word, and a bad word or a close with no
 * dialog open leaves it as a ConsoleError. One name table serves both directions, printing codes
 * and parsing them.
 */
#include "platform/review/ReviewCommands.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/console/Console.h"
#include "platform/review/ReviewSdk.h"

namespace review {

namespace {

constexpr std::array<std::pair<std::string_view, ReviewErrorCode>, 6> errorNames{{
    {"none", ReviewErrorCode::none},
    {"noStore", ReviewErrorCode::noStore},
    {"requestRefused", ReviewErrorCode::requestRefused},
    {"requestFailed", ReviewErrorCode::requestFailed},
    {"launchFailed", ReviewErrorCode::launchFailed},
    {"badReviewInfo", ReviewErrorCode::badReviewInfo},
}};

std::string_view nameOf(ReviewErrorCode code) {
  for (const auto& [name, value] : errorNames) {
    if (value == code) return name;
  }
  return "unknown";
}

// Takes the exact, case-sensitive name or the plain decimal number: "noStore" and "1" both give
// noStore, while "01" matches nothing and throws.
ReviewErrorCode parseError(const std::string& word) {
  for (const auto& [name, value] : errorNames) {
    if (word == name || word == std::to_string(static_cast<int>(value))) return value;
  }
  throw console::ConsoleError("unknown review error '" + word +
                              "' (none, noStore, requestRefused, requestFailed, launchFailed, "
                              "badReviewInfo, or 0 to 5)");
}

}  // namespace

// The callback keeps a reference to `sdk`, so the SDK must outlive the registered command.
void addReviewCommands(console::Console& console, ReviewSdk& sdk) {
  console.addCommand(
      "review", "review [status] | request <error> | launch <error> | close",
      "works the in-app review SDK: what was asked for, the error each step completes with",
      [&sdk](console::Console& console, const console::ConsoleArgs& args) {
        std::string sub = args.has(0) ? args.text(0, "what to do") : "status";
        if (sub == "status") {
          args.atMost(1);
          console.print(fmt::format("requests: {}, launches: {}, dialogs shown: {}", sdk.requests(),
                                    sdk.launches(), sdk.dialogsShown()));
          console.print(fmt::format("request error: {}, launch error: {}",
                                    nameOf(sdk.settings().requestError), nameOf(sdk.settings().launchError)));
        } else if (sub == "request" || sub == "launch") {
          args.atMost(2);
          // Parsing comes before the assignment, so an unknown word throws and leaves the setting
          // as it was. A new code applies to later calls only, since operations already begun
          // captured theirs.
          ReviewErrorCode code = parseError(args.text(1, "the error"));
          (sub == "request" ? sdk.settings().requestError : sdk.settings().launchError) = code;
        } else if (sub == "close") {
          args.atMost(1);
          // The test itself closes the dialog; false means none was open.
          if (!sdk.closeDialog()) throw console::ConsoleError("no review dialog is on the screen");
        } else {
          throw console::ConsoleError("unknown '" + sub + "' (status, request, launch, close)");
        }
      });
}

}  // namespace review
