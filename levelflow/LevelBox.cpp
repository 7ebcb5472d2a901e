/*
 * Decides which of three looks a level-selection box shows: cleared, unlocked or locked. Both box
 * classes work out two flags from the saved progress in onStart and hand them to one shared
 * template, which switches the objects. They differ only in the unlocking rule: a normal box
 * compares itself with the next level, a bonus box asks whether its required level is cleared.
 */
#include "levelflow/LevelBox.h"

#include "saved/Levels.h"

using engine::GameObject;
using engine::Ref;
using KestroSavedData::Levels;

void ShowLevelBoxLook(const Ref<GameObject>& shown, const Ref<GameObject>& other,
                      const Ref<GameObject>& otherToo) {
    GameObject* shownObject = shown.get();
    if (shownObject) shownObject->SetActive(true);
    // One object may serve as two looks; without the comparison with shownObject it would be
    // switched on and then straight off again.
    for (GameObject* look : {other.get(), otherToo.get()})
        if (look && look != shownObject) look->SetActive(false);
}

namespace {

// A template because the two box classes share no base that holds the three look fields; a further
// box class needs fields of the same names. Cleared is tested first and so wins over playable.
template <typename Box>
void ShowLooks(Box& box, bool cleared, bool playable) {
    if (cleared)
        ShowLevelBoxLook(box.objectToAcivateIfLevelCleared, box.objectToActivateIfLevelLocked,
                         box.objectToActivateIfLevelUnlocked);
    else if (playable)
        ShowLevelBoxLook(box.objectToActivateIfLevelUnlocked, box.objectToActivateIfLevelLocked,
                         box.objectToAcivateIfLevelCleared);
    else
        ShowLevelBoxLook(box.objectToActivateIfLevelLocked, box.objectToAcivateIfLevelCleared,
                         box.objectToActivateIfLevelUnlocked);
}

}  // namespace

void LevelBox::Describe(engine::Fields<LevelBox>& f) {
    f(KESTRO_FIELD(LevelBox, level))(KESTRO_FIELD(LevelBox, objectToActivateIfLevelUnlocked))(KESTRO_FIELD(
        LevelBox, objectToActivateIfLevelLocked))(KESTRO_FIELD(LevelBox, objectToAcivateIfLevelCleared));
}

std::string LevelBox::LevelIdentification() const {
    return Levels::GetLevelIdentificationOfNumberOfList(level.Index);
}

void LevelBox::onStart() {
    const std::string id = LevelIdentification();
    const bool cleared = Levels::IsLevelCleared(id);
    ShowLooks(*this, cleared, !cleared && id == Levels::GetLevelIdentificationOfNextLevel());
}

void BonusLevelBox::Describe(engine::Fields<BonusLevelBox>& f) {
    f(KESTRO_FIELD(BonusLevelBox, bonusLevel))(KESTRO_FIELD(BonusLevelBox, requiredLevelToUnlockIt))(
        KESTRO_FIELD(BonusLevelBox, objectToActivateIfLevelUnlocked))(
        KESTRO_FIELD(BonusLevelBox, objectToActivateIfLevelLocked))(
        KESTRO_FIELD(BonusLevelBox, objectToAcivateIfLevelCleared));
}

void BonusLevelBox::onStart() {
    const bool cleared =
        Levels::IsLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(bonusLevel.Index));
    // A bonus level ignores the next level of the main order, so it can be playable at the same
    // time as a normal one.
    const bool unlocked =
        Levels::IsLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(requiredLevelToUnlockIt.Index));
    ShowLooks(*this, cleared, !cleared && unlocked);
}

KESTRO_REGISTER(LevelBox)
KESTRO_REGISTER(BonusLevelBox)
