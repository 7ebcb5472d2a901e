#pragma once
#include <string>

namespace engine {

/// A reference to an object template stored as data (content/templates/<name>.json).
/// Catalogue rows and component fields name templates; the engine creates copies of them.
struct TemplateRef {
    std::string name;
    bool empty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace engine
