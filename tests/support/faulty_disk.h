#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace lf {

/// While it lives, SQLite reaches the disk through it, looks at files pass through it, and it fails what
/// it is told to fail. One lives
/// at a time.
class FaultyDisk {
 public:
  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  /// Reads of a database at this offset or past it fail, as a bad stretch of the disk does. Below 0, none.
  int64_t failReadsFrom = -1;
  /// Only the write or the sync with this number fails, counting from 1 for the first of all.
  int failingWrite = 0;
  int failingSync = 0;
  /// A look at a file of this name (`stat`) fails, as a failing disk's does. Empty for none.
  std::string failingLook;
  /// Renaming a file of this name fails, as on a read-only folder. Empty for none.
  std::string failingRename;

  int writes = 0;
  int syncs = 0;
  int64_t bytesWritten = 0;
};

}  // namespace lf
