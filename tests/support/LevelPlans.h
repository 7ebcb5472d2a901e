#pragma once
#include <string_view>
#include <vector>

namespace testsupport {

/// How the keyboard replays win a shipped level: hold right, tap jump where the player passes
/// each x of `jumpAt` (two close ones make a double jump).
struct LevelPlan {
    const char* scene;
    const char* identification;
    std::vector<float> jumpAt;  ///< world x
};

inline const std::vector<LevelPlan>& WorldOnePlans() {
    static const std::vector<LevelPlan> plans = {
        {"World1-Level1", "World 1 - Level 1", {8.3f, 16.8f, 25.2f}},
        {"World1-Level2", "World 1 - Level 2", {14.6f, 25.0f, 26.4f, 37.2f}},
        {"World1-Level3", "World 1 - Level 3", {1.2f, 17.8f, 24.2f, 36.0f, 45.0f}},  // 1.2: onto the dino
        {"World1-Level4", "World 1 - Level 4", {12.6f, 24.6f, 28.6f, 42.4f}},
    };
    return plans;
}

/// The plan of a scene of WorldOnePlans() (the first plan when there is none).
inline const LevelPlan& PlanOf(std::string_view scene) {
    for (const LevelPlan& plan : WorldOnePlans())
        if (plan.scene == scene) return plan;
    return WorldOnePlans().front();
}

}  // namespace testsupport
