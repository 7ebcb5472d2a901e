// Searches of the objects in play, in scene file order then creation order.
#include "engine/Engine.h"

namespace engine {
namespace {
// Finds objects by name or tag with a linear walk over objects_, so the cost of a search grows
// with the number of objects. Each public search hands its test to First, which stops at the first
// match and returns null if there is none, or to All. Engine::InSearch filters objects before the
// test and receives includeInactive.
template <typename Match>
GameObject* First(const std::vector<GameObject*>& objects, bool includeInactive, Match&& match) {
    for (GameObject* o : objects)
        if (Engine::InSearch(*o, includeInactive) && match(*o)) return o;
    return nullptr;
}

// Matches come in the order of objects_; no match gives an empty list, not an error.
template <typename Match>
std::vector<GameObject*> All(const std::vector<GameObject*>& objects, bool includeInactive, Match&& match) {
    std::vector<GameObject*> out;
    for (GameObject* o : objects)
        if (Engine::InSearch(*o, includeInactive) && match(*o)) out.push_back(o);
    return out;
}
}  // namespace

std::vector<GameObject*> Engine::FindObjectsByName(std::string_view name, bool includeInactive) const {
    return All(objects_, includeInactive, [name](const GameObject& o) { return o.name() == name; });
}
GameObject* Engine::FindObjectByName(std::string_view name, bool includeInactive) const {
    return First(objects_, includeInactive, [name](const GameObject& o) { return o.name() == name; });
}
std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag, bool includeInactive) const {
    return All(objects_, includeInactive, [tag](const GameObject& o) { return o.tag() == tag; });
}
GameObject* Engine::FindWithTag(std::string_view tag, bool includeInactive) const {
    return First(objects_, includeInactive, [tag](const GameObject& o) { return o.tag() == tag; });
}

}  // namespace engine
