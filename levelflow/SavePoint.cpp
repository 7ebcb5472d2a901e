/*
 * Stores a checkpoint's number and the level time when the player, or a mount being ridden, enters
 * its trigger. It then switches off the collider or destroys the object, as configured.
 */
#include "levelflow/SavePoint.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "levelflow/GameTimeDown.h"
#include "levelflow/GameTimeUpScore.h"
#include "life/PlayerContact.h"
#include "saved/SavePoints.h"

KESTRO_REGISTER(SavePoint)

using KestroSavedData::SavePoints;

void SavePoint::Describe(engine::Fields<SavePoint>& f) {
    f(KESTRO_FIELD(SavePoint, savePointNumber))(KESTRO_FIELD(SavePoint, disableColliderOnTrigger))(
        KESTRO_FIELD(SavePoint, destroyGameObjectOnTrigger))(KESTRO_FIELD(SavePoint, delayToDestroy));
}

void SavePoint::onTriggerEnter(const engine::Collision& other) {
    // A mount without its rider does not count, so one wandering through cannot move the save
    // point.
    if (!PlayerContact::IsPlayerOrRiddenMount(other)) return;
    SavePoints::SetSavePoint(savePointNumber);
    engine::Engine& engine = engine::Engine::Current();
    // A countdown takes precedence over a stopwatch if the scene has both. With neither, the
    // stored time is left as it was.
    if (GameTimeDown* countdown = engine.FindObjectOfType<GameTimeDown>())
        SavePoints::SetCurrentTimeOfSavePoint(countdown->timeOfCounter);
    else if (GameTimeUpScore* stopwatch = engine.FindObjectOfType<GameTimeUpScore>())
        SavePoints::SetCurrentTimeOfSavePoint(stopwatch->timeOfCounter);
    // With the collider off, crossing the same checkpoint again does not store a later time over
    // the first one.
    if (disableColliderOnTrigger)
        if (engine::Collider2D* collider = gameObject().GetComponent<engine::Collider2D>())
            collider->setEnabled(false);
    if (destroyGameObjectOnTrigger) engine.Destroy(&gameObject());
}
