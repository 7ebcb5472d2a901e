#pragma once
#include <vector>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"

/// Makes sprites pulse back and forth between two colours while a player state holds, and
/// gives them their own colours back while it does not.
class ColorChanger_PlayerState : public engine::Component {
    KESTRO_COMPONENT(ColorChanger_PlayerState)
  public:
    KestroEnumerations::PlayerStatesEnum stateActivator{};
    engine::Color color1{};
    engine::Color color2{};
    std::vector<engine::Ref<engine::SpriteRenderer>> spritesToChange;
    float lerpVelocity = 0;  ///< per second
    std::vector<engine::Color> originalColors;
    float timerOfLerp = 0;
    bool equalToColor1 = true;   ///< the change runs from colour 1 to colour 2
    bool equalToColor2 = false;  ///< the change runs from colour 2 to colour 1

    static void Describe(engine::Fields<ColorChanger_PlayerState>& f);

    void onCreate() override;
    void onUpdate() override;

  private:
    void Pulse(engine::SpriteRenderer& sprite);
};
