/*
 * Makes one fresh instance of each registered component type, reads its designer fields through
 * the type's own writers and prints the result as a JSON array.
 */
#include "tools/sim/Describe.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"

namespace sim {

void DescribeComponents(std::ostream& out) {
    std::vector<const engine::ComponentType*> types = engine::ComponentRegistry::Get().All();
    // Sorting by name keeps the output independent of registration order.
    std::sort(types.begin(), types.end(), [](auto* a, auto* b) { return a->name < b->name; });
    nlohmann::json list = nlohmann::json::array();
    for (const engine::ComponentType* type : types) {
        // Made, never attached: the fields hold the defaults of the class.
        std::unique_ptr<engine::Component> fresh = type->make();
        // The field writers take the owner pointer, not the component pointer; it is valid only
        // while fresh lives.
        void* owner = type->toOwner(fresh.get());
        nlohmann::json fields = nlohmann::json::array();
        for (const engine::FieldInfo& f : *type->fields)
            fields.push_back({{"name", f.name}, {"kind", f.kind}, {"default", f.write(owner)}});
        list.push_back({{"name", type->name}, {"fields", fields}});
    }
    out << list.dump(1) << "\n";
}

}  // namespace sim
