#pragma once
#include "engine/Component.h"

/// Who a contact or trigger event touched, as the pick-ups, save points and damage see it.
namespace PlayerContact {

/// A collider tagged "Player", or one tagged "Mount" while the player rides a mount.
bool IsPlayerOrRiddenMount(const engine::Collision& other);
/// A collider tagged "Player" or "Mount", ridden or not.
bool IsPlayerOrAnyMount(const engine::Collision& other);
/// PlayerLoseLevel or PlayerWinLevel is raised: the level has ended, for now or for good.
bool LevelHasEnded();

}  // namespace PlayerContact
