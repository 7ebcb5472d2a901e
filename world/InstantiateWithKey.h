#pragma once
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Template.h"

/// Spawners worked by an input control: a press makes a copy of a template, holding the control
/// can make more at a rate, releasing it can take the newest copy away. The variants differ only
/// in when they listen: always, while a tagged collider touches them, or while one is inside.
class InstantiateWithKeyBase : public engine::Component {
  public:
    engine::Ref<engine::GameObject> positionToInstantiate;  ///< where copies appear (position and rotation)
    engine::TemplateRef gameObjectToInstantiate;
    int inputControl = 0;
    bool destroyObjectWhenKeyIsRaised = false;
    bool instantiateWhilePress = false;
    float timeToReinstantiate = 0;  ///< seconds between copies while the control is held
    float timer = 0;
    bool startTimer = false;
    engine::Ref<engine::GameObject> lastInstantiatedObject;

    void InstantiateObject();
    void onUpdate() override;

  protected:
    virtual bool Listening() const { return true; }
    /// The control was released, or the listening ended while it was held.
    void Released();
    template <typename T>
    static void DescribeShared(engine::Fields<T>& f) {
        f(KESTRO_FIELD(T, positionToInstantiate))(KESTRO_FIELD(T, gameObjectToInstantiate));
        f(KESTRO_FIELD(T, inputControl))(KESTRO_FIELD(T, destroyObjectWhenKeyIsRaised));
        f(KESTRO_FIELD(T, instantiateWhilePress))(KESTRO_FIELD(T, timeToReinstantiate));
        f(KESTRO_FIELD(T, timer))(KESTRO_FIELD(T, startTimer));
    }
};

class InstantiateWithKey : public InstantiateWithKeyBase {
    KESTRO_COMPONENT(InstantiateWithKey)
  public:
    static void Describe(engine::Fields<InstantiateWithKey>& f) { DescribeShared(f); }
};

/// The spawners that listen only while a collider of one tag is in their area or touches them.
class InstantiateWithKeyInArea : public InstantiateWithKeyBase {
  public:
    std::string tagThatActivates;
    bool isInCollider = false;

  protected:
    bool Listening() const override { return isInCollider; }
    void Enter(const engine::Collision& other);
    void Leave(const engine::Collision& other);
    template <typename T>
    static void DescribeInArea(engine::Fields<T>& f) {
        DescribeShared(f);
        f(KESTRO_FIELD(T, tagThatActivates))(KESTRO_FIELD(T, isInCollider));
    }
};

class InstantiateWithKey_OnCollision : public InstantiateWithKeyInArea {
    KESTRO_COMPONENT(InstantiateWithKey_OnCollision)
  public:
    static void Describe(engine::Fields<InstantiateWithKey_OnCollision>& f) { DescribeInArea(f); }
    void onContactBegin(const engine::Collision& other) override { Enter(other); }
    void onContactEnd(const engine::Collision& other) override { Leave(other); }
};

class InstantiateWithKey_OnTrigger : public InstantiateWithKeyInArea {
    KESTRO_COMPONENT(InstantiateWithKey_OnTrigger)
  public:
    static void Describe(engine::Fields<InstantiateWithKey_OnTrigger>& f) { DescribeInArea(f); }
    void onTriggerEnter(const engine::Collision& other) override { Enter(other); }
    void onTriggerExit(const engine::Collision& other) override { Leave(other); }
};
