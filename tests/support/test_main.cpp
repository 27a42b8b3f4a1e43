/*
 * Runs the tests with a tap on the log that turns an error line into a failure of the running
 * test, or hands it to the living ExpectedErrors if there is one.
 */
#include <gmock/gmock.h>

#include "platform/cores.h"
#include "support/log_recorder.h"

namespace lf {
namespace {

ExpectedErrors* expectedErrors = nullptr;

void FailOnError(LogLevel level, std::string_view line) {
  if (level != LogLevel::Error) return;
  if (expectedErrors) {
    expectedErrors->lines.emplace_back(line);
  } else {
    ADD_FAILURE() << "error in the log: " << line;
  }
}

}  // namespace

ExpectedErrors::ExpectedErrors() { expectedErrors = this; }
ExpectedErrors::~ExpectedErrors() { expectedErrors = nullptr; }

}  // namespace lf

int main(int argc, char** argv) {
  lf::UseOneHeap();
  testing::InitGoogleMock(&argc, argv);
  lf::SetConsoleLogLevel(lf::LogLevel::Error);
  // Named, so that it lives until the last test is done.
  const lf::LogTap tap(lf::FailOnError);
  return RUN_ALL_TESTS();
}
