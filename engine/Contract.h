#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

/// A programming or level-design error: a missing table entry, a list position outside
/// the list, a required reference that is not set. The hook dispatcher catches it,
/// logs it with the object, component and hook, and carries on with the next hook.
class ContractViolation : public std::runtime_error {
  public:
    explicit ContractViolation(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] inline void Violation(const std::string& what) { throw ContractViolation(what); }

inline void Require(bool condition, const char* what) {
    if (!condition) Violation(what);
}

/// "<what> <index> is outside a list of <size>", thrown; kept out of line, off the fast path.
[[noreturn]] void OutsideList(const char* what, long long index, size_t size);

/// Checked list access: a position outside the list is a contract violation.
template <typename List>
auto& At(List& list, long long index, const char* what = "list position") {
    if (index < 0 || static_cast<unsigned long long>(index) >= list.size())
        OutsideList(what, index, list.size());
    return list[static_cast<size_t>(index)];
}

/// Checked map access: a missing key is a contract violation.
template <typename Map, typename Key>
auto& Entry(Map& map, const Key& key, const char* what = "table entry") {
    auto it = map.find(key);
    if (it == map.end()) Violation(std::string("missing ") + what);
    return it->second;
}

}  // namespace engine
