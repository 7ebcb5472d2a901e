#pragma once
#include "engine/Fields.h"

/// How a ladder is climbed: set on the ladder, copied onto the climbing player's controls.
struct LadderSettings {
    bool enableControlsForSides = false;  ///< left and right move the player along the ladder
    float velocityToGoUp = 0;             ///< units per second
    float velocityToGoDown = 0;           ///< units per second
    float velocityForSides = 0;           ///< units per second
    int controlToGoUp = 0;
    int controlToGoDown = 0;
    int controlToGoLeft = 0;
    int controlToGoRight = 0;

    template <typename T>
    static void DescribeSettings(engine::Fields<T>& f) {
        f(KESTRO_FIELD(T, enableControlsForSides))(KESTRO_FIELD(T, velocityToGoUp));
        f(KESTRO_FIELD(T, velocityToGoDown))(KESTRO_FIELD(T, velocityForSides));
        f(KESTRO_FIELD(T, controlToGoUp))(KESTRO_FIELD(T, controlToGoDown));
        f(KESTRO_FIELD(T, controlToGoLeft))(KESTRO_FIELD(T, controlToGoRight));
    }
};
