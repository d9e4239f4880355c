#pragma once
// How the simulated ad network answers one ad-unit id: how long a load takes, whether it fills,
// how a rewarded advert counts down, whether full-screen adverts present, what an advert earns.
//
// Settings text (a file, or the console's "ads config"), every key optional:
//   {
//     "eventThread": "worker",               // or "main"
//     "defaults": { "loadSeconds": 1.0 },    // for every ad-unit id without its own entry
//     "units": {
//       "truck-banner-01": { "loadSeconds": 3.0, "fills": false, "errorCode": 3, "errorMessage": "No fill.",
//                            "rewardSeconds": 5.0, "presentFails": false, "paidValue": 1200,
//                            "currency": "USD" }
//     }
//   }

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/ads/AdTypes.h"

namespace ads {

struct AdUnitConfig {
  double loadSeconds = 1.0;  // real time from the request until the advert fills or fails
  bool fills = true;         // false: every load fails with `error`
  AdError error{3, "No fill."};
  double rewardSeconds = 5.0;  // countdown of a shown rewarded advert; below 0 only "ads earn" earns
  bool presentFails = false;   // full-screen adverts fail to present
  AdValue paid{1200, "USD"};   // the paid event of a presented app-open advert

  // Sets one key ("loadSeconds", "fills", ...) from its text form; false with `error` set when
  // the key is unknown or the value does not fit. The config is unchanged then.
  bool set(std::string_view key, std::string_view value, std::string& error);
  // Takes the keys of a settings object; unchanged, with `error` set, when one does not fit.
  bool apply(const nlohmann::json& settings, std::string& error);
  // The config as settings text would hold it.
  nlohmann::json toJson() const;
};

}  // namespace ads
