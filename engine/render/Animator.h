#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/render/AnimationController.h"

namespace engine {

class SpriteRenderer;

/// Plays the sprite-frame animations of `controller` (content/animations/<name>.json) on
/// the SpriteRenderer of its object. Boolean parameters set by game code choose the state
/// through the controller's transitions, checked after every frame.
class Animator : public Component {
    KESTRO_COMPONENT(Animator)
  public:
    std::string controller;
    float speed = 1;  ///< multiplies every state's frames per second

    static void Describe(Fields<Animator>& f);

    /// Sets a parameter by name; a name the controller lacks warns once and is ignored.
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    /// For callers that set the same parameter often: resolve once, then set by number.
    int ParameterIndex(std::string_view parameter) const;
    void SetBool(int parameter, bool value);

    /// Name of the playing state ("" without a controller).
    const std::string& currentStateName() const;
    int currentFrame() const { return frame_; }
    bool hasController() const { return controller_ != nullptr; }

    void onCreate() override;
    void onEnable() override;
    void onAfterFrame() override;

  private:
    void loadController();
    void enterState(int state);
    bool transitionApplies(const AnimationController::Transition& t) const;
    void showFrame();
    void warnUnknown(std::string_view parameter) const;

    std::shared_ptr<const AnimationController> controller_;
    std::string loadedName_;
    std::vector<char> values_;
    int state_ = 0;
    float stateTime_ = 0;  // seconds of game time in the state, times speed
    int frame_ = 0;
    int shownSprite_ = -2;
    SpriteRenderer* target_ = nullptr;
    Ref<SpriteRenderer> targetRef_;
};

}  // namespace engine
