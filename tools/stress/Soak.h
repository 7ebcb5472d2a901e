#pragma once
#include <ostream>
#include <string>

namespace stress {

/// Plays a level over and over headlessly (played, lost, continued from the save point, won)
/// for `frames` frames with a store file in `folder`, and checks that resident memory stays flat.
/// Returns the exit code: 0 when every round went the same way and memory held.
int RunSoak(const std::string& source, const std::string& folder, long frames, std::ostream& out);

}  // namespace stress
