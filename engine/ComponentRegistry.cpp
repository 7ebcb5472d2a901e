#include "engine/ComponentRegistry.h"

#include "engine/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : it->second.get();
}

const ComponentType& ComponentRegistry::Add(ComponentType type) {
    if (auto it = types_.find(type.name); it != types_.end()) {
        Log::Error("component type \"" + type.name + "\" is registered twice");
        return *it->second;
    }
    if (auto it = pendingOrders_.find(type.name); it != pendingOrders_.end()) type.order = it->second;
    auto owned = std::make_unique<ComponentType>(std::move(type));
    const ComponentType& ref = *owned;
    ordered_.push_back(owned.get());
    types_.emplace(ref.name, std::move(owned));
    return ref;
}

void ComponentRegistry::SetOrder(std::string_view name, int order) {
    pendingOrders_[std::string(name)] = order;
    if (auto it = types_.find(std::string(name)); it != types_.end()) it->second->order = order;
}

}  // namespace engine
