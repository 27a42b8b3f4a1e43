/*
 * Sends a line to standard error if it reaches the console's level, then to the registered taps,
 * oldest first, whatever its level.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

namespace lf {
namespace {

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("lightfinger", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("[%l] %v");
    return logger;
  }();
  return console;
}

std::vector<const LogTap::Listener*>& Taps() {
  static std::vector<const LogTap::Listener*> taps;
  return taps;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  if (level == LogLevel::Detail) return spdlog::level::debug;
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  Console().log(ConsoleLevel(level), line);
  // A listener must not make or destroy a tap, which would change the vector under this loop.
  for (const LogTap::Listener* tap : Taps()) (*tap)(level, line);
}

void SetConsoleLogLevel(LogLevel level) { Console().set_level(ConsoleLevel(level)); }

// Registers the address of the member, not of the parameter, so it stays valid until the
// destructor erases it.
LogTap::LogTap(Listener listener) : listener(std::move(listener)) { Taps().push_back(&this->listener); }

LogTap::~LogTap() { std::erase(Taps(), &listener); }

}  // namespace lf
