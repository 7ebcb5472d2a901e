/*
 * Plays enemy sounds by comparing the Enemy's flags with one condition per clip each frame. Start
 * finds the Enemy, arms all sounds and checks the lists; if the check fails the component disables
 * itself, since the frame step indexes the lists without further tests. After that canPlay carries
 * the state between frames: a start disarms a sound, and a failed condition arms it again.
 */
#include "enemies/EnemySoundsManager.h"

#include <string>

#include "enemies/Enemy.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using Sounds = EnemySoundsManager;

KESTRO_REGISTER(EnemySoundsManager)

void ConditionsForSoundsOfEnemy::Describe(engine::Fields<ConditionsForSoundsOfEnemy>& f) {
    f(KESTRO_FIELD(ConditionsForSoundsOfEnemy, enemyStates))(
        KESTRO_FIELD(ConditionsForSoundsOfEnemy, playWhenIs));
}

void Sounds::Describe(engine::Fields<Sounds>& f) {
    f(KESTRO_FIELD(Sounds, audioSource))(KESTRO_FIELD(Sounds, conditionsOfStates));
    f(KESTRO_FIELD(Sounds, audioClip))(KESTRO_FIELD(Sounds, playLikeLoop));
}

void Sounds::onStart() {
    enemyToGetStates = engine::Ref<Enemy>(gameObject().GetComponent<Enemy>());
    // Armed from the outset, so a condition that already holds in the first frame starts its
    // sound.
    canPlay.assign(audioClip.size(), true);
    if (!ListsMatch()) setEnabled(false);
}

// Short lists would read past their end every frame: the sounds are switched off instead.
bool Sounds::ListsMatch() const {
    const std::string where = "object \"" + gameObject().name() + "\": EnemySoundsManager: ";
    if (!enemyToGetStates) {
        engine::Log::Error(where + "needs an Enemy on the same object; its sounds are switched off");
        return false;
    }
    const size_t sounds = audioClip.size();
    const std::pair<const char*, size_t> lists[] = {{"audioSource", audioSource.size()},
                                                    {"conditionsOfStates", conditionsOfStates.size()},
                                                    {"playLikeLoop", playLikeLoop.size()}};
    for (const auto& [field, size] : lists) {
        // Longer lists pass and their surplus is unused: 3 clips need at least 3 entries in each
        // list.
        if (size >= sounds) continue;
        engine::Log::Error(where + "field \"" + field + "\": has " + std::to_string(size) + " entries for " +
                           std::to_string(sounds) + " clips; its sounds are switched off");
        return false;
    }
    // Runs after the size checks because it reads conditionsOfStates for each clip. It lets Holds
    // use one index for both of a condition's lists.
    for (size_t i = 0; i < sounds; ++i) {
        if (conditionsOfStates[i].playWhenIs.size() >= conditionsOfStates[i].enemyStates.size()) continue;
        engine::Log::Error(
            where + "field \"conditionsOfStates\": [" + std::to_string(i) +
            "] has fewer \"playWhenIs\" values than \"enemyStates\"; its sounds are switched off");
        return false;
    }
    return true;
}

// All pairs must match. A condition with no pairs holds at once and for good, so its sound starts
// a single time.
bool Sounds::Holds(const ConditionsForSoundsOfEnemy& condition) const {
    for (size_t j = 0; j < condition.enemyStates.size(); ++j)
        if (enemyToGetStates->GetStateValue(condition.enemyStates[j]) != condition.playWhenIs[j])
            return false;
    return true;
}

void Sounds::Start(size_t sound) {
    // An entry without an emitter is passed over silently; the caller disarms it all the same.
    if (engine::AudioSource* emitter = audioSource[sound].get())
        emitter->PlayLoopedOrOnce(audioClip[sound], playLikeLoop[sound]);
}

void Sounds::onUpdate() {
    if (!enemyToGetStates) return;
    for (size_t i = 0; i < audioClip.size(); ++i) {
        if (!Holds(conditionsOfStates[i])) {
            canPlay[i] = true;
            // Only looped sounds are cut off; a one-shot plays to its end.
            if (playLikeLoop[i])
                if (engine::AudioSource* emitter = audioSource[i].get()) emitter->Stop();
        } else if (canPlay[i]) {
            Start(i);
            // A condition that holds for five frames running starts its sound in the first of them
            // only.
            canPlay[i] = false;
        }
    }
}
