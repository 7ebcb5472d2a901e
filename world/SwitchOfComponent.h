#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class SpriteRenderer;
}

/// Enables, disables or destroys one thing (a component, a collider, a sprite, an object) a
/// number of seconds after a tagged collider arrives, or after the object starts.
class SwitchOfComponent : public engine::Component {
    KESTRO_COMPONENT(SwitchOfComponent)
  public:
    enum class ActionsForComponentEnum : int { Enable = 0, Disable = 1, Destroy = 2 };
    enum class ActivatorOfAction : int { TriggerEnter = 0, ContactBegin = 1, WhenTheObjectStart = 2 };
    enum class TypeOfComponentEnum : int {
        Script = 0,
        Collider = 1,
        SpriteDrawer = 2,
        OtherObject = 3,
        ThisObject = 4,
        otherComponentType = 5,
        ObjectThatCollides = 6,
    };

    ActionsForComponentEnum actionToDo = ActionsForComponentEnum::Enable;
    std::vector<std::string> tagsThatActivate;
    bool anyTag = false;
    ActivatorOfAction activatorOfAction = ActivatorOfAction::TriggerEnter;
    TypeOfComponentEnum typeOfComponent = TypeOfComponentEnum::Script;
    float secondsToActivateAction = 0;
    engine::Ref<engine::Component> behaviourComponent;  ///< for Script and Collider
    engine::Ref<engine::Component> component;           ///< for otherComponentType
    engine::Ref<engine::GameObject> gameObjectComp;     ///< for OtherObject
    engine::Ref<engine::SpriteRenderer> spriteRendererComp;
    engine::Ref<engine::GameObject> collidedOject;  ///< the object that triggered it last

    static void Describe(engine::Fields<SwitchOfComponent>& f);
    void onEnable() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;

    /// Acts on the target; `collided` is the object that triggered this step.
    void ActivateAction(engine::GameObject* collided);

  private:
    void Triggered(const engine::Collision& other);
    engine::Routine WaitForActionActivation(engine::Ref<engine::GameObject> collided);
    void Switch(bool enable, engine::GameObject* collided);
    void DestroyTarget(engine::GameObject* collided);
};
