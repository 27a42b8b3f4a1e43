#pragma once

#include "platform/stores.h"

namespace lf {

class UserFolder;

/// Keeps both stores in `save.db`. The file is open only while it is read or written, and a save writes
/// only the values that changed: keys that this version does not read are left as they are.
class SaveFile {
 public:
  /// Fills the stores. A damaged file, or one laid out by another version, is set aside: what could be
  /// read of it goes into a new one. A file that the disk fails to give stays where it is, untouched.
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
    /// It was damaged and could not be moved out of the way.
    Blocked,
  };

  void Load();
  void Write();

  UserFolder& folder;
  Store& preferences;
  Store& saves;
  State state = State::Sound;
  bool lateRead = false;
};

}  // namespace lf
