#pragma once
#include <ostream>
#include <string>

namespace stress {

/// Kills a writer of progress at random moments, `rounds` times, each kill followed by
/// an integrity check of the store file and a check that nothing committed went backwards.
/// Returns the exit code: 0 when every round held.
int RunKillTest(const std::string& folder, int rounds, unsigned seed, std::ostream& out);

}  // namespace stress
