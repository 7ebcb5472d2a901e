/*
 * Turns a body's entry into a strip into a push on the parent water, at the strip's own x and not
 * the body's.
 */
#include "world/WaterDetector.h"

#include "engine/GameObject.h"
#include "engine/physics/Body2D.h"
#include "world/Water2D.h"

KESTRO_REGISTER(WaterDetector)

namespace {
constexpr float kMomentumToSplash = 1.f / 40;  // node speed per unit of momentum
}

void WaterDetector::onTriggerEnter(const engine::Collision& other) {
    if (!other.gameObject) return;
    auto* body = other.gameObject->GetComponent<engine::Body2D>();
    engine::GameObject* parent = gameObject().parent();
    if (!body || !parent) return;
    auto* water = parent->GetComponent<Water2D>();
    if (!water) return;
    // A mass of 2 falling at 10 gives -10 * 2 / 40 = -0.5, a downward push; a rising body pushes
    // up.
    water->Splash(transform().localPosition().x, body->velocity().y * body->mass() * kMomentumToSplash);
}
