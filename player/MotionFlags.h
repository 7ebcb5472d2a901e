#pragma once
#include "engine/Math.h"

/// Publishes the motion flags of the character the player steers (the player, or the mount
/// being ridden) from its body's velocity: PlayerIsMovingInXAxis when |x| reaches
/// `movingThreshold` (world units per second), PlayerVelocityYPositive and ...Negative.
void PublishHorizontalMotion(engine::Vec2 velocity, float movingThreshold);
void PublishVerticalMotion(engine::Vec2 velocity);
