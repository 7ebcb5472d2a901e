#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TimeControl.h"
#include "engine/audio/AudioSource.h"
#include "shared/ButtonClicks.h"

/// Pauses and resumes the game when the Button on its object is clicked: time stands still,
/// the pause menu shows and, if asked, the scene's sounds hold.
class PauseButton : public engine::Component {
    KESTRO_COMPONENT(PauseButton)
  public:
    /// The game's pause as the engine's time control holds it (a scene load clears it).
    static inline const bool& isPaused = engine::TimeControl::pausedFlag;

    engine::Ref<engine::GameObject> uIOfPause;
    bool pauseAllAudioSources = false;
    std::vector<engine::Ref<engine::AudioSource>> audioExceptions;

    static void Describe(engine::Fields<PauseButton>& f);
    void onEnable() override;
    void onDisable() override;
    void TogglePause();

  private:
    void HoldSounds(bool hold) const;
    bool IsException(const engine::AudioSource& source) const;
    ButtonClicks clicks_;
};
