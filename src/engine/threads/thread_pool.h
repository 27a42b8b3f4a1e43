#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lf {

/// The game's helper threads, one set for the whole process, which the main thread hands work to. A task
/// reads only what it was handed and what nothing else writes until it has ended, and it never waits for
/// another task: only the thread that handed it over waits for it.
class ThreadPool {
 public:
  /// A task handed over. It is waited for when it goes, so that none outlives what it works on.
  class Task {
   public:
    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept;
    ~Task();

    /// Returns when the task has ended, and throws what it threw.
    void Wait();

   private:
    friend class ThreadPool;
    struct State;

    explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}
    /// Returns when the task has ended, and forgets what it threw.
    void Settle() noexcept;

    std::shared_ptr<State> state;
  };

  explicit ThreadPool(unsigned helpers);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  unsigned Helpers() const { return static_cast<unsigned>(threads.size()); }

  /// Hands `work` to a helper. `name` says what it does, and names the helper's thread while it runs.
  Task Start(std::string name, std::function<void()> work);
  /// Runs `work(i)` for each `i` below `count`, taken in order, on this thread and as many helpers as
  /// are useful, and throws the first fault once all have ended.
  void ForEach(const std::string& name, size_t count, const std::function<void(size_t)>& work);

 private:
  struct Job {
    std::string name;
    std::function<void()> work;
    std::shared_ptr<Task::State> state;
  };

  void Serve(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any queued;
  std::deque<Job> jobs;
  std::vector<std::jthread> threads;
};

/// The process's pool, sized by `Cores()` when first asked for.
ThreadPool& Helpers();

}  // namespace lf
