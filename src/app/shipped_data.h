#pragma once

namespace lf {

/// Reads every shipped data file as the scenes will, so that a broken one is named before play starts
/// rather than when a heist first loads it. Throws `DataError`.
void CheckShippedData();

}  // namespace lf
