/*
 * Plays a shared, read-only controller while keeping parameter values, current state and time per
 * object. Loading copies the parameter defaults into values_, which therefore has the controller's
 * parameter indexes. After each frame the time advances, at most one transition is taken, the
 * frame is worked out from the time in the state, and the sprite is passed to the renderer found
 * in onEnable.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void Animator::Describe(Fields<Animator>& f) {
    f(KESTRO_FIELD(Animator, controller));
    f(KESTRO_FIELD(Animator, speed));
}

void Animator::loadController() {
    loadedName_ = controller;
    controller_ = controller.empty() ? nullptr : AnimationController::Load(controller, name());
    values_.clear();
    if (!controller_) return;
    for (bool d : controller_->parameterDefaults) values_.push_back(d);
    enterState(controller_->defaultState);
}

void Animator::onCreate() { loadController(); }

void Animator::onEnable() {
    // A changed controller name takes effect here, at the next enable. If the name is the same,
    // parameter values survive while the state starts over.
    if (loadedName_ != controller) loadController();
    target_ = gameObject().GetComponent<SpriteRenderer>();
    targetRef_ = Ref<SpriteRenderer>(target_);
    if (!target_)
        Log::Error("object \"" + name() + "\": Animator: the object has no SpriteRenderer to animate");
    if (!controller_) return;
    enterState(controller_->defaultState);
    showFrame();
}

// The set of warned names belongs to the shared controller, so one warning covers all animators
// using it.
void Animator::warnUnknown(std::string_view parameter) const {
    // Without a controller the missing file was reported already.
    if (!controller_ || !controller_->warnedParameters.emplace(parameter).second) return;
    Log::Warning("object \"" + name() + "\": Animator \"" + controller + "\" has no parameter \"" +
                 std::string(parameter) + "\"");
}

int Animator::ParameterIndex(std::string_view parameter) const {
    return controller_ ? controller_->ParameterIndex(parameter) : -1;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    int index = ParameterIndex(parameter);
    if (index < 0) return warnUnknown(parameter);
    values_[index] = value;
}

void Animator::SetBool(int parameter, bool value) {
    // Ignores -1, so the result of a failed ParameterIndex can be passed on unchecked.
    if (parameter < 0 || parameter >= static_cast<int>(values_.size())) return;
    values_[parameter] = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    int index = ParameterIndex(parameter);
    if (index < 0) {
        warnUnknown(parameter);
        return false;
    }
    return values_[index];
}

const std::string& Animator::currentStateName() const {
    // A reference is returned, so the empty name needs storage that outlives the call.
    static const std::string none;
    return controller_ ? controller_->states[state_].name : none;
}

void Animator::enterState(int state) {
    state_ = state;
    stateTime_ = 0;
    frame_ = 0;
}

bool Animator::transitionApplies(const AnimationController::Transition& t) const {
    // An any-state transition is skipped while its target is playing; otherwise it would restart
    // that state every frame.
    if (t.from >= 0 ? t.from != state_ : t.to == state_) return false;
    for (const auto& c : t.conditions)
        if ((values_[c.parameter] != 0) != c.value) return false;
    if (t.whenFinished) {
        const auto& s = controller_->states[state_];
        // A looping state never finishes. With 4 frames at 10 per second the others finish once
        // stateTime_ reaches 0.4.
        if (s.loop || stateTime_ * s.framesPerSecond < static_cast<float>(s.frames.size())) return false;
    }
    return true;
}

void Animator::onAfterFrame() {
    if (!controller_) return;
    stateTime_ += Time::deltaTime() * speed;
    // The first match in file order wins, and the new state shows its first frame at once.
    for (const auto& t : controller_->transitions) {
        if (!transitionApplies(t)) continue;
        enterState(t.to);
        break;  // one transition per frame
    }
    const auto& s = controller_->states[state_];
    const int count = static_cast<int>(s.frames.size());
    if (count == 0) return;
    // In double and clamped before it becomes a whole number: a huge rate or speed must not overflow.
    const double step = std::floor(static_cast<double>(stateTime_) * s.framesPerSecond);
    // Written as a negation so that NaN also lands on frame 0, as negative time does. With 6
    // frames, step 7 gives frame 1 when looping and frame 5 when not.
    if (!(step >= 0))
        frame_ = 0;
    else if (s.loop)
        frame_ = std::isfinite(step) ? static_cast<int>(std::fmod(step, count)) : 0;
    else
        frame_ = static_cast<int>(std::min(step, static_cast<double>(count - 1)));
    showFrame();
}

void Animator::showFrame() {
    if (!target_ || !targetRef_) return;
    const auto& s = controller_->states[state_];
    if (s.frames.empty()) return;
    const int sprite = s.frames[frame_];
    // The renderer's own sprite is compared too, so a change made elsewhere is overwritten.
    if (sprite == shownSprite_ && target_->spriteId() == sprite) return;
    shownSprite_ = sprite;
    target_->setSpriteId(sprite);
}

KESTRO_REGISTER(Animator)

}  // namespace engine
