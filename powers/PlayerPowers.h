#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "shared/SharedFlags.h"

/// The player's timed powers. For now only what the score items read: the score types that
/// the score duplicator doubles and the process-wide switches of the powers.
class PlayerPowers : public engine::Component {
    KESTRO_COMPONENT(PlayerPowers)
  public:
    /// Process-wide (kept in SharedFlags for the folders below); every new PlayerPowers turns them off.
    static inline bool& objectMangetActivated = SharedFlags::objectMangetActivated;
    static inline bool& ScoreDuplicatorActivated = SharedFlags::ScoreDuplicatorActivated;
    static inline bool& startTimerToDisablePowerToFly = SharedFlags::startTimerToDisablePowerToFly;

    /// Positions in the score-type list that the score duplicator doubles.
    std::vector<int> ScoresToDuplicate;

    static void Describe(engine::Fields<PlayerPowers>& f);
    /// Whether the score duplicator doubles this score type.
    bool DuplicatesScoreType(int scoreType) const;

    void onCreate() override;
};
