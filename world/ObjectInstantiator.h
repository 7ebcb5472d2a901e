#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Template.h"

/// A timed spawner of groups: the templates of the list one after another, a pause, the next
/// group, up to `maxGroups` groups; started with the level or by a tagged collider.
class ObjectInstantiator : public engine::Component {
    KESTRO_COMPONENT(ObjectInstantiator)
  public:
    enum class WhenStart : int { TriggerEnter = 0, ContactBegin = 1 };

    bool instantiateWhenGameStart = false;
    WhenStart whenStartToInstantiate = WhenStart::TriggerEnter;
    engine::Ref<engine::GameObject> whereInstantiate;
    std::vector<std::string> tagsToActivate;
    std::vector<engine::TemplateRef> objToInstantiate;  ///< one group, in order
    float timeToInstantiate = 0;                        ///< seconds between two objects
    float timeToNextGroup = 0;                          ///< seconds of pause after a group
    int maxGroups = 0;
    float timerToInstantiate = 0;
    float timerToNextGroup = 0;
    int objsInstantiatedOfList = 0;
    bool inTimerToNextGroup = false;
    int groupsInstantiated = 0;
    bool startToInstantiate = false;

    static void Describe(engine::Fields<ObjectInstantiator>& f);
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;

  private:
    void Touched(const engine::Collision& other);
    void Pause();
    void InstantiateNext();
};
