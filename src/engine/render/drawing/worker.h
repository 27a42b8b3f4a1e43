#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace lf::drawing {

/// A thread of its own that runs one task at a time beside the thread that hands it over.
class Worker {
 public:
  Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  /// Hands over a task, once the last one has ended.
  void Start(std::function<void()> task);
  /// Returns when the task has ended, and throws what it threw.
  void Wait();
  /// Returns when the task has ended, and forgets what it threw: for leaving while something else is
  /// thrown.
  void Settle() noexcept;

 private:
  void Serve(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any changed;
  std::function<void()> task;
  std::exception_ptr fault;
  std::jthread thread;
};

}  // namespace lf::drawing
