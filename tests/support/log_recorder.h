#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace lf {

/// Keeps the log lines written while it lives.
class LogRecorder {
 public:
  std::vector<std::string> lines;

 private:
  LogTap tap{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

/// An error in the log fails the running test, unless one of these lives to take it.
class ExpectedErrors {
 public:
  std::vector<std::string> lines;

  ExpectedErrors();
  ~ExpectedErrors();
  ExpectedErrors(const ExpectedErrors&) = delete;
  ExpectedErrors& operator=(const ExpectedErrors&) = delete;
};

}  // namespace lf
