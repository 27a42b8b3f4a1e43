#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace lf {

/// `Detail` is too much for the console, and is heard only by the taps.
enum class LogLevel { Detail, Info, Warning, Error };

/// Writes one line to standard error and to every `LogTap`.
void WriteLog(LogLevel level, std::string_view line);

/// Keeps lines below `level` off standard error. Taps still hear them.
void SetConsoleLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For what should never happen: an error that nobody expects fails a test or a playtest.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every log line for as long as it lives.
class LogTap {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogTap(Listener listener);
  ~LogTap();
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;

 private:
  Listener listener;
};

}  // namespace lf
