#pragma once
#include <vector>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

class Enemy;

/// When an enemy sound plays: each listed flag must have the value beside it.
struct ConditionsForSoundsOfEnemy {
    std::vector<KestroEnumerations::EnemyStatesEnum> enemyStates;
    std::vector<bool> playWhenIs;

    static void Describe(engine::Fields<ConditionsForSoundsOfEnemy>& f);
};

/// An enemy's sounds, as parallel lists with one entry per clip: a sound plays once when its
/// condition becomes true, or loops for as long as the condition holds.
class EnemySoundsManager : public engine::Component {
    KESTRO_COMPONENT(EnemySoundsManager)
  public:
    std::vector<engine::Ref<engine::AudioSource>> audioSource;
    std::vector<ConditionsForSoundsOfEnemy> conditionsOfStates;
    std::vector<engine::AudioClip> audioClip;
    std::vector<bool> playLikeLoop;

    // Run-time state.
    engine::Ref<Enemy> enemyToGetStates;
    std::vector<bool> canPlay;  ///< sound i may start at its next rising edge

    static void Describe(engine::Fields<EnemySoundsManager>& f);

    void onStart() override;
    void onUpdate() override;

  private:
    bool ListsMatch() const;
    bool Holds(const ConditionsForSoundsOfEnemy& condition) const;
    void Start(size_t sound);
};
