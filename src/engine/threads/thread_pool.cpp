/*
 * Hands jobs from a locked queue to a fixed set of threads and reports the end of each through a
 * small shared state. The task and the job both hold that state, so either may go first. `ForEach`
 * builds on `Start`: its tasks and the calling thread draw indices from one counter until none is
 * left.
 */
#include "engine/threads/thread_pool.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/cores.h"

namespace lf {
namespace {

/// A thread's name, which debuggers and sanitizers show, holds at most 15 characters.
void NameThisThread(const std::string& name) {
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

}  // namespace

struct ThreadPool::Task::State {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  std::exception_ptr fault;

  void End(std::exception_ptr thrown) {
    const std::scoped_lock lock(mutex);
    fault = std::move(thrown);
    done = true;
    ended.notify_all();
  }
};

ThreadPool::Task& ThreadPool::Task::operator=(Task&& other) noexcept {
  Settle();
  state = std::move(other.state);
  return *this;
}

ThreadPool::Task::~Task() { Settle(); }

void ThreadPool::Task::Wait() {
  if (!state) return;
  // Taken out of the task, so a fault is thrown once, and a second `Wait` or the destructor
  // returns at once.
  const std::shared_ptr<State> waited = std::exchange(state, nullptr);
  std::unique_lock lock(waited->mutex);
  waited->ended.wait(lock, [&] { return waited->done; });
  if (waited->fault) std::rethrow_exception(waited->fault);
}

void ThreadPool::Task::Settle() noexcept {
  if (!state) return;
  const std::shared_ptr<State> waited = std::exchange(state, nullptr);
  std::unique_lock lock(waited->mutex);
  waited->ended.wait(lock, [&] { return waited->done; });
}

ThreadPool::ThreadPool(unsigned helpers) {
  threads.reserve(helpers);
  for (unsigned i = 0; i < helpers; ++i)
    threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

ThreadPool::~ThreadPool() {
  // All are told to stop before any is joined; `clear` then joins them while the queue and the
  // mutex still exist.
  for (std::jthread& thread : threads) thread.request_stop();
  queued.notify_all();
  threads.clear();
}

ThreadPool::Task ThreadPool::Start(std::string name, std::function<void()> work) {
  auto state = std::make_shared<Task::State>();
  {
    const std::scoped_lock lock(mutex);
    jobs.push_back({std::move(name), std::move(work), state});
  }
  queued.notify_one();
  return Task(std::move(state));
}

void ThreadPool::ForEach(const std::string& name, size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::mutex faultMutex;
  std::exception_ptr fault;
  const auto serve = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        const std::scoped_lock lock(faultMutex);
        // A fault ends only its own index; the rest still run.
        if (!fault) fault = std::current_exception();
      }
    }
  };
  {
    // The caller is one of the workers: a count of 3 takes 2 tasks at most, and 0 takes none
    // rather than wrapping around. The end of this block waits for them all, since they use the
    // locals above and `fault` is read below.
    std::vector<Task> beside(std::min<size_t>(count > 0 ? count - 1 : 0, threads.size()));
    for (Task& task : beside) task = Start(name, serve);
    serve();
  }
  if (fault) std::rethrow_exception(fault);
}

void ThreadPool::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // What was handed over is run even when the stop comes with it, since its caller may be waiting.
  while (queued.wait(lock, stop, [this] { return !jobs.empty(); }) || !jobs.empty()) {
    Job job = std::move(jobs.front());
    jobs.pop_front();
    // Unlocked while the work runs, so that other helpers can take jobs.
    lock.unlock();
    NameThisThread(job.name);
    std::exception_ptr thrown;
    try {
      job.work();
    } catch (...) {
      thrown = std::current_exception();
    }
    // What the task owns goes before its caller hears that it has ended.
    job.work = nullptr;
    job.state->End(std::move(thrown));
    job = {};
    lock.lock();
  }
}

ThreadPool& Helpers() {
  static ThreadPool pool(Cores().helpers);
  return pool;
}

}  // namespace lf
