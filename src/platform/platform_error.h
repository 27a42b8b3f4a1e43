#pragma once

#include <stdexcept>

namespace lf {

/// The machine lacks something that the game cannot run without. The message is one line for the player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Another copy of the game is open on the same folder.
class FolderInUse : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

}  // namespace lf
