#pragma once

#include <iosfwd>

namespace lf {

class Session;

/// Carries out one command a line, and answers each with one line of JSON, until `commands` ends.
void Drive(Session& session, std::istream& commands, std::ostream& answers);

}  // namespace lf
