#pragma once

#include <filesystem>
#include <iosfwd>

namespace lf {

class Session;

struct CampaignOptions {
  int maps = 1;
  bool videos = false;
  /// If not, the crew gets nothing after its first helper.
  bool shop = true;
  /// The autopilot plays heists at a newcomer's pace.
  bool newcomer = false;
  /// If given, a picture of each heist goes there every few seconds.
  std::filesystem::path shots;
};

/// Lets the autopilot play on until that many more maps are completed, and writes a line of JSON for
/// each heist and one at the end. Throws `PlayError` if it gets stuck in a scene or on a map.
void PlayCampaign(Session& session, const CampaignOptions& options, std::ostream& out);

}  // namespace lf
