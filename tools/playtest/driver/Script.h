#pragma once

#include <iosfwd>

namespace Playtest {

class Driver;

/// Plays one command a line (docs/playtest.md lists them) and writes what they print to `output`. Throws `Failure`,
/// naming the line, at the first one that cannot be carried out.
void RunScript(Driver& game, std::istream& script, std::ostream& output);

} // namespace Playtest
