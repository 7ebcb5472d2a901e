#pragma once
#include <array>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"

/// The state flags of one enemy, written by its movement, life and weapons and read by its
/// animation, sounds and kill score. Reads and writes are constant time and allocate nothing.
class Enemy : public engine::Component {
    KESTRO_COMPONENT(Enemy)
  public:
    using EnemyStatesEnum = KestroEnumerations::EnemyStatesEnum;
    static constexpr int kStateCount = 7;

    /// The flags of this enemy; no entry exists until InicializeStates.
    struct StateTable {
        std::array<bool, kStateCount> value{};
        std::array<bool, kStateCount> present{};
    };
    StateTable activeEvents;

    /// Makes every flag present and false.
    void InicializeStates();
    /// Writes a flag; a state without an entry gets one.
    void SetStateValue(EnemyStatesEnum eventToChange, bool newValue);
    /// A state without an entry is a contract violation.
    bool GetStateValue(EnemyStatesEnum customEvent) const;
    bool statesMade() const { return made_; }

    void onCreate() override;
    void onEnable() override;

  private:
    static int StateIndex(EnemyStatesEnum state);
    bool made_ = false;
};
