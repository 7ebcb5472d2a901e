#pragma once
#include <ostream>

namespace sim {

/// Prints every registered component type, by name, with its designer fields: name, kind and
/// the value a freshly made component holds, as the scene files write it. One JSON document;
/// tools/docs/make_reference.py turns it into the designer's reference.
void DescribeComponents(std::ostream& out);

}  // namespace sim
