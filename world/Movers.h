#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/physics/Body2D.h"

/// Who touched a level mechanism: a character is found through the collider that touched
/// and the body that collider belongs to (a collider on a child reports for the whole body).
namespace Movers {

/// A collider tagged "Player" or "Mount", ridden or not.
inline bool IsPlayerOrMount(const engine::Collision& c) { return c.tag() == "Player" || c.tag() == "Mount"; }

/// "The player": a collider tagged "Player", or one tagged "Mount" while the player rides it.
bool IsThePlayer(const engine::Collision& c);

/// The object that carries the other collider's body; the collider's own object without one.
inline engine::GameObject* CarrierOf(const engine::Collision& c) {
    if (c.body) return &c.body->gameObject();
    return c.gameObject;
}

/// The component on the touching collider's object, else on the object of its body.
template <typename T>
T* PartOf(const engine::Collision& c) {
    if (c.gameObject)
        if (T* t = c.gameObject->GetComponent<T>()) return t;
    if (engine::GameObject* carrier = CarrierOf(c)) return carrier->GetComponent<T>();
    return nullptr;
}

}  // namespace Movers
