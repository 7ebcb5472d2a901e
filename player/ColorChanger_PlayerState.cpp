#include "player/ColorChanger_PlayerState.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/PlayerStates.h"

KESTRO_REGISTER(ColorChanger_PlayerState)

namespace {
// An interpolation that has reached its end counts as equal despite rounding.
bool Near(engine::Color a, engine::Color b) {
    constexpr float kTolerance = 1e-3f;
    return std::fabs(a.r - b.r) < kTolerance && std::fabs(a.g - b.g) < kTolerance &&
           std::fabs(a.b - b.b) < kTolerance && std::fabs(a.a - b.a) < kTolerance;
}
}  // namespace

void ColorChanger_PlayerState::Describe(engine::Fields<ColorChanger_PlayerState>& f) {
    using C = ColorChanger_PlayerState;
    f(KESTRO_FIELD(C, stateActivator))(KESTRO_FIELD(C, color1))(KESTRO_FIELD(C, color2));
    f(KESTRO_FIELD(C, spritesToChange))(KESTRO_FIELD(C, lerpVelocity));
}

void ColorChanger_PlayerState::onCreate() {
    originalColors.clear();
    for (const auto& sprite : spritesToChange)
        originalColors.push_back(sprite ? sprite->color : engine::Color{});
}

void ColorChanger_PlayerState::onUpdate() {
    if (!PlayerStates::GetPlayerStateValue(stateActivator)) {
        timerOfLerp = 0;
        for (size_t i = 0; i < spritesToChange.size(); ++i)
            if (engine::SpriteRenderer* s = spritesToChange[i].get()) s->color = originalColors.at(i);
        return;
    }
    timerOfLerp += engine::Time::deltaTime() * lerpVelocity;
    for (const auto& sprite : spritesToChange)
        if (engine::SpriteRenderer* s = sprite.get()) Pulse(*s);
}

void ColorChanger_PlayerState::Pulse(engine::SpriteRenderer& sprite) {
    if (equalToColor1)
        sprite.color = Lerp(color1, color2, timerOfLerp);
    else if (equalToColor2)
        sprite.color = Lerp(color2, color1, timerOfLerp);
    // Only the colour a change runs to ends it: the first steps of a slow pulse at a high frame
    // rate lie within the tolerance of the colour it starts from.
    const bool towards2 = equalToColor1, towards1 = equalToColor2;
    if (!towards2 && Near(sprite.color, color1)) {
        equalToColor1 = true;
        equalToColor2 = false;
        timerOfLerp = 0;
    } else if (!towards1 && Near(sprite.color, color2)) {
        equalToColor1 = false;
        equalToColor2 = true;
        timerOfLerp = 0;
    }
}
