#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace lf {

/// What a sequence waits for. Make one with the functions at the end of this file.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame, Condition };
  Kind kind = Kind::GameTime;
  float seconds = 0;
};

/// The state of one started sequence and of all the sequences that it awaits.
struct SequenceRun {
  std::coroutine_handle<> innermost;
  Wait wait;
  std::function<bool()> condition;
  bool over = false;
};

/// A timed run of steps, written as a coroutine and started with `Component::StartSequence`. It
/// may `co_await` a wait or another sequence. Take parameters by value, and never write one as a
/// lambda with captures: both would be gone after the first wait.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
    };

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    SequenceRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;
  };

  Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().fault) std::rethrow_exception(handle.promise().fault);
  }

 private:
  friend class SequenceRunner;

  explicit Sequence(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Names a started sequence, so that it can be stopped. Empty by default.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run(std::move(run)) {}

  bool Running() const {
    const auto live = run.lock();
    return live && !live->over;
  }
  /// A sequence that stops itself runs on to its next wait and ends there.
  void Stop() const {
    if (const auto live = run.lock()) live->over = true;
  }

 private:
  std::weak_ptr<SequenceRun> run;
};

struct WaitAwaiter : std::suspend_always {
  void await_suspend(Sequence::Handle self) const {
    SequenceRun& run = *self.promise().run;
    run.innermost = self;
    run.wait = wait;
  }

  Wait wait;
};

template <class Condition>
struct ConditionAwaiter {
  bool await_ready() const { return condition(); }
  void await_suspend(Sequence::Handle self) const {
    WaitAwaiter{{}, {Wait::Kind::Condition}}.await_suspend(self);
    self.promise().run->condition = condition;
  }
  void await_resume() const {}

  Condition condition;
};

/// Game time. A wait of 0 still ends only in the next frame.
inline WaitAwaiter Seconds(float seconds) { return {{}, {Wait::Kind::GameTime, seconds}}; }
/// Goes on while the time scale is 0.
inline WaitAwaiter RealSeconds(float seconds) { return {{}, {Wait::Kind::RealTime, seconds}}; }
inline WaitAwaiter NextFrame() { return Seconds(0); }
/// Until the frame has been drawn.
inline WaitAwaiter EndOfFrame() { return {{}, {Wait::Kind::EndOfFrame}}; }

/// Tests at once, and then once a frame. The condition may own nothing (`[this]`, `[&]`), because
/// GCC 12 destroys a lambda written inside a `co_await` twice.
template <class Condition>
ConditionAwaiter<Condition> Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>);
  return {condition};
}

}  // namespace lf
