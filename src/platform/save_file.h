#pragma once

#include "platform/stores.h"

namespace lf {

class UserFolder;

/// Keeps both stores in `save.db`. The file is open only while it is read or written.
class SaveFile {
 public:
  /// Fills the stores. A file that cannot be read is set aside, and they stay empty.
  SaveFile(UserFolder& folder, Preferences& preferences, SaveStore& saves);

  bool Unsaved() const { return preferences.unsaved || saves.unsaved; }
  /// Writes all changes in one transaction. On failure the old save stays whole and they stay unsaved.
  void Commit();

 private:
  void Load();

  UserFolder& folder;
  Store& preferences;
  Store& saves;
  /// A file that could not be read is still in the way, and must not be written over.
  bool blocked = false;
};

}  // namespace lf
