/*
 * Walks a component's registered fields and joins the names of its null object and component
 * references. A type without a field list or owner conversion gives an empty string.
 */
#include "engine/UnsetReferences.h"

#include <cstring>

#include "engine/ComponentRegistry.h"

namespace engine {

std::string UnsetReferences(const Component& component) {
    const ComponentType& type = component.type();
    std::string names;
    if (!type.fields || !type.toOwner) return names;
    void* owner = type.toOwner(const_cast<Component*>(&component));
    for (const FieldInfo& field : *type.fields) {
        if (std::strcmp(field.kind.c_str(), "object") != 0 &&
            std::strcmp(field.kind.c_str(), "component") != 0)
            continue;
        // A reference counts as unset when its field writes itself out as JSON null.
        if (!field.write(owner).is_null()) continue;
        if (!names.empty()) names += ", ";
        names += field.name;
    }
    return names;
}

}  // namespace engine
