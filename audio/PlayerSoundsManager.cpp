/*
 * Starts and stops the player's sounds by testing each clip's conditions every update. onStart
 * first checks that the parallel lists are long enough and disables the component if not, because
 * the later steps index them without bounds checks. onUpdate then asks IsDue for each clip and
 * uses canPlay to turn a lasting condition into a single start.
 */
#include "audio/PlayerSoundsManager.h"

#include <string>

#include "data/WeaponFactory.h"
#include "engine/Contract.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "player/InputControls.h"
#include "player/PlayerStates.h"
#include "saved/WeaponInventory.h"

KESTRO_REGISTER(PlayerSoundsManager)

using State = KestroEnumerations::PlayerStatesEnum;

namespace {

/// A weapon is in hand and its category is attacking, whatever the condition asks.
bool AttackingWithWeapon() {
    const int weapon = KestroSavedData::WeaponInventory::Weapons::GetWeaponThatIsUsing();
    const auto& weapons = WeaponFactory::instance().weaponsData;
    // A saved weapon the catalogue does not hold is an empty hand (the weapon user says so once).
    if (weapon < 0 || static_cast<size_t>(weapon) >= weapons.size()) return false;
    return PlayerStates::GetAttackCategoryStateValue(weapons[static_cast<size_t>(weapon)].weaponCategory);
}

// For PlayerAttackWithWeapon the wanted value is not consulted, so a false beside that state still
// requires an attack.
bool Satisfied(State state, bool wanted) {
    if (state == State::PlayerAttackWithWeapon) return AttackingWithWeapon();
    return PlayerStates::GetPlayerStateValue(state) == wanted;
}

}  // namespace

void ConditionsForSoundsOfPlayer::Describe(engine::Fields<ConditionsForSoundsOfPlayer>& f) {
    f(KESTRO_FIELD(ConditionsForSoundsOfPlayer, playerStates))(
        KESTRO_FIELD(ConditionsForSoundsOfPlayer, playWhenIs));
}

void PlayerSoundsManager::Describe(engine::Fields<PlayerSoundsManager>& f) {
    f(KESTRO_FIELD(PlayerSoundsManager, audioSource))(KESTRO_FIELD(PlayerSoundsManager, conditionsOfStates));
    f(KESTRO_FIELD(PlayerSoundsManager, useInputControl))(KESTRO_FIELD(PlayerSoundsManager, inputControl));
    f(KESTRO_FIELD(PlayerSoundsManager, audioClip))(KESTRO_FIELD(PlayerSoundsManager, playLikeLoop));
    // canPlay is described like the rest, but onStart overwrites whatever was loaded.
    f(KESTRO_FIELD(PlayerSoundsManager, canPlay));
}

// Goes through all lists before returning, so one run logs every shortage. Longer lists pass: 3
// clips with 4 entries are accepted, with 2 they are not.
bool PlayerSoundsManager::ListsCoverEveryClip() const {
    const size_t sounds = audioClip.size();
    const std::pair<const char*, size_t> lists[] = {{"audioSource", audioSource.size()},
                                                    {"conditionsOfStates", conditionsOfStates.size()},
                                                    {"useInputControl", useInputControl.size()},
                                                    {"inputControl", inputControl.size()},
                                                    {"playLikeLoop", playLikeLoop.size()}};
    bool ok = true;
    for (const auto& [field, size] : lists) {
        if (size >= sounds) continue;
        engine::Log::Error("PlayerSoundsManager on \"" + gameObject().name() + "\": the list \"" + field +
                           "\" has " + std::to_string(size) + " entries for " + std::to_string(sounds) +
                           " clips; the player's sounds are switched off");
        ok = false;
    }
    // Bounded by both sizes, since conditionsOfStates may itself be the list found short above.
    for (size_t i = 0; i < sounds && i < conditionsOfStates.size(); ++i) {
        const auto& c = conditionsOfStates[i];
        // IsDue reads playWhenIs at each position of playerStates, so extra values do no harm but
        // a missing one would be read past the end.
        if (c.playWhenIs.size() >= c.playerStates.size()) continue;
        engine::Log::Error("PlayerSoundsManager on \"" + gameObject().name() + "\": conditionsOfStates[" +
                           std::to_string(i) +
                           "] has fewer \"playWhenIs\" values than \"playerStates\"; the "
                           "player's sounds are switched off");
        ok = false;
    }
    return ok;
}

void PlayerSoundsManager::onStart() {
    // Sized from the clips, which is why canPlay needs no check of its own; true lets a sound
    // start in the first update.
    canPlay.assign(audioClip.size(), true);
    if (!ListsCoverEveryClip()) setEnabled(false);
}

bool PlayerSoundsManager::IsDue(size_t sound) const {
    const ConditionsForSoundsOfPlayer& c = conditionsOfStates[sound];
    // All conditions must hold, and an empty list counts as met. Such a sound, without an input
    // control, is due in every update and so starts just once.
    for (size_t j = 0; j < c.playerStates.size(); ++j)
        if (!Satisfied(c.playerStates[j], c.playWhenIs[j])) return false;
    return !useInputControl[sound] || InputControls::GetControlDown(inputControl[sound]);
}

void PlayerSoundsManager::Start(size_t sound) {
    // An entry without an emitter stays silent and logs nothing; onUpdate still marks it as
    // started.
    if (engine::AudioSource* emitter = audioSource[sound].get())
        emitter->PlayLoopedOrOnce(audioClip[sound], playLikeLoop[sound]);
}

void PlayerSoundsManager::onUpdate() {
    for (size_t i = 0; i < audioClip.size(); ++i) {
        // For a sound that is due, due, not due, due over four updates, Start runs in the first
        // and the fourth.
        if (IsDue(i)) {
            if (canPlay[i]) Start(i);
            canPlay[i] = false;
        } else {
            canPlay[i] = true;
            // Stop is called in every update in which a looped sound is not due, and it names no
            // clip, which matters when entries share an emitter.
            if (playLikeLoop[i])
                if (engine::AudioSource* emitter = audioSource[i].get()) emitter->Stop();
        }
    }
}
