#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shared/SharedFlags.h"

/// On the player object: ends a ride with the dismount control and times the wait after a
/// dismount before any ride can start again. Its class-wide fields name the mount being ridden.
class DismountOfPlayer : public engine::Component {
    KESTRO_COMPONENT(DismountOfPlayer)
  public:
    int inputToDismount = 0;
    float timeToReactivateMount = 0;  ///< seconds of game time
    float timerToReactivateMount = 0;

    /// The top-level object of the mount being ridden; empty (or destroyed) when not riding.
    static inline engine::Ref<engine::GameObject>& currentMount = SharedFlags::currentMount;
    /// The seat (RideTheMount object) of the mount being ridden.
    static engine::Ref<engine::GameObject> playerPositionInMountObj;
    static bool startTimerToReactivate;
    static bool ridingActivated;

    static void Describe(engine::Fields<DismountOfPlayer>& f);

    /// Ends the current ride; does nothing unless a ride is in progress.
    static void DismountPlayer();
    static bool IsRiding() { return static_cast<bool>(currentMount); }
    /// Forgets the ride, as on a fresh start of the game (tests).
    static void ResetForTests();

    void onStart() override;
    void onUpdate() override;
};
