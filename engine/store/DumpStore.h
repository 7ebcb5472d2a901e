#pragma once
#include <ostream>
#include <string>

namespace engine {

/// Prints every saved key of a store file, sorted by key, one "key<TAB>type<TAB>value" line each.
/// The file is only read. Returns the exit code of the tool: 0, or 1 when the file cannot be read.
int DumpStore(const std::string& path, std::ostream& out);

}  // namespace engine
