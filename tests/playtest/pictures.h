#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lf {

class Session;

/// The moments that `TakePictures` knows.
std::vector<std::string> MomentNames();

/// Lets the autopilot play on, and saves NAME.png in `folder` when each of the named moments first
/// comes. Throws `PlayError` if one has not come after an hour of play.
void TakePictures(Session& session, std::vector<std::string> names, const std::filesystem::path& folder);

}  // namespace lf
