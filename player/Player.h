#pragma once
#include <array>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Body2D;
}
class UseWeapon;
class PlayerLifeManager;
class PlayerPowers;
class PlayerHorizontalMovement;

/// The player character: makes the state flags for the level, publishes the player's parts
/// process-wide, derives the motion flags from its body each frame and clears the
/// momentary event flags shortly after they were raised.
class Player : public engine::Component {
    KESTRO_COMPONENT(Player)
  public:
    static engine::Ref<UseWeapon> playerWeapon;
    static engine::Ref<PlayerPowers> playerPowers;
    /// The player's scene node, reached through its object (position, rotation, scale).
    static engine::Ref<engine::GameObject> playerTransform;
    static engine::Ref<PlayerLifeManager> playerLifeManager;
    /// The player's object; a contract violation while no player has been published.
    static engine::GameObject& instance();

    int playerIdentification = 0;
    engine::Ref<engine::Body2D> thisRigidBody;
    engine::Ref<PlayerHorizontalMovement> playerMovement;
    /// Seconds each momentary flag has been up: lost a life, lost a health point, lost all
    /// lives, reappeared at a save point.
    std::array<float, 4> timerToTurnFalseStates{0, 0, 0, 0};

    static void Describe(engine::Fields<Player>& f);

    void SetValuesOfStaticVariables();
    /// Advances one momentary-flag timer (slots 0 to 3; any other index does nothing).
    void TurnFalseState(int index);
    /// Forgets the published parts (tests).
    static void ResetForTests();

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onAfterFrame() override;

  private:
    void UpdateMotionFlags();
    void TurnByVelocity(float vx);
};
