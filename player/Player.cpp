/*
 * Publishes the player's parts through static references, mirrors its body's velocity into state
 * flags and lowers momentary flags once their time is over. onCreate prepares the flags that the
 * later callbacks read and write, onEnable fills the references, and onStart finds the body that
 * onUpdate depends on. Each frame, onUpdate handles motion and facing, and onAfterFrame ages the
 * momentary flags.
 */
#include "player/Player.h"

#include "engine/Contract.h"
#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "player/MotionFlags.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerStates.h"

using KestroEnumerations::DirectionsXAxisEnum;
using State = KestroEnumerations::PlayerStatesEnum;
using engine::Component;
using engine::Ref;

KESTRO_REGISTER(Player)

Ref<UseWeapon> Player::playerWeapon;
Ref<PlayerPowers> Player::playerPowers;
Ref<engine::GameObject> Player::playerTransform;
Ref<PlayerLifeManager> Player::playerLifeManager;

namespace {
// Velocities in world units per second.
constexpr float kMovingThreshold = 0.01f;
// Speeds from -0.1 to 0.1 leave the facing alone, so jitter near rest does not mirror the
// character. At 0.05 the player counts as moving but does not turn.
constexpr float kTurningThreshold = 0.1f;

struct MomentaryFlag {
    State state;
    float limit;  // seconds the flag stays up, exclusive
};
// Slot order of timerToTurnFalseStates.
constexpr std::array<MomentaryFlag, 4> kMomentaryFlags = {{
    {State::PlayerLoseOneLive, 0.1f},
    {State::PlayerLoseHealthPoint, 0.1f},
    {State::PlayerLoseAllLives, 0.15f},
    {State::PlayerReappearInSavePoint, 0.1f},
}};

// Negates the x scale, so a second call undoes the first; callers must check the facing flag
// before flipping.
void Flip(engine::Transform& t) {
    engine::Vec3 s = t.localScale();
    t.setLocalScale({-s.x, s.y, s.z});
}
}  // namespace

void Player::Describe(engine::Fields<Player>& f) { f(KESTRO_FIELD(Player, playerIdentification)); }

engine::GameObject& Player::instance() {
    engine::GameObject* o = playerTransform.get();
    if (!o) engine::Violation("Player.instance: no player has been published");
    return *o;
}

void Player::ResetForTests() {
    playerWeapon.reset();
    playerPowers.reset();
    playerTransform.reset();
    playerLifeManager.reset();
}

void Player::onCreate() { PlayerStates::InicializeStates(); }

// Runs on each enable, so a player that is enabled again publishes itself again.
void Player::onEnable() {
    SetValuesOfStaticVariables();
    playerMovement = Ref<PlayerHorizontalMovement>(gameObject().GetComponent<PlayerHorizontalMovement>());
}

void Player::SetValuesOfStaticVariables() {
    // Parts of later systems are found by their registered names; a missing one keeps the old reference.
    if (Component* c = gameObject().GetComponentByName("UseWeapon"))
        playerWeapon = Ref<UseWeapon>::FromSlot(c->ref());
    if (Component* c = gameObject().GetComponentByName("PlayerPowers"))
        playerPowers = Ref<PlayerPowers>::FromSlot(c->ref());
    if (Component* c = gameObject().GetComponentByName("PlayerLifeManager"))
        playerLifeManager = Ref<PlayerLifeManager>::FromSlot(c->ref());
    // Set whether or not the parts above were found, so instance() works for a player that has
    // none of them.
    playerTransform = gameObject().ref();
}

void Player::onStart() {
    thisRigidBody = Ref<engine::Body2D>(gameObject().GetComponent<engine::Body2D>());
    PlayerStates::SetPlayerStateValue(State::LevelStart, true);
}

void Player::onUpdate() {
    if (PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount)) return;  // the mount publishes them
    UpdateMotionFlags();
}

void Player::UpdateMotionFlags() {
    const engine::Vec2 v = thisRigidBody->velocity();
    PublishHorizontalMotion(v, kMovingThreshold);
    TurnByVelocity(v.x);
    PublishVerticalMotion(v);
}

// Acts only when the movement component follows velocity. In its input-driven mode Steer does the
// flipping, and doing it here as well would mirror the character twice.
void Player::TurnByVelocity(float vx) {
    PlayerHorizontalMovement* movement = playerMovement.get();
    if (!movement || movement->howToChangeDirection !=
                         PlayerHorizontalMovement::HowToChangeDirection::DependingOnHisVelocity)
        return;
    if (vx > kTurningThreshold) {
        // The flag is tested before it is written, so the flip happens once per turn and not on
        // every frame spent moving right.
        if (!PlayerStates::GetPlayerStateValue(State::PlayerDirectionIsRight)) Flip(transform());
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsRight, true);
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsLeft, false);
        movement->currentDirection = DirectionsXAxisEnum::Right;
    } else if (vx < -kTurningThreshold) {
        if (!PlayerStates::GetPlayerStateValue(State::PlayerDirectionIsLeft)) Flip(transform());
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsLeft, true);
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsRight, false);
        movement->currentDirection = DirectionsXAxisEnum::Left;
    }
}

void Player::onAfterFrame() {
    for (size_t slot = 0; slot < kMomentaryFlags.size(); ++slot)
        if (PlayerStates::GetPlayerStateValue(kMomentaryFlags[slot].state))
            TurnFalseState(static_cast<int>(slot));
}

void Player::TurnFalseState(int index) {
    if (index < 0 || index >= static_cast<int>(kMomentaryFlags.size())) return;
    const auto slot = static_cast<size_t>(index);
    timerToTurnFalseStates[slot] += engine::Time::deltaTime();
    // With frames of 0.04 s, a flag limited to 0.1 s counts 0.04, 0.08, 0.12 and drops on the
    // third call. The timer returns to zero for the next raise; raising a flag that is still up
    // does not restart it.
    if (timerToTurnFalseStates[slot] > kMomentaryFlags[slot].limit) {
        PlayerStates::SetPlayerStateValue(kMomentaryFlags[slot].state, false);
        timerToTurnFalseStates[slot] = 0;
    }
}
