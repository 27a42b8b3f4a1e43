#pragma once

#include <filesystem>
#include <string_view>

#include "platform/stores.h"

namespace lf {

class UserFolder;

/// Keeps both stores in `save.db`. The file is open only while it is read or written, and a save writes
/// only the values that changed: keys that this version does not read are left as they are.
class SaveFile {
 public:
  /// Fills the stores. What can be read of a damaged file, or of one laid out by another version, goes
  /// into a new save, which takes its place once it is whole; the old file is kept beside it. A file that
  /// cannot be read at all is set aside. One that the disk fails to give, or that the game may not open,
  /// stays where it is, untouched, and nothing is written until it has been read.
  SaveFile(UserFolder& folder, Preferences& preferences, SaveStore& saves);

  bool Unsaved() const;
  /// Writes all changes in one transaction. On failure the old save stays whole and they stay unsaved.
  /// While the file could not be read, it tries to read it instead.
  void Commit();
  /// True once when the file that the disk failed to give has been read after all. The stores then hold
  /// what it saved, and what was played meanwhile is gone.
  bool TakeLateRead();

 private:
  enum class State {
    Sound,
    /// The disk failed to give the file: it must not be written over.
    Unread,
    /// It could not be read at all, and could not be moved out of the way.
    Blocked,
    /// It was read, and the new save that is to take its place is not yet written.
    Carrying,
  };

  void Load();
  void CarryOver();
  /// Writes the changes, or with `everything` all the values into what may be a new file.
  void Write(const std::filesystem::path& path, bool everything);

  UserFolder& folder;
  Store& preferences;
  Store& saves;
  State state = State::Sound;
  /// While carrying over, how the old file is to be named: damaged, or of another version.
  std::string_view carriedAs;
  bool lateRead = false;
};

}  // namespace lf
