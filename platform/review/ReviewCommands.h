#pragma once
// The console's "review" command: shows what the in-app review SDK was asked for and sets the
// error code each of its steps completes with, so a missing store or a refused request can be
// played out headless.
//
//   review [status]                  requests, launches, dialogs shown, the configured errors
//   review request <error>           the error a request completes with
//   review launch <error>            the error a launch completes with
//
// An error is a name (none, noStore, requestRefused, requestFailed,
// launchFailed, badReviewInfo) or its number (0 to 5).

namespace console {
class Console;
}  // namespace console

namespace review {

class ReviewSdk;

void addReviewCommands(console::Console& console, ReviewSdk& sdk);

}  // namespace review
