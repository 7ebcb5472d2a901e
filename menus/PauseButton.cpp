/*
 * Turns a click into the opposite of the pause state held by the engine's time control, then
 * brings the menu and, if asked, the sounds in line with it.
 */
#include "menus/PauseButton.h"

#include "engine/Engine.h"

void PauseButton::Describe(engine::Fields<PauseButton>& f) {
    f(KESTRO_FIELD(PauseButton, uIOfPause))(KESTRO_FIELD(PauseButton, pauseAllAudioSources))(
        KESTRO_FIELD(PauseButton, audioExceptions));
}

void PauseButton::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { TogglePause(); });
}

void PauseButton::onDisable() { clicks_.Stop(); }

void PauseButton::TogglePause() {
    // isPaused refers to the engine's own flag, so the choice is taken once, before Pause or
    // Resume can change it.
    const bool pause = !isPaused;
    if (engine::GameObject* menu = uIOfPause.get()) menu->SetActive(pause);
    if (pause)
        engine::TimeControl::Pause();
    else
        engine::TimeControl::Resume();
    if (pauseAllAudioSources) HoldSounds(pause);
}

bool PauseButton::IsException(const engine::AudioSource& source) const {
    for (const auto& exception : audioExceptions)
        if (exception.get() == &source) return true;
    return false;
}

void PauseButton::HoldSounds(bool hold) const {
    // Searched afresh on each toggle, so no list of sources has to be kept up to date between
    // clicks.
    for (engine::AudioSource* source : gameObject().engine().FindObjectsOfType<engine::AudioSource>()) {
        if (IsException(*source)) continue;
        if (hold)
            source->Pause();
        else
            source->UnPause();
    }
}

KESTRO_REGISTER(PauseButton)
