/*
 * Pairs each reward object with the threshold at the same position and switches it on once the
 * value gets there.
 */
#include "scores/ScoreRewards.h"

#include "engine/Contract.h"
#include "engine/Log.h"

namespace ScoreRewards {

void SwitchOn(const std::vector<engine::Ref<engine::GameObject>>& objects, const std::vector<int>& thresholds,
              float value, const engine::Component* reportEmptyFor) {
    for (size_t k = 0; k < objects.size(); ++k) {
        engine::GameObject* reward = objects[k].get();
        if (!reward) {
            if (reportEmptyFor)
                engine::Log::Error("Add the corresponding objects in the component ShowScore: " +
                                   reportEmptyFor->gameObject().name());
            continue;
        }
        // Tested before the threshold is looked up, so an object already on needs no entry in the
        // threshold list.
        if (reward->activeSelf()) continue;
        // The threshold itself counts as reached, and fractions are compared as they are: for a
        // threshold of 10, 10 switches the object on and 9.5 does not.
        if (value >=
            static_cast<float>(engine::At(thresholds, static_cast<long long>(k), "reward threshold")))
            reward->SetActive(true);
    }
}

}  // namespace ScoreRewards
