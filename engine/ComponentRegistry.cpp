/*
 * Keeps component types by name, along with the orders given to those names. Types and orders may
 * arrive in either sequence: an order is always stored as pending, written at once to a type
 * already present, and otherwise picked up when Add brings the type in. Types are not removed, so
 * references handed out last as long as the registry.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
    // Built on first use, because types register from static initialisers whose sequence across
    // source files is not fixed.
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
        // The first registration stays and the new one is dropped.
        return *it->second;
    }
    if (auto it = pendingOrders_.find(type.name); it != pendingOrders_.end()) type.order = it->second;
    if (auto it = pendingCreationOrders_.find(type.name); it != pendingCreationOrders_.end())
        type.creationOrder = it->second;
    auto owned = std::make_unique<ComponentType>(std::move(type));
    const ComponentType& ref = *owned;
    // The list and the reference point at the heap object, which stays put when its owner moves
    // into the map.
    ordered_.push_back(owned.get());
    types_.emplace(ref.name, std::move(owned));
    return ref;
}

void ComponentRegistry::SetOrder(std::string_view name, int order) {
    pendingOrders_[std::string(name)] = order;
    if (auto it = types_.find(std::string(name)); it != types_.end()) it->second->order = order;
}

std::vector<std::string> ComponentRegistry::UnknownOrderedNames() const {
    std::vector<std::string> unknown;
    for (const auto& [name, order] : pendingOrders_)
        if (!types_.count(name)) unknown.push_back(name);
    for (const auto& [name, order] : pendingCreationOrders_)
        if (!types_.count(name) && !pendingOrders_.count(name)) unknown.push_back(name);
    // Hash map order is arbitrary; sorting keeps the report stable.
    std::sort(unknown.begin(), unknown.end());
    return unknown;
}

void ComponentRegistry::ReportUnknownOrderedNames() {
    if (unknownOrdersReported_) return;
    unknownOrdersReported_ = true;
    for (const std::string& name : UnknownOrderedNames())
        Log::Error("execution order: \"" + name + "\" is not a component type");
}

void ComponentRegistry::SetCreationOrder(std::string_view name, int order) {
    pendingCreationOrders_[std::string(name)] = order;
    if (order < 0) earlyCreation_ = true;
    if (auto it = types_.find(std::string(name)); it != types_.end()) it->second->creationOrder = order;
}

}  // namespace engine
