/*
 * Words a failed list check: index 5, size 3 gives "list position 5 is outside a list of 3".
 */
#include "engine/Contract.h"

namespace engine {

void OutsideList(const char* what, long long index, size_t size) {
    Violation(std::string(what) + " " + std::to_string(index) + " is outside a list of " +
              std::to_string(size));
}

}  // namespace engine
