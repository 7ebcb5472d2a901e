#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/render/Animator.h"

/// Sets an Animator parameter while the object touches an object with a given tag: the
/// parameter at the position of the first matching tag.
class AnimatorManagerOnContactBase : public engine::Component {
  public:
    std::vector<std::string> parameterNames;
    std::vector<std::string> tags;
    engine::Ref<engine::Animator> currentAnimator;

    void onCreate() override;

  protected:
    void SetForTag(const std::string& tag, bool value);
};

/// For solid contacts.
class AnimatorManagerOnCollision : public AnimatorManagerOnContactBase {
    KESTRO_COMPONENT(AnimatorManagerOnCollision)
  public:
    static void Describe(engine::Fields<AnimatorManagerOnCollision>& f);
    void onContactBegin(const engine::Collision& other) override { SetForTag(other.tag(), true); }
    void onContactEnd(const engine::Collision& other) override { SetForTag(other.tag(), false); }
};

/// For a trigger area.
class AnimatorManagerOnTrigger : public AnimatorManagerOnContactBase {
    KESTRO_COMPONENT(AnimatorManagerOnTrigger)
  public:
    static void Describe(engine::Fields<AnimatorManagerOnTrigger>& f);
    void onTriggerEnter(const engine::Collision& other) override { SetForTag(other.tag(), true); }
    void onTriggerExit(const engine::Collision& other) override { SetForTag(other.tag(), false); }
};
