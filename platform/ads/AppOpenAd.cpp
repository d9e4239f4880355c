/*
 * Passes show() on to the SDK and reports the load's outcome through a callback that is used up by
 * the first result.
 */
#include "platform/ads/AppOpenAd.h"

#include "platform/ads/AdSdk.h"

namespace ads {

void AppOpenAd::show() {
  if (!sdk_ || !isLoaded()) return;
  sdk_->presentAppOpen(std::static_pointer_cast<AppOpenAd>(shared_from_this()));
}

void AppOpenAd::raiseLoaded() {
  // Emptied before the call, so a callback that re-enters finds none.
  Loaded loaded = std::exchange(loaded_, nullptr);
  if (loaded) loaded(std::static_pointer_cast<AppOpenAd>(shared_from_this()), std::nullopt);
}

void AppOpenAd::raiseLoadFailed(const AdError& error) {
  Loaded loaded = std::exchange(loaded_, nullptr);
  if (loaded) loaded(nullptr, error);
}

}  // namespace ads
