#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

/// The seat of a mount, on a child object with a trigger area: starts a ride when the player
/// lands on it, enters it, or presses the ride control inside it. While riding, the player
/// sits motionless as a child of the seat and the mount's own parts run with the player's input.
class RideTheMount : public engine::Component {
    KESTRO_COMPONENT(RideTheMount)
  public:
    enum class HowToRide : int { JumpOnTop = 0, WhenEnterInTrigger = 1, PressingInput = 2 };

    HowToRide howToRide = HowToRide::JumpOnTop;
    int inputControlToRide = 0;
    bool disableWeaponOfPlayer = false;
    engine::Ref<engine::GameObject> mountParent;
    bool isInTrigger = false;

    static void Describe(engine::Fields<RideTheMount>& f);

    void RideInMount();

    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;

  private:
    void TurnRiderToMount(engine::GameObject& mount);
    void StillThePlayer(engine::GameObject& player);
};
