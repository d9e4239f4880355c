#pragma once
// The in-app review SDK, simulated: a review manager requests a review flow, then launches it
// with the information the request gave. Each operation completes after a short real-time delay
// (before the per-frame steps of a frame); a routine waits for it with
// co_await engine::WaitUntil{[op] { return op->isDone(); }}. Whether the store shows its dialog is
// its own decision: the game never learns it. The error code of each step is set in the settings,
// so a missing store or a refused request can be played out. A dialog the store shows stays on the
// screen (the window draws it) until the player closes it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Backend.h"

namespace engine {
class World;
}  // namespace engine

namespace review {

enum class ReviewErrorCode {
  none = 0,
  noStore = 1,
  requestRefused = 2,
  requestFailed = 3,
  launchFailed = 4,
  badReviewInfo = 5
};

// What a granted request hands to the launch; each one launches once.
struct ReviewInfo {
  std::uint64_t id = 0;
};
// The launch completes without a result of its own.
struct ReviewLaunched {};

// An asynchronous step: done once completed, with an error code and (without error) a result.
template <class Result>
class ReviewOperation {
 public:
  bool isDone() const { return done_; }
  ReviewErrorCode error() const { return error_; }
  const Result& result() const { return result_; }

 private:
  friend class ReviewSdk;
  bool done_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::none;
  Result result_{};
};

struct ReviewSettings {
  ReviewErrorCode requestError = ReviewErrorCode::none;
  ReviewErrorCode launchError = ReviewErrorCode::none;
  double requestSeconds = 0.2;  // real time until a request completes
  double launchSeconds = 1.0;   // real time until a launched flow ends
};

class ReviewSdk final : public engine::Backend {
 public:
  explicit ReviewSdk(engine::World& world) : world_(world) {}

  ReviewSettings& settings() { return settings_; }

  std::shared_ptr<ReviewOperation<ReviewInfo>> requestReviewFlow();
  std::shared_ptr<ReviewOperation<ReviewLaunched>> launchReviewFlow(const ReviewInfo& info);

  int requests() const { return requests_; }
  int launches() const { return launches_; }
  // Review dialogs the store has shown.
  int dialogsShown() const { return dialogsShown_; }
  // The store's dialog is on the screen; the player closes it (false when none is).
  bool dialogOpen() const { return dialogOpen_; }
  bool closeDialog();

  void beforeFrame(engine::World& world) override;

 private:
  struct Due {
    double at;
    std::function<void()> run;
  };
  void later(double seconds, std::function<void()> run);

  engine::World& world_;
  ReviewSettings settings_;
  std::vector<Due> due_;
  std::vector<std::uint64_t> unusedInfos_;
  std::uint64_t nextInfo_ = 1;
  int requests_ = 0;
  int launches_ = 0;
  int dialogsShown_ = 0;
  bool dialogOpen_ = false;
};

// Made on demand; asks its SDK for the review flow.
class ReviewManager {
 public:
  explicit ReviewManager(ReviewSdk& sdk) : sdk_(&sdk) {}
  std::shared_ptr<ReviewOperation<ReviewInfo>> requestReviewFlow() { return sdk_->requestReviewFlow(); }
  std::shared_ptr<ReviewOperation<ReviewLaunched>> launchReviewFlow(const ReviewInfo& info) {
    return sdk_->launchReviewFlow(info);
  }

 private:
  ReviewSdk* sdk_;
};

}  // namespace review
