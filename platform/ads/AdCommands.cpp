/*
 * Turns the console's "ads" command into calls on the advertising SDK. The handler picks a branch
 * by the first word; reading the status and the configuration have helpers of their own, the rest
 * are single calls. A request the SDK turns down becomes a ConsoleError with its reason.
 */
#include "platform/ads/AdCommands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/ads/AdSdk.h"
#include "platform/ads/BannerView.h"
#include "platform/console/Console.h"
#include "platform/engine/World.h"

namespace ads {

namespace {

// Prints the full-screen advert first, then one line for each live advert, then the event thread
// and the queue length. The reward note is left out when the advert has neither earned a reward
// nor been given a time for one.
void printStatus(console::Console& console, AdSdk& sdk) {
  if (std::optional<AdSdk::Screen> screen = sdk.screen()) {
    std::string reward;
    if (screen->rewardEarned) {
      reward = " (reward earned)";
    } else if (screen->rewardAt) {
      // A reward due at 12.5 with the clock at 10 shows 2.5 s. The max keeps the figure at 0 once
      // the time has passed but no frame has yet granted the reward.
      double left = std::max(*screen->rewardAt - console.world().time().realTime, 0.0);
      reward = fmt::format(" (reward in {} s)", left);
    }
    console.print(fmt::format("screen: {} \"{}\"{}", adKindName(screen->kind), screen->adUnitId, reward));
  } else {
    console.print("screen: none");
  }
  for (const std::shared_ptr<Ad>& ad : sdk.liveAds()) {
    std::string extra;
    if (ad->kind() == AdKind::banner) {
      // The kind test above is what makes this downcast valid.
      extra = static_cast<const BannerView&>(*ad).isVisible() ? " shown" : " hidden";
    }
    console.print(fmt::format("{} \"{}\": {}{}", adKindName(ad->kind()), ad->adUnitId(),
                              adStateName(ad->state()), extra));
  }
  console.print(fmt::format("thread: {}, queued actions: {}",
                            sdk.eventThread() == AdEventThread::worker ? "worker" : "main",
                            sdk.queuedActions()));
}

void config(console::Console& console, AdSdk& sdk, const console::ConsoleArgs& args) {
  const std::string& unit = args.text(1, "the ad-unit id (or defaults)");
  bool defaults = unit == "defaults";
  // With no key given the configuration is printed and nothing changes. A unit without an entry
  // prints the defaults, because that is what config() returns for it.
  if (!args.has(2)) {
    args.atMost(2);
    console.print((defaults ? sdk.defaults() : sdk.config(unit)).toJson().dump());
    return;
  }
  // Works on a copy, so a rejected key or value leaves the SDK as it was. For a unit without an
  // entry the copy starts from the defaults and is then stored whole: later changes to the
  // defaults no longer reach that unit.
  AdUnitConfig changed = defaults ? sdk.defaults() : sdk.config(unit);
  std::string error;
  // A missing value is passed on as an empty string, and it is up to set() to accept or refuse it.
  if (!changed.set(args.text(2, "the key"), args.has(3) ? args.rest(3) : std::string(), error)) {
    throw console::ConsoleError(error);
  }
  if (defaults) {
    sdk.setDefaults(std::move(changed));
  } else {
    sdk.configure(unit, std::move(changed));
  }
}

}  // namespace

void addAdCommands(console::Console& console, AdSdk& sdk) {
  // The handler keeps a reference to the SDK, so the SDK must live as long as the command can be
  // called.
  console.addCommand(
      "ads",
      "ads [status] | close | earn | thread worker|main | config <unit>|defaults [<key> <value>] | settings "
      "<file>",
      "works the advertising SDK: the advert on screen, rewards, configuration per ad-unit id",
      [&sdk](console::Console& console, const console::ConsoleArgs& args) {
        // A bare "ads" means status.
        std::string sub = args.has(0) ? args.text(0, "what to do") : "status";
        if (sub == "status") {
          args.atMost(1);
          printStatus(console, sdk);
        } else if (sub == "close") {
          args.atMost(1);
          if (!sdk.closeScreen()) throw console::ConsoleError("no advert is on the screen");
        } else if (sub == "earn") {
          args.atMost(1);
          if (!sdk.earnReward())
            throw console::ConsoleError("no rewarded advert with a reward to earn is on the screen");
        } else if (sub == "thread") {
          args.atMost(2);
          const std::string& thread = args.text(1, "worker or main");
          if (thread == "worker") {
            sdk.setEventThread(AdEventThread::worker);
          } else if (thread == "main") {
            sdk.setEventThread(AdEventThread::main);
          } else {
            throw console::ConsoleError("the event thread is worker or main, not '" + thread + "'");
          }
        } else if (sub == "config") {
          config(console, sdk, args);
        } else if (sub == "settings") {
          std::string error;
          if (!sdk.applySettingsFile(args.rest(1), error)) throw console::ConsoleError(error);
        } else {
          throw console::ConsoleError("unknown '" + sub +
                                      "' (status, close, earn, thread, config, settings)");
        }
      });
}

}  // namespace ads
