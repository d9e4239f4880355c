/*
 * Holds the state changes an advert makes itself; the SDK does the timing and the screen. Loading
 * and showing are handed on with shared_from_this, so an advert must already be owned by a shared
 * pointer.
 */
#include "platform/ads/Ad.h"

#include "platform/ads/AdSdk.h"

namespace ads {

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::banner:
      return "banner";
    case AdKind::interstitial:
      return "interstitial";
    case AdKind::rewarded:
      return "rewarded";
    case AdKind::rewardedInterstitial:
      return "rewarded-interstitial";
    case AdKind::appOpen:
      return "app-open";
  }
  // Reached just for a value outside the enumerators; the switch has no default.
  return "advert";
}

const char* adStateName(AdState state) {
  switch (state) {
    case AdState::idle:
      return "idle";
    case AdState::loading:
      return "loading";
    case AdState::loaded:
      return "loaded";
    case AdState::failed:
      return "failed";
    case AdState::showing:
      return "showing";
    case AdState::closed:
      return "closed";
    case AdState::destroyed:
      return "destroyed";
  }
  return "unknown";
}

Ad::Ad(AdSdk& sdk, AdKind kind, std::string adUnitId)
    : sdk_(&sdk), kind_(kind), adUnitId_(std::move(adUnitId)) {}

void Ad::beginLoad(const AdRequest& request) {
  AdState current = state();
  if (!sdk_ || current == AdState::destroyed || current == AdState::showing) return;
  request_ = request;
  state_ = AdState::loading;
  // A second load makes the number 2, so the pending first load, which remembers 1, no longer
  // matches and is dropped when it falls due.
  ++loadGeneration_;
  sdk_->scheduleLoad(shared_from_this());
}

bool Ad::beginShow() {
  if (!sdk_ || state() != AdState::loaded) return false;
  return sdk_->present(shared_from_this());
}

void Ad::markDestroyed() {
  if (state() == AdState::destroyed) return;
  state_ = AdState::destroyed;
  // Makes a load still on its way out of date as well.
  ++loadGeneration_;
  if (sdk_) sdk_->leaveScreen(*this);
}

}  // namespace ads
