#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

/// A lift or door moved by an input control pressed while the player is in its area: to the far
/// position and, with `canReturnToPos1`, back again at the next press.
class MoveObjectWithKey_OnTrigger : public engine::Component {
    KESTRO_COMPONENT(MoveObjectWithKey_OnTrigger)
  public:
    int inputControl = 0;
    float velocityToMove = 0;  ///< world units per second
    engine::Ref<engine::GameObject> newPosition;
    engine::Ref<engine::GameObject> objectToMove;
    bool canReturnToPos1 = false;
    engine::Vec3 position1{};  ///< where the object was before the first frame
    bool startMovement = false;
    bool goingToPos1 = false;  ///< heading for `newPosition`
    bool goingToPos2 = true;   ///< heading for `position1`
    bool canPressKey = false;

    static void Describe(engine::Fields<MoveObjectWithKey_OnTrigger>& f);
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;

  private:
    void Pressed();
    void Move();
};
