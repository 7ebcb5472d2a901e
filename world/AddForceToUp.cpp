#include "world/AddForceToUp.h"

#include "engine/GameObject.h"
#include "engine/physics/Body2D.h"

KESTRO_REGISTER(AddForceToUp)

// Only a body on the touching collider's own object is thrown, not one it is a part of.
void AddForceToUp::onContactBegin(const engine::Collision& other) {
    if (!other.gameObject) return;
    auto* body = other.gameObject->GetComponent<engine::Body2D>();
    if (!body) return;
    body->setVelocity({body->velocity().x, jumpForceToAdd});
}
