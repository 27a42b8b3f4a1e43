#pragma once

#include <nlohmann/json_fwd.hpp>

namespace lf {

class Session;

/// What can be seen of the game, and what has happened since the last look.
nlohmann::ordered_json Look(Session& session);

}  // namespace lf
