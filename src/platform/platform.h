#pragma once

#include <filesystem>

#include "platform/audio_out.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/save_file.h"
#include "platform/stores.h"
#include "platform/user_folder.h"
#include "platform/wall_clock.h"

namespace lf {

struct PlatformOptions {
  std::filesystem::path dataFolder;
  AudioDriver audio = AudioDriver::None;
  /// Uses the machine's clock, network and motor. Otherwise the clock starts at a fixed date and follows
  /// the frames, and the network is reachable, so that a run can be repeated.
  bool realDevice = false;
};

/// The outside world, but for the window. The engine offers each member to the components as a service.
class Platform {
 public:
  explicit Platform(const PlatformOptions& options);
  /// Makes a last attempt at what is unsaved.
  ~Platform();

  void BeginFrame(float realSeconds);
  /// Saves what the frame wrote. A disk that refused is asked again only now and then.
  void EndFrame();
  /// True once when a save that the disk failed to give at start has been read: the stores now hold it.
  bool TakeLateSave() { return saveFile.TakeLateRead(); }

  UserFolder files;
  Preferences prefs;
  SaveStore saves;
  Input input;
  WallClock clock;
  Haptics haptics;
  Network network;
  ReviewFlow review;
  AudioOut audioOut;

 private:
  void Save();

  SaveFile saveFile{files, prefs, saves};
  float secondsUntilRetry = 0;
  bool refused = false;
};

}  // namespace lf
