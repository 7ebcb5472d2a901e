#pragma once
#include "engine/ComponentRegistry.h"

/// A checkpoint: when the player crosses it, its number becomes the level's save point and
/// the level timer's value is stored with it.
class SavePoint : public engine::Component {
    KESTRO_COMPONENT(SavePoint)
  public:
    /// Given by the level-end controller when the scene starts; -1 until then.
    int savePointNumber = -1;
    bool disableColliderOnTrigger = true;
    bool destroyGameObjectOnTrigger = false;
    /// Kept for level data; a crossing destroys the checkpoint at once.
    float delayToDestroy = 0;

    static void Describe(engine::Fields<SavePoint>& f);

    void onTriggerEnter(const engine::Collision& other) override;
};
