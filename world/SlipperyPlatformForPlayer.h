#pragma once
#include "player/PlayerHorizontalMovement.h"
#include "world/SlipperyPlatform.h"

/// Ice for a player or a mount.
class SlipperyPlatformForPlayer
    : public SlipperyPlatform<SlipperyPlatformForPlayer, PlayerHorizontalMovement> {
    KESTRO_COMPONENT(SlipperyPlatformForPlayer)
  public:
    /// The last player or mount that touched.
    engine::Ref<PlayerHorizontalMovement> playerMovementInX;

    SlipperyPlatformForPlayer() : SlipperyPlatform(0.15f) {}
    static void Describe(engine::Fields<SlipperyPlatformForPlayer>& f) { DescribeCommon(f); }
    static PlayerHorizontalMovement* MoverOf(const engine::Collision& other);
    engine::Ref<PlayerHorizontalMovement>& keptMover() { return playerMovementInX; }
};
