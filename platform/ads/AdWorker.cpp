/*
 * Passes one job at a time from run() to a lazily started thread, with hasJob_, guarded by mutex_,
 * marking it from hand-over to completion. A job must not call run() itself: it would wait for the
 * thread it occupies.
 */
#include "platform/ads/AdWorker.h"

#include <utility>

namespace ads {

AdWorker::~AdWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void AdWorker::run(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) {
    thread_ = std::thread([this] { loop(); });
    id_ = thread_.get_id();
  }
  job_ = std::move(job);
  hasJob_ = true;
  wake_.notify_one();
  // Waiting releases mutex_, which loop() needs to take the job.
  finished_.wait(lock, [this] { return !hasJob_; });
  // Emptying error_ keeps this failure from being thrown again by the next run().
  if (std::exception_ptr error = std::exchange(error_, nullptr)) std::rethrow_exception(error);
}

std::thread::id AdWorker::id() const {
  std::lock_guard lock(mutex_);
  return id_;
}

void AdWorker::loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return hasJob_ || stopping_; });
    if (stopping_) return;
    std::function<void()> job = std::move(job_);
    lock.unlock();
    std::exception_ptr error;
    try {
      job();
    } catch (...) {
      error = std::current_exception();
    }
    job = nullptr;  // whatever the job held is released on this thread, before the main loop goes on
    lock.lock();
    error_ = error;
    hasJob_ = false;
    finished_.notify_one();
  }
}

}  // namespace ads
