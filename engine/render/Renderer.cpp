/*
 * Keeps the process-wide list of enabled drawers and settles which material and sorting layer a
 * drawer uses. onEnable and onDisable add and remove the drawer, and a real change to the list
 * raises a counter, from which a builder can tell that what it saw before is out of date.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {
std::vector<Renderer*>& LiveList() {
    static std::vector<Renderer*> list;
    return list;
}
uint64_t gNextDrawSequence = 1;
uint64_t gLiveChanges = 1;  // only ever grows: a builder compares it with what it saw, nothing to reset
}  // namespace

Renderer::Renderer() : drawSequence_(gNextDrawSequence++) {}

Renderer& Renderer::operator=(const Renderer& other) {
    Component::operator=(other);
    sortingLayerName = other.sortingLayerName;
    sortingOrder = other.sortingOrder;
    sharedMaterial = other.sharedMaterial;
    instance_.reset();
    drawSequence_ = gNextDrawSequence++;
    // The index is copied as already resolved, without a lookup; onEnable resolves the name again.
    sortingLayer_ = other.sortingLayer_;
    return *this;
}

const std::vector<Renderer*>& Renderer::Live() { return LiveList(); }
uint64_t Renderer::LiveChanges() { return gLiveChanges; }

Material& Renderer::material() {
    if (!instance_)
        instance_ = std::make_unique<Material>(sharedMaterial ? *sharedMaterial : Material::Default());
    return *instance_;
}

const Material& Renderer::activeMaterial() const {
    if (instance_) return *instance_;
    return sharedMaterial ? *sharedMaterial : Material::Default();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial = std::move(m);
    // Changes made through material() are dropped here, and references it returned earlier end
    // with the copy.
    instance_.reset();
}

void Renderer::setSortingLayerName(std::string name) {
    sortingLayerName = std::move(name);
    resolveSortingLayer();
}

void Renderer::resolveSortingLayer() {
    int index = SortingLayers::IndexOf(sortingLayerName);
    if (index < 0) {
        Log::Error("object \"" + name() + "\": " + typeName() + ": sorting layer \"" + sortingLayerName +
                   "\" is not in project.json sortingLayers; drawn on \"Default\"");
        // ReadLayers puts "Default" in every list, so this lookup does not give -1.
        index = SortingLayers::IndexOf("Default");
    }
    sortingLayer_ = index;
}

void Renderer::onEnable() {
    resolveSortingLayer();
    auto& list = LiveList();
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
        ++gLiveChanges;
    }
}

void Renderer::onDisable() {
    auto& list = LiveList();
    auto gone = std::remove(list.begin(), list.end(), this);
    if (gone == list.end()) return;
    list.erase(gone, list.end());
    ++gLiveChanges;
}

// A drawer destroyed while still listed must leave the list, or Live() would hand out a dead
// pointer. After an earlier onDisable this finds nothing and leaves the counter alone.
Renderer::~Renderer() { Renderer::onDisable(); }

}  // namespace engine
