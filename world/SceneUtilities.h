#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/platform/Platform.h"

namespace engine {
class SpriteRenderer;
}

/// Lets its object's colliders pass through the colliders of objects with listed tags or
/// layers (those in the scene when it is enabled).
class IgnoreCollisions : public engine::Component {
    KESTRO_COMPONENT(IgnoreCollisions)
  public:
    bool ignoreTriggersToo = false;
    bool ignoreTag = false;
    std::vector<std::string> tagsToIgnore;
    bool ignoreLayer = false;
    std::vector<int> layersToIgnore;

    static void Describe(engine::Fields<IgnoreCollisions>& f);
    void onEnable() override;

  private:
    bool Listed(const engine::GameObject& other) const;
    void IgnoreAll(const engine::GameObject& other) const;
};

/// Tints a list of sprites, at once or gradually, when the player arrives or at start.
class ColorChangerOfSprites : public engine::Component {
    KESTRO_COMPONENT(ColorChangerOfSprites)
  public:
    enum class ActivatorOfAction : int { TriggerEnter = 0, ContactBegin = 1, WhenTheObjectStart = 2 };

    ActivatorOfAction activatorOfAction = ActivatorOfAction::TriggerEnter;
    engine::Color newColor{};
    std::vector<engine::Ref<engine::SpriteRenderer>> spritesToChange;
    bool lerpColor = false;
    float velocityToChangeColor = 0;  ///< fraction of the remaining difference per second
    bool startToLerp = false;

    static void Describe(engine::Fields<ColorChangerOfSprites>& f);
    void ColorChange();
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;
};

/// Destroys, hides or shows an object on the listed device platforms (or on the others).
class ShowObjectDependingOnPlatform : public engine::Component {
    KESTRO_COMPONENT(ShowObjectDependingOnPlatform)
  public:
    enum class Condition : int { IfIsInTheList = 0, IfIsNotInTheList = 1 };
    enum class WhatToDo : int { Destroy = 0, Disable = 1, Enable = 2 };

    engine::Ref<engine::GameObject> gameObjectTarget;
    std::vector<engine::RuntimePlatform> platformToShow;
    Condition condition = Condition::IfIsInTheList;
    WhatToDo whatToDo = WhatToDo::Destroy;

    static void Describe(engine::Fields<ShowObjectDependingOnPlatform>& f);
    void onCreate() override;
};

/// Draws its user-interface element over its siblings whenever it is enabled.
class BringToFront : public engine::Component {
    KESTRO_COMPONENT(BringToFront)
  public:
    void onEnable() override;
};
