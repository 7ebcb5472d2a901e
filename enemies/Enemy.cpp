/*
 * Stores an enemy's flags in two fixed arrays indexed by the enum's number, one for the values and
 * one for which entries exist. Whichever of onCreate and onEnable runs first fills them, and made_
 * stops the other from clearing them again.
 */
#include "enemies/Enemy.h"

#include <string>

#include "engine/Contract.h"
#include "engine/GameObject.h"

KESTRO_REGISTER(Enemy)

int Enemy::StateIndex(EnemyStatesEnum state) {
    const int index = static_cast<int>(state);
    // Valid numbers are 0 to 6; both reading and writing pass through this check before touching
    // the arrays.
    if (index < 0 || index >= kStateCount)
        engine::Violation("enemy state " + std::to_string(index) + " does not exist");
    return index;
}

void Enemy::InicializeStates() {
    activeEvents.value.fill(false);
    activeEvents.present.fill(true);
    made_ = true;
}

void Enemy::SetStateValue(EnemyStatesEnum eventToChange, bool newValue) {
    const auto index = static_cast<size_t>(StateIndex(eventToChange));
    activeEvents.value[index] = newValue;
    activeEvents.present[index] = true;
}

bool Enemy::GetStateValue(EnemyStatesEnum customEvent) const {
    const auto index = static_cast<size_t>(StateIndex(customEvent));
    if (!activeEvents.present[index])
        engine::Violation("enemy state " + std::to_string(index) + " has no entry on \"" +
                          gameObject().name() + "\"");
    return activeEvents.value[index];
}

// Disabling and enabling again keeps the flags as they were.
void Enemy::onCreate() {
    if (!made_) InicializeStates();
}

void Enemy::onEnable() {
    if (!made_) InicializeStates();
}
