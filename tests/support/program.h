#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace lf {

struct ProgramRun {
  int status = -1;
  /// Standard output.
  std::string output;
};

/// Runs a shell command with the built programs on its path.
inline ProgramRun RunShell(const std::string& command) {
  const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::FILE* pipe = popen(("PATH='" + programs + "':$PATH; " + command).c_str(), "r");
  ProgramRun run;
  for (int letter = std::fgetc(pipe); letter != EOF; letter = std::fgetc(pipe))
    run.output += static_cast<char>(letter);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

}  // namespace lf
