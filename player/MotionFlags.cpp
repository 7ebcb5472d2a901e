/*
 * Turns a body's velocity into player state flags, writing both vertical flags on every call so
 * that a reversal leaves no old one raised.
 */
#include "player/MotionFlags.h"

#include "player/PlayerStates.h"

using State = KestroEnumerations::PlayerStatesEnum;

void PublishHorizontalMotion(engine::Vec2 velocity, float movingThreshold) {
    PlayerStates::SetPlayerStateValue(State::PlayerIsMovingInXAxis,
                                      velocity.x >= movingThreshold || velocity.x <= -movingThreshold);
}

void PublishVerticalMotion(engine::Vec2 velocity) {
    if (velocity.y > 0) {
        PlayerStates::SetPlayerStateValue(State::PlayerVelocityYPositive, true);
        PlayerStates::SetPlayerStateValue(State::PlayerVelocityYNegative, false);
    } else {
        // At exactly zero this comparison is false, so both vertical flags end up down.
        PlayerStates::SetPlayerStateValue(State::PlayerVelocityYNegative, velocity.y < 0);
        PlayerStates::SetPlayerStateValue(State::PlayerVelocityYPositive, false);
    }
}
