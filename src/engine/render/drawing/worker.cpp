/*
 * Passes single tasks to a thread under one mutex, where a non-null `task` means busy and both
 * sides wait on `changed`.
 */
#include "engine/render/drawing/worker.h"

#include <utility>

namespace lf::drawing {

// `thread` is declared last, so the other members exist before it starts and outlast its joining.
Worker::Worker() : thread([this](const std::stop_token& stop) { Serve(stop); }) {}

void Worker::Start(std::function<void()> newTask) {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !task; });
  task = std::move(newTask);
  fault = nullptr;
  changed.notify_all();
}

void Worker::Wait() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !task; });
  if (fault) std::rethrow_exception(std::exchange(fault, nullptr));
}

void Worker::Settle() noexcept {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !task; });
  fault = nullptr;
}

void Worker::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // A task handed over is run even when the stop comes with it, since its caller may be waiting.
  while (changed.wait(lock, stop, [this] { return task != nullptr; })) {
    // Unlocked while it runs, the task stays set, so `Start` and `Wait` keep blocking until it is
    // cleared below.
    lock.unlock();
    std::exception_ptr thrown;
    try {
      task();
    } catch (...) {
      thrown = std::current_exception();
    }
    lock.lock();
    fault = thrown;
    task = nullptr;
    changed.notify_all();
  }
}

}  // namespace lf::drawing
