#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace lf {

/// Sets an environment variable, or unsets it for a null value, for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name)) previous = old;
    Put(value);
  }
  ~ScopedVariable() { Put(previous ? previous->c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Put(const char* value) const {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

  const char* name;
  std::optional<std::string> previous;
};

}  // namespace lf
