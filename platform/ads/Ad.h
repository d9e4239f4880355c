#pragma once
// What every advert object of the SDK shares: its kind, its ad-unit id, its state and its link to
// the SDK that made it. Adverts are made by AdSdk and held by shared pointers; the SDK keeps one
// too while it raises an advert's events, so dropping an advert during its own event is safe.
//
// Threads: isLoaded() and state() may be read on any thread. Everything else (loading, showing,
// destroying, subscribing to events) belongs to the main thread.

#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

namespace ads {

class AdSdk;

enum class AdState { idle, loading, loaded, failed, showing, closed, destroyed };
const char* adStateName(AdState state);

class Ad : public std::enable_shared_from_this<Ad> {
 public:
  Ad(AdSdk& sdk, AdKind kind, std::string adUnitId);
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;
  virtual ~Ad() = default;

  AdKind kind() const { return kind_; }
  const std::string& adUnitId() const { return adUnitId_; }
  AdState state() const { return state_.load(); }
  // True once the advert has loaded, false again once it is shown (or destroyed).
  bool isLoaded() const { return state() == AdState::loaded; }
  // The request of the last load (main thread).
  const AdRequest& request() const { return request_; }

 protected:
  friend class AdSdk;

  // Starts a load with `request`; a load under way is abandoned. Nothing once destroyed.
  void beginLoad(const AdRequest& request);
  // Puts a loaded full-screen advert on the screen; false when it cannot be shown now.
  bool beginShow();
  // Destroys the advert: it leaves the screen and never loads or shows again.
  void markDestroyed();

  // Raised by the SDK on its event thread; each kind forwards to its own events.
  virtual void raiseLoaded() {}
  virtual void raiseLoadFailed(const AdError&) {}
  virtual void raisePresented() {}
  virtual void raiseImpression() {}
  virtual void raisePaid(const AdValue&) {}
  virtual void raisePresentFailed(const AdError&) {}
  virtual void raiseReward(const Reward&) {}
  virtual void raiseClosed() {}

  AdSdk* sdk_;  // cleared when the SDK goes away before the advert
  AdKind kind_;
  std::string adUnitId_;
  AdRequest request_;
  std::atomic<AdState> state_{AdState::idle};
  unsigned loadGeneration_ = 0;  // main thread: tells a current load from an abandoned one
};

}  // namespace ads
