/*
 * Turns the begin and end of a contact into an Animator parameter set to true and then to false.
 * The collision and trigger classes differ in the engine callbacks they forward; both end in
 * SetForTag, which pairs tags[i] with parameterNames[i].
 */
#include "player/AnimatorManagerOnContact.h"

#include <algorithm>

#include "engine/Contract.h"
#include "engine/GameObject.h"

KESTRO_REGISTER(AnimatorManagerOnCollision)
KESTRO_REGISTER(AnimatorManagerOnTrigger)

void AnimatorManagerOnCollision::Describe(engine::Fields<AnimatorManagerOnCollision>& f) {
    f(KESTRO_FIELD(AnimatorManagerOnCollision, parameterNames))(
        KESTRO_FIELD(AnimatorManagerOnCollision, tags));
}

void AnimatorManagerOnTrigger::Describe(engine::Fields<AnimatorManagerOnTrigger>& f) {
    f(KESTRO_FIELD(AnimatorManagerOnTrigger, parameterNames))(KESTRO_FIELD(AnimatorManagerOnTrigger, tags));
}

void AnimatorManagerOnContactBase::onCreate() {
    currentAnimator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void AnimatorManagerOnContactBase::SetForTag(const std::string& tag, bool value) {
    auto found = std::find(tags.begin(), tags.end(), tag);
    // An unlisted tag leaves before the checks below, so a missing name or Animator shows only on
    // contact with a listed tag.
    if (found == tags.end()) return;
    const size_t i = static_cast<size_t>(found - tags.begin());
    if (i >= parameterNames.size())
        engine::Violation(typeName() + " on \"" + name() + "\": tag \"" + tag +
                          "\" has no entry in \"parameterNames\"");
    engine::Animator* animator = currentAnimator.get();
    if (!animator) engine::Violation(typeName() + " on \"" + name() + "\": no Animator on the object");
    animator->SetBool(parameterNames[i], value);
}
