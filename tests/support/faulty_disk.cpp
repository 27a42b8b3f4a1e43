/*
 * Puts a disk that fails on demand between the tests and the real one. While a FaultyDisk lives it
 * is SQLite's default VFS, whose files wrap those of the usual VFS and pass calls on, unless the
 * limits and counters in the living object say that a read, write or sync fails. The C library's
 * stat and rename are replaced for the whole program and ask the same object by file name; without
 * one they go straight to the usual functions.
 */
#include "support/faulty_disk.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace lf {
namespace {}  // namespace

/// The one that lives, if any.
FaultyDisk* faultyDisk = nullptr;

namespace {
sqlite3_vfs* usual = nullptr;

/// A file of the usual disk, and what it failed.
struct File {
  // Must come first: SQLite knows only this part, and the casts back to File rely on the shared
  // address.
  sqlite3_file base;
  sqlite3_file* real;
  bool database;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

int Close(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  // `pMethods` is null when the usual open failed, and then there is only memory to free.
  const int result = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
  sqlite3_free(real);
  return result;
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
  // Fails a read of the database that reaches past the limit: with 4096, 100 bytes from 4000 fail
  // and 100 from 3996 pass. A negative limit fails none.
  if (reinterpret_cast<File*>(file)->database && faultyDisk->failReadsFrom >= 0 &&
      offset + count > faultyDisk->failReadsFrom)
    return SQLITE_IOERR_READ;
  return Real(file)->pMethods->xRead(Real(file), bytes, count, offset);
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  // Counted before it is compared, so 1 fails the first write. Writes to a journal count as well,
  // and a failed one adds nothing to `bytesWritten`.
  if (++faultyDisk->writes == faultyDisk->failingWrite) return SQLITE_IOERR_WRITE;
  faultyDisk->bytesWritten += count;
  return Real(file)->pMethods->xWrite(Real(file), bytes, count, offset);
}

int Sync(sqlite3_file* file, int flags) {
  if (++faultyDisk->syncs == faultyDisk->failingSync) return SQLITE_IOERR_FSYNC;
  return Real(file)->pMethods->xSync(Real(file), flags);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Real(file)->pMethods->xTruncate(Real(file), size);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Version 1 has no shared memory, so SQLite keeps to its rollback journal.
constexpr sqlite3_io_methods kMethods = {1,
                                         Close,
                                         Read,
                                         Write,
                                         Truncate,
                                         Sync,
                                         FileSize,
                                         Lock,
                                         Unlock,
                                         CheckReservedLock,
                                         FileControl,
                                         SectorSize,
                                         DeviceCharacteristics};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapper = reinterpret_cast<File*>(file);
  wrapper->real = static_cast<sqlite3_file*>(sqlite3_malloc(usual->szOsFile));
  wrapper->real->pMethods = nullptr;
  wrapper->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  const int result = usual->xOpen(usual, name, wrapper->real, flags, outFlags);
  // Set even when the open failed, since SQLite then still calls Close, which frees `real`.
  file->pMethods = &kMethods;
  return result;
}

sqlite3_vfs faulty{};

}  // namespace

FaultyDisk::FaultyDisk() {
  if (faultyDisk) throw std::logic_error("one faulty disk at a time");
  faultyDisk = this;
  // Looked up before the new VFS is registered as the default, or this would find the wrong one.
  usual = sqlite3_vfs_find(nullptr);
  faulty = *usual;
  faulty.zName = "faulty";
  // SQLite allocates this many bytes for the file that it hands to Open.
  faulty.szOsFile = sizeof(File);
  faulty.xOpen = Open;
  sqlite3_vfs_register(&faulty, 1);
}

FaultyDisk::~FaultyDisk() {
  // Files opened through it must be closed by now, as their reads, writes and syncs look at
  // `faultyDisk`.
  sqlite3_vfs_unregister(&faulty);
  sqlite3_vfs_register(usual, 1);
  faultyDisk = nullptr;
}

}  // namespace lf

namespace {

/// Whether a faulty disk lives that fails what is done to files of this name.
bool Fails(std::string lf::FaultyDisk::*name, const char* path) {
  const std::string& failing = lf::faultyDisk ? lf::faultyDisk->*name : std::string();
  // An empty name fails nothing. The slash asks for the whole file name: `save.db` matches
  // `/a/save.db` but not `/a/old-save.db`.
  return !failing.empty() && std::string_view(path).ends_with("/" + failing);
}

/// The C library's own function of that name, which the ones below stand in front of.
template <class Function>
Function Usual(const char* name) {
  // RTLD_NEXT skips the definitions below, which would otherwise find themselves and call
  // themselves without end.
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

int Refuse(int error) {
  errno = error;
  return -1;
}

}  // namespace

// Every look at a file and every rename in the tests passes here, and fails while a faulty disk says so.
extern "C" int stat(const char* path, struct stat* status) {
  static const auto usual = Usual<int (*)(const char*, struct stat*)>("stat");
  return Fails(&lf::FaultyDisk::failingLook, path) ? Refuse(EIO) : usual(path, status);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto usual = Usual<int (*)(const char*, const char*)>("rename");
  // Only the old name decides; the new one is not looked at.
  return Fails(&lf::FaultyDisk::failingRename, from) ? Refuse(EROFS) : usual(from, to);
}
