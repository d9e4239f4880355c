/*
 * Completes operations through timed callbacks: each request or launch queues a lambda with
 * later(), and beforeFrame() runs those whose real time has come. The lambda shares ownership of
 * the operation with the caller, who polls it. An id granted by a request waits in unusedInfos_
 * until a launch consumes it.
 */
#include "platform/review/ReviewSdk.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace review {

void ReviewSdk::later(double seconds, std::function<void()> run) {
  due_.push_back(Due{world_.time().realTime + std::max(seconds, 0.0), std::move(run)});
}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewSdk::requestReviewFlow() {
  ++requests_;
  auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
  later(settings_.requestSeconds, [this, operation, error = settings_.requestError] {
    operation->error_ = error;
    if (error == ReviewErrorCode::none) {
      operation->result_ = ReviewInfo{nextInfo_++};
      unusedInfos_.push_back(operation->result_.id);
    }
    operation->done_ = true;
  });
  return operation;
}

std::shared_ptr<ReviewOperation<ReviewLaunched>> ReviewSdk::launchReviewFlow(const ReviewInfo& info) {
  ++launches_;
  auto operation = std::make_shared<ReviewOperation<ReviewLaunched>>();
  auto unused = std::find(unusedInfos_.begin(), unusedInfos_.end(), info.id);
  ReviewErrorCode error = settings_.launchError;
  if (unused == unusedInfos_.end()) {
    error = ReviewErrorCode::badReviewInfo;
  } else {
    // The id is used up even when the configured launch error fails the launch, so another try
    // needs a new request.
    unusedInfos_.erase(unused);
  }
  // The store's dialog comes up as the flow starts and stays until the player closes it.
  if (error == ReviewErrorCode::none) dialogOpen_ = true;
  later(settings_.launchSeconds, [this, operation, error] {
    operation->error_ = error;
    if (error == ReviewErrorCode::none) ++dialogsShown_;
    operation->done_ = true;
  });
  return operation;
}

bool ReviewSdk::closeDialog() {
  const bool was = dialogOpen_;
  dialogOpen_ = false;
  return was;
}

void ReviewSdk::beforeFrame(engine::World&) {
  double at = world_.time().realTime;
  std::vector<Due> ready;
  // Due entries leave due_ before any runs, so a callback that queues more work cannot disturb
  // this loop. With `at` 5.0, entries for 4.9 and 5.0 run in that order and 5.1 stays.
  auto split = std::stable_partition(due_.begin(), due_.end(), [at](const Due& d) { return d.at > at; });
  std::move(split, due_.end(), std::back_inserter(ready));
  due_.erase(split, due_.end());
  std::stable_sort(ready.begin(), ready.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  for (Due& due : ready) due.run();
}

}  // namespace review
