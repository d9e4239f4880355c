#pragma once
// The SDK's own thread. The main loop hands it one event raise at a time and waits until it has
// run, so the worker raises events at exactly the moments the main loop chose (repeatable runs)
// while the handlers really run on another thread.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace ads {

class AdWorker {
 public:
  AdWorker() = default;
  AdWorker(const AdWorker&) = delete;
  AdWorker& operator=(const AdWorker&) = delete;
  ~AdWorker();  // ends and joins the thread

  // Runs `job` on the worker thread (started on first use) and returns when it has finished; an
  // exception thrown by the job is thrown again here.
  void run(std::function<void()> job);
  // The worker's thread id (a default id before the first run).
  std::thread::id id() const;

 private:
  void loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::function<void()> job_;
  std::exception_ptr error_;
  bool hasJob_ = false;
  bool stopping_ = false;
  std::thread thread_;
  std::thread::id id_;
};

}  // namespace ads
