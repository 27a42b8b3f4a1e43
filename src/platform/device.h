#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace lf {

/// The vibration motor. Without one, and before `Initialise`, a pulse has no effect.
class Haptics {
 public:
  /// Hears every pulse that is asked for, with its length in milliseconds.
  std::function<void(int)> onPulse;

  /// One that is not `connected` never looks for a motor.
  explicit Haptics(bool connected);
  ~Haptics();

  void Initialise();
  void Pulse(int milliseconds);
  /// The "peek" pulse: 100 ms on a phone, nothing elsewhere.
  void Peek();

 private:
  struct Motor;

  bool connected;
  std::unique_ptr<Motor> motor;
};

/// Whether the device has a connection, judged from its interfaces: nothing is ever sent.
class Network {
 public:
  /// If set, the answer to give instead.
  std::optional<bool> forced;

  bool Reachable() const;
};

/// The app store's own rating dialogue. This build comes from no store, and every request says so.
class ReviewFlow {
 public:
  enum class Error { None, NoStore };
  /// What a granted request hands out, to launch the dialogue with.
  struct Info {};
  struct Operation {
    bool done = false;
    Error error = Error::None;
    Info info;
  };

  Operation Request();
  Operation Launch(const Info& info);
  int RequestCount() const { return requestCount; }

 private:
  int requestCount = 0;
};

}  // namespace lf
