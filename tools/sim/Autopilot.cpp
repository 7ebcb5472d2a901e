/*
 * Plays a level by holding right and jumping when something stands in the way. BeforeFrame is
 * meant to run ahead of each frame and keeps its state between calls: the held key, a jump still
 * down, the cached player and the ground layer. It looks for obstacles only while the player is
 * grounded, and ObstacleAhead stops at the first object that calls for a jump.
 */
#include "tools/sim/Autopilot.h"

#include <cmath>

#include "data/KestroEnumerations.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "player/PlayerStates.h"

namespace sim {
namespace {

// Seconds of run before an obstacle at which the jump starts, as world units at a run of 6/s;
// an enemy walks towards the player, so the jump over it starts farther away.
constexpr float kLeadFrom = 0.2f, kLeadTo = 1.4f, kEnemyLeadTo = 2.0f;

struct Extent {
    float left, right, bottom, top;
};

Extent BoxExtent(const engine::GameObject& o, const engine::BoxCollider2D& box) {
    const engine::Vec3 at = o.transform().position();
    const engine::Vec3 scale = o.transform().lossyScale();
    // The size takes the absolute scale so that a mirrored object keeps left below right, while
    // the offset keeps the sign: scale −2, size 1 and offset 0.5 at x 10 give 8 to 10.
    const float halfW = box.size().x * std::abs(scale.x) / 2, halfH = box.size().y * std::abs(scale.y) / 2;
    const float cx = at.x + box.offset().x * scale.x, cy = at.y + box.offset().y * scale.y;
    return {cx - halfW, cx + halfW, cy - halfH, cy + halfH};
}

}  // namespace

bool Autopilot::ObstacleAhead(engine::Engine& engine, const engine::GameObject& player) const {
    const engine::Vec3 feet = player.transform().position();
    for (const engine::GameObject* o : engine.objects()) {
        if (!o->inPlay() || o->destroyed() || !o->activeInHierarchy() || o == &player) continue;
        const bool enemy = o->compareTag("Enemy");
        const bool trap = enemy || o->compareTag("Trap");
        if (!trap && o->layer() != groundLayer_) continue;
        const auto* box = o->GetComponent<engine::BoxCollider2D>();
        if (!box || !box->enabled()) continue;
        const Extent e = BoxExtent(*o, *box);
        const float ahead = e.left - feet.x;
        // The distance runs to the near edge: at 1.8 an enemy already counts, a trap not yet.
        if (ahead < kLeadFrom || ahead > (enemy ? kEnemyLeadTo : kLeadTo)) continue;
        // Ground counts when it rises above the feet without being overhead.
        if (trap || (e.top > feet.y + 0.25f && e.bottom < feet.y + 1.5f)) return true;
    }
    return false;
}

void Autopilot::BeforeFrame(engine::Engine& engine) {
    if (groundLayer_ < 0) groundLayer_ = engine.project().NameToLayer("Ground");
    static const int right = engine::Input::KeyCode("right"), jump = engine::Input::KeyCode("space");
    if (!holdingRight_) engine::Input::KeyDown(right), holdingRight_ = true;
    // A press lasts one frame, and returning here leaves a frame with the key up before the next
    // one.
    if (jumpDown_) {
        engine::Input::KeyUp(jump);
        jumpDown_ = false;
        return;
    }
    engine::GameObject* player = player_.get();
    if (!player) {
        player = engine.FindObjectByName(playerName_);
        player_ = player ? player->ref() : engine::Ref<engine::GameObject>();
    }
    using State = KestroEnumerations::PlayerStatesEnum;
    // The state is read only once it has an entry; in the air nothing is scanned.
    if (!player || !PlayerStates::HasEntry(State::PlayerIsGrounded) ||
        !PlayerStates::GetPlayerStateValue(State::PlayerIsGrounded))
        return;
    if (ObstacleAhead(engine, *player)) {
        engine::Input::KeyDown(jump);
        jumpDown_ = true;
    }
}

}  // namespace sim
