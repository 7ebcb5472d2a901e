#pragma once
#include <vector>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

/// When a player sound plays: each listed state must have the value beside it.
struct ConditionsForSoundsOfPlayer {
    std::vector<KestroEnumerations::PlayerStatesEnum> playerStates;
    std::vector<bool> playWhenIs;

    static void Describe(engine::Fields<ConditionsForSoundsOfPlayer>& f);
};

/// The player's sounds. Parallel lists, one entry per clip: a sound starts once when its
/// states (and, if asked, a control press) become true, and can start again only after
/// they were false for a frame; a looped sound plays while they hold.
class PlayerSoundsManager : public engine::Component {
    KESTRO_COMPONENT(PlayerSoundsManager)
  public:
    std::vector<engine::Ref<engine::AudioSource>> audioSource;
    std::vector<ConditionsForSoundsOfPlayer> conditionsOfStates;
    std::vector<bool> useInputControl;
    std::vector<int> inputControl;
    std::vector<engine::AudioClip> audioClip;
    std::vector<bool> playLikeLoop;
    std::vector<bool> canPlay;

    static void Describe(engine::Fields<PlayerSoundsManager>& f);

    void onStart() override;
    void onUpdate() override;

  private:
    /// Every parallel list covers every clip; otherwise an error names the short list.
    bool ListsCoverEveryClip() const;
    bool IsDue(size_t sound) const;
    void Start(size_t sound);
};
